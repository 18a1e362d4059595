#pragma once

#include "VYRDialog.h"
#include "core/Dirty.h"
#include "core/Kind.h"
#include "core/l_VYRDlgList.h"
#include "core/l_VYRDlgWidgetExpose.h"
#include "x11/Bindings.h"
#include "x11/Handles.h"

#include <Xm/Xm.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class l_VYRDlgAccelerator;
class l_VYRDlgLayoutManager;
class l_VYRDlgTab;
class VYRDlgContextualMenu;
class VYRListValVYRDlgSpeechControl;
struct CursorDefinition;
struct DlgRGB;
struct DlgVisual;

/// The base of every letter: the state and the widgets behind a dialog object.
///
/// Setters change the state and call invalidate; the idle step then calls Build and update, which alone touch widgets.
/// Destroy takes a letter out of the tree at once, but the application deletes it only at an idle step in which it is
/// not busy. So `this` is still valid when Advise returns, whatever the callbacks did.
class l_VYRDialog : public l_VYRDlgWidgetExpose {
public:
    /// Keeps visibility, sensitivity, VYRDlgPowerInputLink and VYRDlgNoCatalogResources of the style. A class adds its
    /// own bits in its constructor.
    l_VYRDialog(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long style);
    ~l_VYRDialog() override;

    // ---- Identity

    /// Takes a Kind code.
    virtual bool IsAKindOf(unsigned long code) const { return code == Kind::Object; }
    template <class... Codes>
    bool isAnyOf(Codes... codes) const
    {
        return (IsAKindOf(codes) || ...);
    }
    bool fatherIs(Kind::Code code) const { return father && father->IsAKindOf(code); }

    /// The class name of the envelope; null without one.
    const char* IsA() const;
    const VYRString& GetName() const { return name; }
    unsigned long GetStyle() const { return style; }
    /// Whether any of the bits is set.
    bool hasStyle(unsigned long bits) const { return style & bits; }
    VYRDialog* GetAPIObject() const { return envelope; }
    void SetAPIObject(VYRDialog* object) { envelope = object; }

    /// The letter behind a widget; null unless its XmNuserData is a living letter.
    static l_VYRDialog* fromWidget(Widget source);
    /// Whether a pointer that may dangle still points to a letter. It is not followed.
    static bool isLiving(const l_VYRDialog* letter);

    /// Null without the application.
    static Display* GetApplicationDisplay();
    static Widget GetApplicationWidget();
    static XtAppContext GetApplicationContext();

    // ---- The tree

    virtual void addChild(l_VYRDialog* child);
    virtual void removeChild(l_VYRDialog* child);
    virtual int GetChildCount() const { return children.count; }
    virtual int GetChildNumberFromChild(VYRDialog* child) const;
    virtual VYRDialog* GetChildFromChildNumber(int number) const;
    /// The position among the father's children, counted from 1; 0 for nobody's child.
    int GetNumChild() const;
    void SetNumChild(int number) { numChild = number; }

    /// For walks that cannot reach a client's callback. Indexing counts from 0 and gives null out of range.
    ListView<l_VYRDialog> childLetters() const { return children.of<l_VYRDialog>(); }
    /// For walks that can: children removed meanwhile are skipped, and those added meanwhile are not visited.
    template <class Visit>
    void forEachChild(Visit visit);

    // The nearest of its kind, this letter included; null when there is none.
    l_VYRDialog* GetWindowFather() const { return nearest(Kind::Window, &l_VYRDialog::father); }
    l_VYRDialog* GetWindowOriginalFather() const { return nearest(Kind::Window, &l_VYRDialog::originalFather); }
    l_VYRDialog* GetDocumentWindow() const { return nearest(Kind::Document, &l_VYRDialog::father); }
    l_VYRDialog* GetToolBarFather() const { return nearest(Kind::ToolBar, &l_VYRDialog::father); }
    l_VYRDialog* GetMainWindow() const;

    /// Appends the windows below this letter, outer ones first.
    void GetDescendantWindows(l_VYRDlgList& out) const;
    /// Whether this letter is the given one or lies below it.
    bool isWithin(const l_VYRDialog* ancestor) const;
    /// Whether this letter or an ancestor has the modal style.
    bool IsWndModal() const;
    void dumpTree(l_VYRDlgList* list);
    void Dump(int) {}

    /// 1 when the letter moved. Null takes it out of its father.
    virtual int Reparent(l_VYRDialog* newFather);
    /// Moves a widget and its window under another parent; without `move` it only drops the focus and the traversal.
    static void ReparentWidget(Widget moved, Widget newParent, int move);
    /// Keeps a bulletin board out of its shell's default-button handling.
    static void RemoveBulletinBoardCallback(Widget board);

    // ---- Destruction

    /// Silences the subtree and takes its widgets away. `really` also takes it out of the tree and queues it for
    /// deletion; without it the letter stays in the tree as a zombie.
    virtual void Destroy(unsigned char really);
    /// Asks for Destroy(0) at the next idle step.
    virtual void RequestDelayedDestruction();

    /// Keeps a letter busy, and so from being deleted, across code that runs a nested event loop or another letter's
    /// callbacks. Test `dying` afterwards.
    class KeepAlive {
    public:
        explicit KeepAlive(l_VYRDialog& letter) : letter(letter) { ++letter.notifyDepth; }
        KeepAlive(const KeepAlive&) = delete;
        KeepAlive& operator=(const KeepAlive&) = delete;
        ~KeepAlive();

    private:
        l_VYRDialog& letter;
    };

    // ---- Notifications

    /// Runs the client's callbacks, which may delete the object. False when the letter is dying afterwards; a caller
    /// with more to do writes `if (!Advise(...)) return;`. A null notification is not sent, and neither is one from a
    /// letter whose ancestor is being destroyed: once a client deletes a window, nothing in it notifies the client.
    bool Advise(VYRNotification* notification);
    /// Whether a notification of this subtree is being delivered.
    bool IsBusy() const;

    // Radio groups, asked of the father: a group is a run of children between separators. Numbers count from 1.
    void DeselectAllBrothers(int childNumber, int notify);
    l_VYRDialog* GetSelectedBrother(int childNumber) const;
    /// The next or previous usable radio button, across separators and round the end.
    l_VYRDialog* GetBrother(l_VYRDialog* brother, int previous) const;

    // ---- Deferred update

    /// What every setter ends with: marks the bits and asks for an idle step. Bits marked this way during an update,
    /// for instance by a callback, survive that update.
    void invalidate(Dirty::Bits bits);
    /// Marks bits for the update that is running or comes anyway.
    void markDirty(Dirty::Bits bits) { dirtyFlags |= bits; }
    /// For work that has to wait, say for a window: the bits survive the running update, and no idle step is asked for.
    /// Bits that the base applies itself have to be kept after its update has run.
    void keepDirty(Dirty::Bits bits);
    /// `if (takeDirty(Dirty::Icon)) applyIcon();` clears the bits and tells whether any was set.
    bool takeDirty(Dirty::Bits bits);
    bool isDirty(Dirty::Bits bits) const { return dirtyFlags & bits; }
    static void registerDifferUpdate();

    /// Updates the subtree now, children first. Children, Position and Cursor in `flags` count as dirty everywhere.
    void globalUpdate(unsigned long flags);
    /// Applies the dirty bits of a built letter. An override takes its own bits and calls this last, which drops the
    /// bits that nobody took.
    virtual void update(unsigned long flags);
    /// Runs update on a built letter with only these of its dirty bits; the others wait.
    void updateOnly(Dirty::Bits bits);
    bool IsUpToDateItself() const { return !built || dirtyFlags == 0; }
    bool IsUpToDate() const;
    void Refresh(int);

    /// Makes the widgets. The usual form is:
    ///     if (beginBuild()) {
    ///         adoptWidget(x11::create(xmLabelWidgetClass, father->GetBaseWidget(0), name));
    ///         announceBuild();
    ///     }
    ///     update(0);
    virtual void Build() = 0;
    /// Queues the widgets of the subtree for destruction. The letter can be built again.
    virtual void UnBuild();
    /// Xt has destroyed the main widget.
    virtual void widgetDestroyed();
    void InstallDestroyHandler();
    void RemoveDestroyHandler();

    /// 0 gives the widget in which children make theirs; classes with several widgets give others for other values.
    virtual Widget GetBaseWidget(int /*which*/) const { return widget; }
    virtual void manage();
    virtual void unmanage();
    /// Appends the letters of this subtree that are in `wanted` to `out`, children first.
    void ordermanagelist(const l_VYRDlgList& wanted, l_VYRDlgList& out) const;

    virtual void SetVisibility(unsigned long visibility);
    virtual unsigned long GetVisibility() const { return hasStyle(VYRDlgShow) ? VYRDlgShow : VYRDlgHide; }
    /// Shown, and placed by the father. Ancestors are not asked.
    bool IsOnScreen() const { return placed && GetVisibility() == VYRDlgShow; }

    virtual void SetSensitivity(unsigned long sensitivity);
    unsigned long GetSensitivity() const { return style & VYRDlgSensitivityMask; }
    int IsSetSensitivity() const { return style & VYRDlgEnable; }
    /// Neither this letter nor an ancestor, up to a contextual menu, is disabled.
    bool IsGloballySensitive() const;

    // ---- Geometry. Height comes before width. `immediate` moves a built widget at once; `priority` lets the position
    // remembered in the settings win.

    virtual void SetRectDimensions(int x, int y, int height, int width, int immediate, unsigned char priority);
    virtual void SetRectDimensions(const DRECT& dimensions, int immediate);
    virtual void GetRectDimensions(int* x, int* y, int* height, int* width);
    virtual void GetRectDimensions(DRECT* dimensions);
    virtual void GetMinRectDimensions(int* height, int* width);
    virtual void SetRectPosition(int x, int y, int immediate, unsigned char priority);
    virtual void SetRectPosition(const DPOS& point, int immediate);
    virtual void GetRectPosition(int* x, int* y);
    virtual void GetRectPosition(DPOS* point);
    virtual void GetAbsolutePosition(int& x, int& y);
    /// Told to the father after every geometry change of a child.
    virtual void ChildMoved() {}
    /// Asked of the father: where a child's widget goes. A child that is refused is unmanaged.
    virtual bool TranslateCoordinates(DRECT& childRect, DPOS& childPosition);

    /// Asked of the father, with a point on the root window. The far edges count as inside.
    bool isInside(BPoint point, l_VYRDialog* child);
    /// Appends this letter and its descendants under the point. A tab page that is met gets selected.
    void FindDlgUnderCursor(BPoint point, l_VYRDlgList& chain);

    // ---- Layout. Each does nothing unless the owner's layout manager has the matching style.

    l_VYRDlgLayoutManager* GetLayoutManager() const { return layoutManager; }

    void SetGridConstraints(const VYRDlgGridConstraints& constraints);
    void SetGridConstraints(short row, short column, short columnSpan, short rowSpan, unsigned int justification);
    const VYRDlgGridConstraints& GetGridConstraints() const { return gridConstraints; }
    void SetGridColumnResizable(int column, int resizable);
    int IsGridColumnResizable(int column) const;
    void SetGridRowResizable(int row, int resizable);
    int IsGridRowResizable(int row) const;

    void SetDefaultOrientation(Orientation orientation) { defaultOrientation = orientation; }
    Orientation GetDefaultOrientation() const { return defaultOrientation; }
    void SetAttachment(Orientation orientation, unsigned short tab, VYRDlgAttachment kind, const l_VYRDlgList& dialogs);
    void SetDefaultAttachments();
    /// Gives one more child an even share of the owner.
    void Attach4Sides(l_VYRDialog* child);
    void ResetAttachment(l_VYRDialog* child);
    /// -1 when the child is on no such line.
    int GetTabIndex(Orientation orientation, l_VYRDialog* child, VYRDlgAttachment kind);
    void InsertAlongTab(Orientation orientation, unsigned short tab, l_VYRDialog* child, l_VYRDialog* reference,
                        InsertionMode mode);
    void RemoveAlongTab(Orientation orientation, unsigned short tab, l_VYRDialog* child);
    void ReplaceKeepAttachments(l_VYRDialog* newChild, l_VYRDialog* oldChild);

    // The two lines of each orientation that this letter lies on; the layout engine keeps them.
    l_VYRDlgTab* getFirstTab(Orientation lines) const { return firstTab[lines != Orientation::Vertical]; }
    l_VYRDlgTab* getSecondTab(Orientation lines) const { return secondTab[lines != Orientation::Vertical]; }
    void setFirstTab(l_VYRDlgTab* tab, Orientation lines) { firstTab[lines != Orientation::Vertical] = tab; }
    void setSecondTab(l_VYRDlgTab* tab, Orientation lines) { secondTab[lines != Orientation::Vertical] = tab; }

    // ---- Capture and replay; see also core/Record.h. The base handles the drag notifications.

    /// Both answer a VYRRecordResult. An override passes what it does not handle to its base.
    virtual int SaveState(VYRNotification* notification, VYRMarshal& stream);
    virtual int RestoreState(VYRNotification* notification, VYRMarshal& stream);
    void SetNoSaveState(unsigned char on) { noSaveState = on; }

    /// The entry that every record begins with.
    static void SaveStyle(VYRMarshal& stream, const char* className, unsigned long recordedStyle);
    /// 0 for a record too old to hold styles, and for a damaged entry, which also fails the replay.
    static unsigned long RestoreStyle(VYRMarshal& stream);
    static int GetIADRecordLevel();
    /// Fails the replay, and answers false, when visibility or sensitivity differ from what was captured.
    bool ReplayCheck(unsigned long recordedStyle);
    /// What RestoreState begins with: RestoreStyle, then ReplayCheck. False when the replay has failed.
    bool beginRestore(VYRMarshal& stream);
    /// Prints the object's path and fails the replay. It returns.
    void ReplayExit(int rc);
    /// From RECORD_TRACE=1 on, prints the line that names a replayed notification.
    void traceReplay(const char* className, const char* notificationName) const;

    // ---- Catalog resources and texts. The getters and setters load the resources first.

    /// The bits of resourceFlags. What a catalog supplied can no longer be set.
    struct Resource {
        enum Flag : std::uint32_t {
            Loaded = 0x1,
            Title = 0x2,
            Help = 0x4,
            Icon = 0x8,
            Accelerator = 0x10,
            Mnemonic = 0x80,
            ShortHelp = 0x100,
            LongHelp = 0x200,
        };
    };

    virtual void loadResources();
    void loadResourcesOnce();
    /// Loads the resources if need be, and tells whether a catalog supplied this one.
    bool comesFromCatalog(Resource::Flag resource);
    /// Has the subtree load its resources anew.
    void deleteResources();

    void SetResourceID(const VYRString& id) { resourceId = std::make_unique<VYRString>(id); }
    const VYRString& GetResourceID() const { return resourceId ? *resourceId : name; }
    void AddResourcePath(const VYRMsgCatalog& catalog, const VYRString& path);
    void AddResourcePath(const VYRRscCatalog& catalog, const VYRString& path);
    void AddResourcePath(const VYRString& catalogName, const VYRString& path);

    // Non-zero when found; `value` is left alone otherwise.
    int getResourceValue(const VYRString& key, VYRUnicodeString& value, VYRUnicodeString* parameters = nullptr);
    int getResource(const VYRString& key, VYRString& value, VYRString* parameters = nullptr, int count = 0);
    static int getCatalogResourceValue(const char* catalogName, const VYRString& key, VYRUnicodeString& value,
                                       VYRUnicodeString* parameters);
    static int getCatalogResourceValue(const VYRMsgCatalog* catalog, const VYRString& key, VYRUnicodeString& value,
                                       VYRUnicodeString* parameters);

    void SetTitle(const VYRUnicodeString& text);
    const VYRUnicodeString& GetTitle();
    void SetMnemonic(VYRUnicodeChar character);
    VYRUnicodeChar GetMnemonic();
    void SetHelp(const VYRUnicodeString& text);
    const VYRUnicodeString& GetHelp();
    void SetShortHelp(const VYRUnicodeString& text);
    const VYRUnicodeString& GetShortHelp();
    void SetLongHelp(const VYRUnicodeString& text);
    const VYRUnicodeString& GetLongHelp();
    void SetPowerInputHelp(const VYRUnicodeString& text);
    const VYRUnicodeString& GetPowerInputHelp() const { return helpTexts().powerInputHelp; }
    void SetLongHelpId(const VYRUnicodeString& id) { editHelpTexts().longHelpId = id; }
    VYRUnicodeString GetLongHelpId() const { return helpTexts().longHelpId; }
    /// The first long help from this letter up to its window; null when there is none.
    VYRUnicodeString* GetNearestLongHelp();

    // ---- Help and focus. A null widget stands for the main one.

    virtual void SetStatusBarText(const VYRUnicodeString& text);
    virtual void SetStatusBarTemporaryText(const VYRUnicodeString& text);

    static void initBulle();
    void InstallFurtifHelpHandler(Widget target = nullptr);
    void VYRDlgHelpCB(XmAnyCallbackStruct* call);
    void EnterLeaveWindowEH(XEvent* event);
    void enterWindow();
    void leaveWindow();
    static void BulleDestroy();
    void BulleTimeOut();
    void BulleEvent();
    void VYRDlgHelp();
    Widget CreateHelpShell(const VYRUnicodeString& text, int centred, unsigned char moreInfo);
    void SetPrivateEasyWarning(const VYRUnicodeString& text) { editHelpTexts().easyWarning = text; }
    void PrivateEasyWarning();
    Widget PrivateCreateEasyWarning(int, unsigned char);

    void InstallFocusHandler(Widget target = nullptr);
    virtual void focus(XEvent* event);

    // ---- Cursors

    static void initcursor();
    static Cursor createcursor(const CursorDefinition* image);
    static Cursor createcursor(const CursorDefinition* image, unsigned char* foreground, unsigned char* background);
    static unsigned int DefineCursor(int width, int height, int hotX, int hotY, const char* image);
    static unsigned int DefineCursor(int width, int height, int hotX, int hotY, const char* image,
                                     unsigned char* foreground, unsigned char* background);
    static void FreeCursor(unsigned int cursor);
    int SetCursor(VYRDialog::VYRDlgCursor cursor);
    int GetCursor() const { return cursorIndex == noCursor ? 0 : cursorIndex; }
    void UseCursor(unsigned int cursor);
    void ResetCursor();
    /// Appends the widgets of the subtree that show a built-in cursor, children first.
    void GetWidgetWithCursor(l_VYRDlgList& widgets) const;

    // ---- Accelerators

    void SetAccelerator(unsigned long value);
    unsigned long GetAccelerator();
    void SetAcceleratorString(const VYRUnicodeString& text);
    const VYRUnicodeString& GetAcceleratorString();
    void RemoveAccelerator();
    static int GetKeyIndex(const char* keyName);
    virtual void ExecuteAccelerator(const char* /*argument*/) {}

    // ---- The contextual menu, which is an l_VYRDlgContextualMenu

    /// Answers the previous menu.
    l_VYRDialog* SetContextualMenu(l_VYRDialog* menu);
    l_VYRDialog* GetContextualMenu() const { return contextualMenu; }
    /// Shown over the objects of a window that have no menu of their own.
    void SetDefaultContextualMenu(l_VYRDialog* menu);
    l_VYRDialog* GetDefaultContextualMenu() const { return defaultContextualMenu; }
    virtual void InitContextualMenuContents(VYRDlgContextualMenu*) {}
    virtual void EnableThreeButton() { InstallThreeButtonHandler(nullptr); }
    /// Does nothing on a letter that is not a window.
    void InstallThreeButtonHandler(Widget target);
    void threeButtonEH(XEvent* event);
    virtual void threeButton(XButtonEvent* event);
    virtual void threeButtonSecondaryHandler(XButtonEvent*) {}
    void RecursiveBuildContextualMenu(XButtonEvent* event, int& itemCount);

    // ---- Icons

    void SetIconName(const VYRString& normal, const VYRString& selected, const VYRString& focused,
                     const VYRString& disabled, short small);
    void SetIconType(VYRDlgIconType) { loadResourcesOnce(); }
    void loadIcon(Widget target);
    void DumpInfoAboutIcon();
    /// Describes the application's visual, and gives the 8-bit components of two pixels.
    static void GetBackgrounds(DlgVisual& visual, XColor& first, XColor& second, DlgRGB& firstRGB, DlgRGB& secondRGB);

    // ---- Speech and power input

    virtual void InitSpeechDlgList(VYRListValVYRDlgSpeechControl* list);
    virtual void BuildSpeechDlgList(VYRListValVYRDlgSpeechControl* list);
    virtual void BuildPowerInputFieldList(l_VYRDlgList& /*fields*/, int /*linked*/) {}
    virtual void SetInputText(const VYRUnicodeString&) {}
    virtual const VYRUnicodeString& GetInputText();
    virtual void ActivateInput(void*) {}
    /// Climbs to the document window, which rebuilds its list of fields.
    virtual void ModifyPowerInput();
    virtual l_VYRDialog* GetFirstEditable() { return nullptr; }
    void SetPowerInputLink(int link);

    // ---- Process-wide answers

    static Visual* GetOvlVisual();
    static Colormap GetOvlColormap();
    static int GetOvlDepth();
    static BSize MaxSizeOfChar();
    static bool AdvancedToolBarPositioning();

    // ---- What the base tells or asks particular classes, so that it need not know them

    // Windows
    virtual void BuildWindow() {}
    virtual void SetWindowMinSize() {}
    /// Whether the close notification is to be dropped.
    virtual bool AdviseRefused() { return false; }
    virtual void CloseOpenCombo() {}
    virtual void setKeyboardFocus() {}
    /// A letter of this window, perhaps its focus child, is being destroyed.
    virtual void forgetFocusChild(l_VYRDialog* /*letter*/) {}

    // The document window
    /// An editor or spinner is being destroyed and has to leave the status bar's list of fields.
    virtual void forgetPowerInputField(l_VYRDialog* /*field*/) {}
    virtual void ToolBarChanged() {}

    // Menus
    /// The letter or an ancestor is moving, and its widgets are about to leave their place. Motif ties a torn-off pane
    /// to the window and the bar that it was torn from, so a menu puts its pane back now.
    virtual void leavePlace() {}

    // Tool bars and icon boxes
    virtual void ChildVisibilityModified() {}
    virtual void UpdateChildSensitivity(l_VYRDialog* /*child*/) {}
    virtual void UpdateHelp() {}
    virtual void UpdateIcon() {}
    /// A button in the palette of an icon box was pressed: it becomes the choice, and the palette closes.
    virtual void SetSelect(Widget /*button*/, int /*notify*/) {}
    virtual void popdown() {}

    // Buttons and items that are VYRDlgChecked or VYRDlgUnchecked
    virtual unsigned long GetState() const { return 0; }
    virtual void SetState(unsigned long /*state*/, int /*notify*/) {}

    // Editors, asked by the keyboard filter
    /// Up and Down step through the history.
    virtual void StackUpAction() {}
    virtual void StackDownAction() {}
    /// Whether a focus thief wants this key besides the printing ones.
    virtual bool IsKeystrokeToSteal(unsigned int /*keysym*/, unsigned int /*state*/) const { return false; }
    /// Whether Return arrives as Ctrl+Return, and Shift+Return as Return.
    virtual bool swapsReturn() const { return false; }
    /// Whether the cursor keys and Delete confirm the editor's dialog and go on to the active viewer.
    virtual bool navigatesViewer() const { return false; }

    // Selector lists and multi-column lists, asked by the keyboard filter
    /// Ctrl+A. A list with multiple selection selects every line and notifies.
    virtual void selectAllLines() {}
    /// Whether a multi-column list has actions of its own for the keys that move through it. They are dropped
    /// otherwise.
    virtual bool hasNavigationActions() const { return false; }

    // Combos
    virtual void CloseCombo() {}

    // Tab containers
    virtual Widget GetPageTitleBaseWidget(l_VYRDialog* /*page*/) const { return nullptr; }
    virtual bool isSelectedPage(const l_VYRDialog* /*page*/) const { return false; }
    virtual void SetSelectedPage(l_VYRDialog* /*page*/, int /*notify*/) {}

    // ---- State. Letters of all classes work together, so it is open to them.

    /// Both become null when their letter is deleted. Reparent leaves originalFather alone.
    l_VYRDialog* father = nullptr;
    l_VYRDialog* originalFather = nullptr;
    /// Points to itself in a window made directly under the application.
    l_VYRDialog* mainWindow = nullptr;
    l_VYRDlgList children;

    VYRString name;
    /// Names the letter to other programs. Never 0, and never given twice.
    const std::uint32_t serial = ++lastSerial;
    std::uint32_t style = 0;
    Dirty::Bits dirtyFlags = Dirty::Visibility | Dirty::Title;
    std::uint32_t resourceFlags = 0;
    void* userData = nullptr;

    /// Still set after UnBuild, until Xt has destroyed the widget.
    Widget widget = nullptr;
    bool built = false;
    /// Destroy has begun: nothing is sent or built any more.
    bool dying = false;
    /// Destroy(1) has run.
    bool destroyed = false;
    /// The window has been displayed in a blocking loop.
    bool blockedDisplayMark = false;
    bool noSaveState = false;
    bool threeButtonEnabled = false;
    /// The object's texts are file paths, which capture and replay map between machines.
    bool holdsFilePath = false;

    /// What was asked for, and where the widget was last put.
    DRECT rect{1, 1, 0, 0};
    DPOS position;
    /// The father accepted the position.
    bool placed = true;
    bool settingsPriority = true;
    VYRDlgGridConstraints gridConstraints;
    /// Made and deleted by the box or window class.
    l_VYRDlgLayoutManager* layoutManager = nullptr;

    VYRUnicodeString title;
    VYRUnicodeChar mnemonic;

    /// Texts that few letters have, kept apart so that the others do not carry them.
    struct HelpTexts {
        VYRUnicodeString help, shortHelp, longHelp, powerInputHelp, longHelpId, easyWarning;
    };
    /// All empty until one of them is set.
    const HelpTexts& helpTexts() const { return ownHelpTexts ? *ownHelpTexts : noHelpTexts(); }
    HelpTexts& editHelpTexts();

    std::uint32_t accelerator = 0;
    std::shared_ptr<l_VYRDlgAccelerator> acceleratorObject;

    l_VYRDialog* contextualMenu = nullptr;
    l_VYRDialog* defaultContextualMenu = nullptr;

    static constexpr int noCursor = -1;
    static constexpr Cursor removeUserCursor = ~Cursor{0};
    int cursorIndex = noCursor;
    Cursor userCursor = None;

    template <class Value>
    struct IconSet {
        Value normal{}, selected{}, focus{}, disabled{};
    };
    /// An X bitmap, in rows of whole bytes, that a control shows in place of a named icon.
    struct IconRecord {
        std::vector<unsigned char> bits;
        int width = 0, height = 0;
    };
    /// Where a letter's icon comes from. Most letters have none and are not made to carry the empty one.
    struct IconSource {
        /// An empty name stands for no icon.
        IconSet<VYRString> names;
        std::optional<IconRecord> record;
        /// Those of iconPixmaps that were made from the icon record.
        std::vector<x11::OwnedPixmap> madePixmaps;
    };
    const IconSource& iconSource() const { return ownIconSource ? *ownIconSource : noIconSource(); }
    const IconSet<VYRString>& iconNames() const { return iconSource().names; }
    const std::optional<IconRecord>& iconRecord() const { return iconSource().record; }
    IconSource& editIconSource();
    /// The letter's own when they were made from the icon record, else the icon cache's.
    IconSet<Pixmap> iconPixmaps;
    bool smallIcon = false;

    /// The first character of RECORD_TRACE, or 0.
    static char record_trace;
    static bool sToolBarViewEnhancement;
    /// The text of the message box that is blocking.
    static VYRUnicodeString sMessage;
    /// The letters under the pointer at the last press of button 3, outermost first.
    static l_VYRDlgList dlgList;
    static std::vector<Cursor> UserDefinedCursor;
    /// The character cells of the dialog font and the editor font, measured at start-up.
    static int m_dwCharacterWidth, m_dwCharacterHeight, m_dwEditorCharacterWidth, m_dwEditorCharacterHeight;

protected:
    /// False when the letter is built already, is dying or has no widget to be built in. Otherwise loads the resources
    /// and sets `built`.
    bool beginBuild();
    /// Makes a new widget the main one, with this letter behind it and the destroy and help handlers on it.
    void adoptWidget(Widget created);
    /// Shows the new widget, then sends the create and visibility notifications.
    void announceBuild();

    void applyVisibility();
    /// Whether the style says both shown and enabled.
    bool isShownAndEnabled() const { return hasStyle(VYRDlgShow) && hasStyle(VYRDlgEnable); }
    /// Whether icons other than the normal one are used where this letter stands.
    bool takesIconVariants() const;

    /// For the callbacks and event handlers of every class. They come off when the letter is deleted.
    x11::Bindings bindings;

private:
    struct Catalogs;

    l_VYRDialog* nearest(Kind::Code code, l_VYRDialog* l_VYRDialog::*upward) const;
    bool hasChild(const l_VYRDialog* child) const;
    void setFather(l_VYRDialog* newFather);
    void joinLivingLetters();
    void leaveLivingLetters();
    void widgetDestroyedCallback(Widget dead, void*);
    void SendNotification(VYRNotification* notification);
    bool hasDyingAncestor() const;

    void moveUnderFather();
    void applyTitle();
    void applyEmptyToggleTitle();
    void applyContextualMenu();
    void applySensitivity();
    void applyLayout();
    void applyPosition();
    void applyCursor();

    bool canMoveUnder(const l_VYRDialog& newFather) const;
    void handOverDefaultContextualMenu(l_VYRDialog& newFather);
    void leaveWindowFocus(l_VYRDialog& window);
    void leavePlaceWithChildren();
    void requestLayout();

    Catalogs& declaredCatalogs();
    template <class AskDeclared, class AskNamed>
    int searchOwners(const VYRString& key, AskDeclared askDeclared, AskNamed askNamed);
    void loadText(const char* key, VYRUnicodeString& text, Resource::Flag resource);
    void loadHelpText(const char* key, VYRUnicodeString HelpTexts::*field, Resource::Flag resource);
    void setHelpText(VYRUnicodeString HelpTexts::*field, const VYRUnicodeString& text);
    static const HelpTexts& noHelpTexts();
    static const IconSource& noIconSource();
    void loadMnemonic();
    void loadIconNames();
    void loadAccelerator();

    static inline std::uint32_t lastSerial = 0;

    VYRDialog* envelope;
    /// Few letters are given one: the others answer their name.
    std::unique_ptr<VYRString> resourceId;
    std::shared_ptr<Catalogs> catalogs;
    std::unique_ptr<HelpTexts> ownHelpTexts;
    std::unique_ptr<IconSource> ownIconSource;

    int numChild = 0;
    /// Removing a child only notes that the others need new numbers, so that removing many stays cheap.
    bool childNumbersStale = false;
    int notifyDepth = 0;
    /// The dirty bits that the running update must not drop.
    Dirty::Bits keptFlags = 0;
    /// The widget that carries the destroy handler.
    Widget destroyHandlerInstalled = nullptr;
    x11::Bindings::Id destroyHandler = 0;

    Orientation defaultOrientation = Orientation::Horizontal;
    std::array<l_VYRDlgTab*, 2> firstTab{}, secondTab{};
};

template <class Visit>
void l_VYRDialog::forEachChild(Visit visit)
{
    if (children.count == 0)
        return;
    const KeepAlive keepFather(*this);
    const std::vector<const void*> before(children.begin(), children.end());
    int index = 0;
    for (l_VYRDialog* child : ListView<l_VYRDialog>(before.data(), children.count)) {
        if (childLetters()[index++] == child || hasChild(child)) {
            const KeepAlive keepChild(*child);
            visit(*child);
        }
    }
}

/// The X cursors of VYRDialog::VYRDlgCursor, each made when first needed; None before.
extern std::array<Cursor, VYRDialog::CursorMeasureBtwn2OnVolume + 1> cursorHandles;
/// The pointing hand, for links; made when first needed.
Cursor URLCursor();

/// The letter whose long help or easy warning is shown.
extern l_VYRDialog* LongHelpOwner;
