#pragma once

#include "VYRDlgDialog.h"
#include "VYRSysWeakRef.h"
#include "windows/l_VYRDlgWindow.h"

#include <array>
#include <vector>

class l_VYRInteractiveApplication;

/// A Motif message dialog, or a template dialog when it has no buttons, around a client area that holds the work area.
/// In an MDI child all three are one widget, which the document's MDI client makes.
class l_VYRDlgDialog : public l_VYRDlgWindow {
public:
    /// The first six have a slot each. In a wizard the others take the slots of Apply, OK and Preview.
    enum class Button { OK, Apply, Cancel, Help, Preview, Close, Next, Finish, Previous };
    /// The slot that was pressed last. The values go into records.
    enum class Response { NoAnswer, OK, Cancel, Apply, Help, Preview, Close };
    enum MDIState { MDIUnset, MDIMaximized, MDIMinimized, MDIRestored };

    l_VYRDlgDialog(l_VYRDialog* father, const VYRString& name, VYRDlgDialog* envelope, unsigned long style);
    l_VYRDlgDialog(l_VYRInteractiveApplication* application, const VYRString& name, VYRDlgDialog* envelope,
                   unsigned long style);
    ~l_VYRDlgDialog() override;

    bool IsAKindOf(unsigned long code) const override
    {
        return code == Kind::Dialog || l_VYRDlgWindow::IsAKindOf(code);
    }
    /// Tells the speech module, if there is one, what can be spoken to.
    void UpdateSpeechDlgGrammar();
    void Destroy(unsigned char really) override;
    int Reparent(l_VYRDialog* newFather) override;
    void SetVisibility(unsigned long visibility) override;
    void loadResources() override;

    /// A dialog is not built with its father, but by BuildWindow when it is first shown.
    void Build() override {}
    void BuildWindow() override;
    void update(unsigned long flags) override;
    void manage() override;
    void unmanage() override;
    /// 0 gives the work area, any other value the dialog widget.
    Widget GetBaseWidget(int which) const override { return which == 0 ? workArea.get() : widget; }
    /// Where an object's base widget is on the screen; all zero when it has none.
    static void GetWidgetRect(l_VYRDialog* object, BRect& bounds);

    /// Shows the dialog as modal until a button is pressed, or the program hides or deletes it. Answers 1 for OK and
    /// Finish, and at once during capture and replay.
    int DisplayBlocked();

    // ---- Buttons

    void setButtonTitle(Button button, const VYRUnicodeString& text);
    VYRUnicodeString getButtonTitle(Button button);
    void setButtonSensitivity(Button button, unsigned long sensitivity);
    unsigned long getButtonSensitivity(Button button) const;
    void SetDefaultButton(unsigned long button);
    unsigned long GetDefaultButton() const { return defaultButton; }

    // What a press of the button in each slot does.
    virtual void okSelected();
    virtual void cancelSelected();
    virtual void previewSelected();
    virtual void applySelected();
    virtual void closeSelected();
    virtual void helpSelected();

    // ---- Focus

    void SetFocusOn(l_VYRDialog* child);
    l_VYRDialog* GetFocus() const;
    void focus(XEvent* event) override;

    // ---- Size

    void ReLayout() override;
    void Resize() override;
    void FirstSize() override;
    void UserResize(int height, int width) override;
    void ObjectResize() override;
    void SetWindowMinSize() override;
    virtual void SetWorkAreaSize();
    /// Measures into menuBarSize.
    virtual void GetMenuBarSize();
    /// The dialog follows the room that its bar takes, and widens to show all the bar's menus in one row.
    void changeMenuBarWidget(const std::function<void()>& change) override;
    void SetRatioSize(float ratio);
    float GetRatioSize() const;
    void KeepRatio(int keep);

    // ---- As an MDI child

    /// Takes an MDIState other than MDIUnset, for the frame to be in when it is built.
    void SetMDIState(int state);
    void AddChildForDisplayPriority(l_VYRDlgDialog* child);
    void RemoveChildForDisplayPriority(l_VYRDlgDialog* child);
    /// The dialogs to activate after this one, so that they stay above it.
    const std::vector<l_VYRDlgDialog*>& displayPriorityChildren() const { return keptAbove; }
    void SetViewer(VYRDialog* newViewer) { viewer = newViewer; }
    /// The viewer's first Motif holder; null when there is none.
    l_VYRDialog* GetViewerAuxiliaryWindow() const;

    // ---- Capture and replay

    int SaveState(VYRNotification* notification, VYRMarshal& stream) override;
    int RestoreState(VYRNotification* notification, VYRMarshal& stream) override;

    // ---- Power input

    void TakePowerInputFocus();
    void ReleasePowerInputFocus();
    void UpdatePowerInput();
    const VYRUnicodeString& BuildPowerInputLabel();
    const VYRUnicodeString& BuildPowerInputText();
    int ParsePowerInputText(VYRUnicodeString* fields, int count);

protected:
    void shellPoppedUp() override;

    BSize menuBarSize;

private:
    static constexpr Dirty::Bits ButtonTitlesDirty = 0x800000;
    static constexpr Dirty::Bits ButtonSensitivitiesDirty = 0x2000000;
    static constexpr Dirty::Bits ResizeEndedDirty = 0x4000000;
    static constexpr Dirty::Bits DefaultButtonDirty = 0x8000000;
    static constexpr Dirty::Bits FocusChildDirty = 0x20000000;
    /// The position of a dialog that nobody has placed.
    static constexpr DPOS unplaced{-1, -1};

    struct Slot {
        VYRUnicodeString title;
        bool sensitive = true;
        x11::WidgetRef widget;
    };

    bool isMDIChild() const { return hasStyle(VYRDlgMDIChild); }
    bool isWizard() const { return hasStyle(VYRDlgWizard); }
    bool hasButtons() const { return !hasStyle(VYRDlgNoButtons); }
    void commonInit(unsigned long requested);
    /// Whether the contents have an even surround, or begin in the very corner of the work area.
    bool hasMargin() const { return !hasStyle(VYRDlgMDIChild | VYRDlgNoTitleNoBorder); }

    Widget motifParent() const;
    bool canBeBuilt() const;
    void buildDialogShell();
    void applyDecorations();
    void moveToPointer();
    Widget createArea(Widget parent, const char* suffix) const;
    void buildChildren();
    void applyFocusChild();
    void applyModality();
    void popUp();

    Slot& slot(Button button);
    const Slot& slot(Button button) const;
    bool isOfThisMode(Button button) const;
    Button swappedForReset(Button button) const;
    unsigned long chooseButtons(unsigned long requested);
    void loadButtonTitles();
    void buildButtons();
    Widget createButton(const char* buttonName) const;
    void manageButtons();
    int buttonRowWidth() const;
    /// The width at which the menu bar shows all its menus; 0 without a bar.
    int menuBarRowWidth() const;
    bool showsMenuBar() const;
    /// A bar back in the dialog takes the room that the client area got when the last bar went. keptItsSize: Motif
    /// laid the bar out at the dialog's size, and only what is still missing is added.
    void takeBackMenuBarRoom(bool keptItsSize);
    /// The clash dialog keeps the minimum size that it has when its contents change.
    bool keepsItsMinimumSize() const;
    void applyButtonTitles();
    void applyButtonSensitivities();
    void applyDefaultButton();
    void respond(Response code, VYRNotification* notification);

    bool hasContents() const;
    BSize layOutContents();
    void tellLayoutOfWorkArea();
    void placeStatusBar();
    void measureWorkArea();
    void sizeAroundWorkArea();
    void chooseFirstPosition();
    bool fitsOnScreen(DPOS point) const;
    void followContents();
    void keepOnScreen();
    void applySize();

    MDIHost* mdiHost() const;
    void buildMDIFrame();
    void applyMDIState();
    void firstSizeOfMDIChild();
    void resizeMDIChild();
    void placeInCornerOfMDIClient(l_VYRDlgWindow& document);
    void leaveDisplayPriorityLists();

    PowerInputBar* powerInputBar() const;
    bool feedsPowerInput();

    std::array<Slot, 6> buttonSlots;
    unsigned long defaultButton = VYRDlgOKButton;
    Response response = Response::NoAnswer;
    /// The OK slot shows Reset and the Apply slot OK.
    bool resetMode;
    /// A set of buttons has a Cancel of its own, since Motif would put the box's after all the others.
    bool usesBoxCancel = true;
    bool titlesFromCatalog = false;

    x11::WidgetRef workArea;
    BSize workAreaSize;
    /// What the row of buttons leaves the work area at least.
    BSize minimumWorkAreaSize;
    /// The client area's height before the menu bar went from the shown dialog; 0 when it has not.
    int clientHeightWithMenuBar = 0;

    MDIState mdiState = MDIUnset;
    std::vector<l_VYRDlgDialog*> keptAbove;
    /// The dialogs whose lists hold this one.
    std::vector<l_VYRDlgDialog*> keptBelow;
    VYRWeak<VYRDialog> viewer;
};

/// The XmNdialogStyle of a modal dialog.
extern int VYRDlgFullApplicationModal;
