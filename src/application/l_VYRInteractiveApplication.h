#pragma once

#include "VYRCallbackManager.h"
#include "VYRInteractiveApplication.h"
#include "application/GrabWindows.h"
#include "application/SharedState.h"

#include <X11/Xutil.h>

#include <memory>
#include <unordered_set>
#include <vector>

class VYREventLoop;
class VYRSettingRepository;
class l_VYRDialog;
class l_VYRDlgStatic;
class l_VYRDlgWindow;

/// Owns the connection to the X server, the event loop and the work that letters defer to the idle step.
class l_VYRInteractiveApplication {
public:
    enum Server { OtherServer, HewlettPackardServer, InternationalServer, SiliconServer, SunServer };
    enum DragState { NoDrag, DragRequested, DragRunning, DragCancelled, DragDropped };

    l_VYRInteractiveApplication(VYRCommand* father, const VYRString& resourceFile, VYRInteractiveApplication* envelope);
    virtual ~l_VYRInteractiveApplication();

    /// Null when the program has no application object.
    static inline l_VYRInteractiveApplication* The_l_VYRInteractiveApplication;

    // Start-up and end.
    void BuildApplicationEnvironment(int argc, char** argv, char** envp);
    void BeginApplication();
    void Destroy();
    /// True once the last idle step has taken the windows down.
    bool hasEnded() const { return endFlag; }

    VYRInteractiveApplication* GetAPIObject() const { return envelope; }
    const VYRListValVYRUnicodeString& GetArgs();
    void GetArgs(int* count, char*** vector) const;
    VYRCallbackManager* GetCallbackManager() { return &callbackManager; }
    VYRDlgSession* GetSession() const { return session.get(); }
    /// Takes the session over and deletes the previous one.
    void SetSession(VYRDlgSession* newSession);

    // The display. Everything is null before start-up and in stub mode.
    XtAppContext GetContext() const { return appContext; }
    Display* GetDisplay() const { return display; }
    /// The invisible parent of every top-level window.
    Widget GetWidget() const { return topLevel; }
    Visual* GetVisual(int linear) { return GetVisualInfo(linear)->visual; }
    XVisualInfo* GetVisualInfo(int linear) { return linear ? &linearVisualInfo : &mainVisualInfo; }
    Colormap GetColormap() const { return colormap; }
    Pixel GetIconBackgroundColor() const { return backgroundPixel; }
    static int IsARemoteConnexion();

    // The top-level windows, in creation order.
    void AddWindow(l_VYRDialog* window);
    void RemoveWindow(l_VYRDialog* window);
    l_VYRDialog* firstWindow() const { return windowList.empty() ? nullptr : windowList.front(); }
    const std::vector<l_VYRDialog*>& windows() const { return windowList; }

    // The event loop.
    void RunApplication();
    /// Answers 1 when the caller must dispatch the event, whose window may have changed.
    int PreProcessEvent(XEvent* event);
    /// Follows button 1 in a multi-column list.
    void RI544898(Widget widget, XEvent* event);

    // The keyboard filter's questions. Each accepts null.
    /// Whether the widget lies in a menu, a dialog box or a file box rather than in a main window.
    static int WidgetInPopup(Widget widget);
    /// Whether the widget is a shell that shows a modal dialog.
    static unsigned char AModalDialogIsOpen(Widget widget);
    /// The dialog, below the first window, in which the focus of this X window lies.
    l_VYRDialog* GetCurrentVYRDlgDialog(Window window) const;
    /// Appends the texts of the editors and command lines below a widget that Tab visits in an MDI document.
    static void GetEditList(Widget widget, std::vector<Widget>& list);
    /// All of them, from the top of the screen down and then from the left.
    std::vector<Widget> BuildEditList() const;
    static void DEVCtrlA(Widget widget, XEvent* event, unsigned long keysym);
    /// Answers 0 for an input method's panel that is waiting to be destroyed, or whose other half is.
    static int RI600853Japanese(Widget widget, XEvent* event);

    // Deferred work.
    /// Any number of requests give one idle step.
    void registerDifferUpdate();
    void SetReleaseEventListFlag();
    /// Asks for no idle step by itself.
    void AddObjectToBeZombified(l_VYRDialog* letter);
    /// Takes the letter over, and deletes it in the first idle step in which it is not busy.
    void AddDestroyObject(l_VYRDialog* letter);
    /// For use during an update: asks for no idle step by itself.
    void AddDialogToManage(l_VYRDialog* letter);
    void OnIdle(int removeSubscription);
    void OnIdleCleanup() { OnIdleCleanupSync(); }
    void ExplicitCleanUp() { OnIdleCleanupSync(); }
    void OnIdleCleanupSync();
    void ZombifyObjects();
    void DestroyObject();

    // The busy state. The next idle step ends it.
    void SetBusyCursor();
    /// Starts the busy period for the event filters and leaves the cursor alone.
    void SetBusyTime();
    void RemoveBusyCursor(int);
    void UpdateCursor();
    void UpdateDisplay();
    /// The watch, or None for each shell's own; a shell that a modal dialog blocks shows the no-entry cursor instead.
    void changeCursor(Cursor cursor);

    // Look and units.
    int GetUIClass() const;
    /// The flag with which every letter is updated after a change of unit.
    static constexpr unsigned long UnitsChanged = 0x1;
    /// Gives every magnitude its SI unit.
    static void InitUnit();
    void SetMagnitudeCurrentUnit(VYRDlgUnits::VYRDlgMagnitude magnitude, VYRDlgUnits::VYRDlgUnit unit);
    static VYRDlgUnits::VYRDlgUnit GetMagnitudeCurrentUnit(VYRDlgUnits::VYRDlgMagnitude magnitude);
    VYRUnicodeString& GetDoubleValueString(double value, VYRDlgUnits::VYRDlgMagnitude magnitude);

    // The pictures that decorate the windows.
    void SetDialogBitmapName(int index, const VYRString& name);
    void SetApplicationLogo(const VYRString& name) { applicationLogo = name; }
    void SetApplicationBackground(const VYRString& name) { applicationBackground = name; }
    void SetToolBarVerticalBackground(const VYRString& name) { toolBarVerticalBackground = name; }
    void SetToolBarHorizontalBackground(const VYRString& name) { toolBarHorizontalBackground = name; }
    void SetToolBarRightBottomCorner(const VYRString& name) { toolBarRightBottomCorner = name; }
    void SetDialogBoxBottom(const VYRString& name) { dialogBoxBottom = name; }
    VYRString& GetApplicationLogo() { return applicationLogo; }
    VYRString& GetApplicationBackground() { return applicationBackground; }
    VYRString& GetToolBarVerticalBackground() { return toolBarVerticalBackground; }
    VYRString& GetToolBarHorizontalBackground() { return toolBarHorizontalBackground; }
    VYRString& GetToolBarRightBottomCorner() { return toolBarRightBottomCorner; }
    VYRString& GetDialogBoxBottom() { return dialogBoxBottom; }
    void SetSplashScreen(VYRString& path);
    /// The splash screen goes at a click or by itself, never on request.
    static void HideSplashScreen() {}
    void SetEarlyRemoveBusyCursorMode(unsigned char mode) { earlyRemoveBusyCursorMode = mode; }

    // Help.
    void SetAutomaticContextualHelp() { fAutomaticContextualHelp = 1; }
    void UnsetAutomaticContextualHelp() { fAutomaticContextualHelp = 0; }
    const VYRUnicodeString& GetCurrentLongHelpId() const { return currentLongHelpId; }
    void SetCurrentLongHelpId(const VYRUnicodeString& id) { currentLongHelpId = id; }
    void QueryHelpOnContext(l_VYRDlgWindow* window);
    void SetEasyWarning(const VYRUnicodeString& text, const VYRUnicodeString&);
    void DisplayEasyWarningHistory();
    /// The crash report needs no refreshing.
    void UpdateAbendInfo() {}

    // Drag and drop.
    void SetDragAvailability(int available) { dragAvailable = available != 0; }
    int GetDragAvailability() const { return dragAvailable; }
    void StartDrag(IDataObject* data, unsigned long allowed);
    void CancelDrag();
    int GetDragState(VYRDialog** source, VYRDialog** target, _POINTL& point, unsigned long& keyState);
    IDataObject* GetDragDataObject() const { return dragDataObject; }
    void SetDropEffect(tagDROPEFFECT effect) { dropEffect = effect; }
    tagDROPEFFECT GetDropEffect() const { return dropEffect; }
    void SetCurrentDropDialog(VYRDialog* dialog);

    // Defined in one file: a string made inline here gives every file that includes the header code that runs at load.
    static VYRString ResourceFileName;
    /// At most one is set.
    static inline unsigned char IsJapanese, IsChinese, IsKorean, IsFrench, IsRussian;
    static inline Server m_Server;
    static inline Atom Atom_SpaceMotion, Atom_SpaceButtonPress, Atom_SpaceButtonRelease, Atom_SpacePassThruCommand;
    static inline Atom Atom_Enter, Atom_Leave;

    /// 1 lets notifications start the busy state.
    static inline int m_BusyCursor = 1;
    static inline int sReturnCode;
    static inline int m_bApplicationThreadRunning;
    static inline int fAutomaticContextualHelp;
    static inline unsigned char sAContextualMenuIsDisplayed;
    static inline unsigned char sInDisplayBlocked;

    static inline unsigned char LookY5, LookY6, sImmersiveUI;
    static inline int sY4LookLevel;
    /// Read from the settings at start-up; VYRDlgToolBar::LockToolBars changes it.
    static inline short sToolBarsAreLocked;
    static VYRString IconSize;
    /// "settings" keeps the editors' histories in DialogEditStack; anything else keeps them in memory.
    static VYRString EditStack;
    /// Null when not open.
    static inline VYRSettingRepository* DialogPosition;
    static inline VYRSettingRepository* DialogEditStack;

private:
    friend class DragLoop;

    enum class Ending { No, Requested, HandedToHost };
    enum class Busy { No, WatchShown, RefreshWanted };

    void attachTo(Widget shell);
    void openDisplay();
    void closeDisplay();
    void InitialisationsDiverses();
    void InitVisual();
    void InitPixmapBackground();
    void InitActions();
    void InitLook();
    // Each cursor is made when first needed: reading the cursor theme is a good part of the start of a small program.
    void makeWatchCursor();
    Cursor noEntry();
    Cursor question();
    void loadLookResources();

    static void StartWP(VYRCommand*, int, void* data);
    static void OnIdleWP(VYRCommand*, int, void* data);
    static Boolean EndWP(XtPointer data);
    void Start();
    void End();
    void shutDown();
    static void saveSettings();
    void wakeMainLoop();
    void updateWindows(unsigned long flags);
    void manageQueuedDialogs();
    void endBusyState();
    void dispatchPendingInput();

    void ContextHelpTimeOut();
    void startDragInActiveMDIChild();
    void DragMainLoop();

    VYRInteractiveApplication* envelope;
    /// Idle work is subscribed under this command.
    VYRCommand* idleCommand;
    bool embedded = false;
    bool idleSubscribed = false;
    Ending endingState = Ending::No;
    bool endFlag = false;
    /// An idle step inside a local loop could not do everything.
    bool workLeftOver = false;
    XtWorkProcId endWork = 0;
    Busy busyState = Busy::No;

    std::vector<l_VYRDialog*> windowList;
    l_VYRDlgList zombieQueue;
    std::vector<l_VYRDialog*> destroyQueue;
    std::vector<l_VYRDialog*> manageQueue;
    // Who is in the first two queues, or on the way from one to its fate: thousands of letters can be.
    std::unordered_set<l_VYRDialog*> awaitingZombifying;
    std::unordered_set<l_VYRDialog*> awaitingDeletion;

    int argc = -1;
    char** argv = nullptr;
    char** envp = nullptr;
    VYRListValVYRUnicodeString argumentList;
    VYRCallbackManager callbackManager;
    std::unique_ptr<VYRDlgSession> session;
    /// Outlives the pointer Static, for the end may come while one of its notifications is being delivered.
    std::unique_ptr<l_VYRDlgStatic> sharedBlock;

    XtAppContext appContext = nullptr;
    Display* display = nullptr;
    x11::WidgetRef topLevel;
    /// The top-level shell, unless it is a host's.
    Widget ownShell = nullptr;
    std::unique_ptr<VYREventLoop> idleLoop;
    XVisualInfo mainVisualInfo{};
    XVisualInfo linearVisualInfo{};
    Colormap colormap = None;
    Pixel backgroundPixel = 0;
    Pixel selectPixel = 0;
    // The cursors last as long as the connection. Out of the busy state a shell shows no cursor of its own, so there is
    // no normal one to make.
    Cursor watchCursor = None;
    Cursor noEntryCursor = None;
    Cursor questionCursor = None;

    VYRString applicationLogo;
    VYRString applicationBackground;
    VYRString toolBarVerticalBackground;
    VYRString toolBarHorizontalBackground;
    VYRString toolBarRightBottomCorner;
    VYRString dialogBoxBottom;
    unsigned char earlyRemoveBusyCursorMode = 0;
    VYRUnicodeString currentLongHelpId;
    VYRListValVYRUnicodeString easyWarningHistory;

    bool dragAvailable = false;
    DragState dragState = NoDrag;
    l_VYRDialog* dragSource = nullptr;
    l_VYRDialog* currentDropDialog = nullptr;
    IDataObject* dragDataObject = nullptr;
    int dragX = 0;
    int dragY = 0;
    unsigned int dragKeyState = 0;
    unsigned int allowedEffects = 0;
    tagDROPEFFECT dropEffect{};
};

/// The application's letter; null when the program has none.
inline l_VYRInteractiveApplication* theApplication()
{
    return l_VYRInteractiveApplication::The_l_VYRInteractiveApplication;
}

/// The key translator: Motif's, but the keypad's Enter key activates as Return does.
void DialogKeyProc(Display* display, KeyCode keycode, Modifiers modifiers, Modifiers* examined, KeySym* keysym);
