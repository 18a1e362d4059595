#pragma once

#include "VYRDlgWindow.h"
#include "core/l_VYRDialog.h"
#include "x11/Bindings.h"
#include "x11/WidgetRef.h"
#include "x11/Withdrawal.h"

#include <functional>
#include <optional>

class MDIHost;
class PowerInputBar;
class VYRDlgDialog;
namespace x11 {
class Args;
}

/// The base of the top-level windows: what they have to do with the window manager, and with each other when one is
/// modal. It owns the layout manager.
///
/// `rect` is the geometry of the shell on the screen, inside the window manager's frame. A subclass makes its widgets
/// in BuildWindow, and then calls AddWMCallbacks, installPopupCallback and InstallMoveWindowHandler.
class l_VYRDlgWindow : public l_VYRDialog {
public:
    l_VYRDlgWindow(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long style);
    ~l_VYRDlgWindow() override;

    bool IsAKindOf(unsigned long code) const override { return code == Kind::Window || l_VYRDialog::IsAKindOf(code); }
    void Destroy(unsigned char really) override;
    /// Showing a window that is shown raises it.
    void SetVisibility(unsigned long visibility) override;
    void update(unsigned long flags) override;
    void manage() override;
    void unmanage() override;

    // ---- Sizing, which is up to the subclasses

    /// Follows a change of the contents.
    virtual void ReLayout() {}
    /// Follows a change of the shell's size, and the first pop-up.
    virtual void Resize() {}
    virtual void FirstSize() {}
    virtual void UserResize(int /*height*/, int /*width*/) {}
    virtual void ObjectResize() {}

    // ---- The window manager

    /// The user asks to close the window.
    virtual void close();
    void Maximize();
    void Minimize();
    void Restore();
    int IsMaximized() const { return maximized; }
    int IsMinimized() const { return minimized; }
    void SetFullScreen(int on);
    int GetFullScreen() const { return fullScreen; }
    void GetMaximumSize(int* height, int* width) const;
    BSize screenSize() const;
    static l_VYRDlgWindow* GetFullScreenWindowRoot() { return sFullScreenWindowRoot; }

    // ---- Modality

    /// Counts the window as modal (1) just before its widget is managed, and no longer (0) just before it is unmanaged
    /// or when it has none. A window is never counted twice.
    void ModalManagement(Widget target, int on);
    /// Whether a modal window has appeared since this one did.
    bool AdviseRefused() override;

    // ---- What belongs to the window. The setters answer the previous letter; a letter that dies is forgotten.

    l_VYRDialog* SetMenuBar(l_VYRDialog* bar);
    l_VYRDialog* GetMenuBar() const { return menuBar; }
    /// Runs what the menu bar's update does to its widget and its entries.
    virtual void changeMenuBarWidget(const std::function<void()>& change) { change(); }
    PowerInputBar* SetStatusBar(PowerInputBar* bar);
    PowerInputBar* GetStatusBar() const { return statusBar; }
    /// Closes the one drop-down that is open in the process, and notes that this combo's is open now.
    static l_VYRDialog* SetOpenCombo(l_VYRDialog* combo);
    void CloseOpenCombo() override { SetOpenCombo(nullptr); }
    void forgetFocusChild(l_VYRDialog* letter) override;
    void forgetPowerInputField(l_VYRDialog* field) override;

    // ---- Focus and help

    l_VYRDialog* GetFirstEditable() override;
    /// Focuses the focus child, or else the first editable field.
    void setKeyboardFocus() override;
    void QueryHelpOnContext();

    // ---- What windows tell or ask the document window above them

    /// This window itself for a document; null when there is none.
    l_VYRDlgWindow* documentWindow() const { return static_cast<l_VYRDlgWindow*>(GetDocumentWindow()); }
    virtual MDIHost* GetMDIClient() const { return nullptr; }
    virtual void MDIMaximize(VYRDlgDialog*) {}
    virtual void MDIMinimize(VYRDlgDialog*) {}
    virtual void MDIRestore(VYRDlgDialog*) {}
    virtual void RestoreMenuBar() {}
    virtual void SetHybridActiveWindow(VYRDlgWindow*) {}
    /// The caller releases the answer.
    virtual VYRDlgWindow* GetHybridActiveWindow() { return nullptr; }
    virtual void fullScreenChanged(int /*on*/) {}
    /// For a document's GetBaseWidget: the area against whose right edge VYRDlgAtRightEdge windows are placed.
    static constexpr int documentClientArea = 7;

    /// How far a decorated window lies inside its frame; -1 until one has been on the screen.
    static int _deco_width, _deco_height;
    static int AModalWindowIsDisplayed;
    static l_VYRDialog* OpenCombo;
    /// For programs to set. It is cleared when that window dies.
    static l_VYRDlgWindow* sFullScreenWindowRoot;

protected:
    static constexpr Dirty::Bits MenuBarDirty = 0x400000;
    static constexpr Dirty::Bits FullScreenDirty = 0x1000000;

    /// 0 without a status bar that is shown.
    int statusHeight() const;
    /// Null before the window is built.
    Widget shell() const;
    /// Whether the shell's window is another program's, whose place and size are up to that program.
    virtual bool isEmbedded() const { return false; }
    /// What every Motif dialog is made with: our visual and colours, and no closing by itself.
    static x11::Args dialogResources();
    void AddWMCallbacks();
    /// The first pop-up sizes the window. From then on it reports showing, hiding and resizes of `clientArea`.
    void installPopupCallback();
    /// Follows the position and state of a widget, by default the main one.
    void InstallMoveWindowHandler(Widget target);
    /// The shell is about to be mapped, for the first time or again.
    virtual void shellPoppedUp();
    void resizeCB();
    /// Calls setKeyboardFocus once the pending events are handled, except during a replay.
    void scheduleKeyboardFocus();
    /// The focus child, if it has widgets in this window.
    l_VYRDialog* builtFocusChild() const;
    bool isCapturing() const;
    bool isReplaying() const;
    static void updateCursor();

    // The three steps of a blocking display, across which the caller holds a KeepAlive. The last is always due.

    /// Puts the window on the screen as a modal one; false when it cannot be built. Input that was already queued is
    /// dispatched here, and is no answer.
    bool beginBlockingDisplay();
    /// Also returns when the window is hidden or destroyed.
    void blockUntil(const std::function<bool()>& answered);
    void endBlockingDisplay();

    /// Puts the shell at the position in `rect`, or notes it for the next pop-up.
    void applyWindowPosition();
    /// Where the user last left a window of this name.
    std::optional<DPOS> rememberedPosition() const;

    /// The widget whose resize callback reports the user's resizes.
    x11::WidgetRef clientArea;
    l_VYRDialog* focusChild = nullptr;
    bool firstSizingPending = true;
    /// Maximize was called before the window was built.
    bool maximizePending = false;
    /// Set while the window resizes itself.
    bool resizeGuard = false;

private:
    /// Unmapped: taken off the screen by the window manager while popped up.
    enum class ShellState { Down, AwaitingMap, Mapped, Unmapped };

    void updateDisplayedList();
    void applyWindowVisibility();
    void applyMenuBar();
    void spreadSensitivity();
    void makeModalForBlocking();
    void popupCB();
    static Boolean setKeyboardFocusWP(XtPointer window);

    void applyFullScreen();
    void alignWithRightEdge();
    DPOS frameOffset() const;
    DRECT maximizedRect() const;
    DRECT shellRect() const;
    void moveShell(DPOS target);
    void configureShell(const DRECT& target);

    void shellPoppedDown();
    void MoveWindow(Widget source, XEvent* event);
    void shellMapped();
    /// Answers where the shell is on the screen, which it asks the server on the way.
    DPOS measureDecoration();
    void settleAt(DPOS target);
    bool awaitsMap() const;
    bool takeOwnUnmap();
    void shellUnmapped(bool own);
    void shellConfigured(const XConfigureEvent& event);
    /// For the frame of an MDI child, which has no window manager.
    void frameChanged(Widget frame, const XEvent& event);
    void reportMinimized();
    // Both answer false when a callback has destroyed the window.
    bool reportRestored();
    bool trackMaximization(const DRECT& actual);
    void trackPosition(DPOS actual, bool byWindowManager);
    void rememberPosition() const;

    l_VYRDialog* menuBar = nullptr;
    l_VYRDialog* previousMenuBar = nullptr;
    PowerInputBar* statusBar = nullptr;
    bool countedAsModal = false;
    x11::Bindings::Id firstPopup = 0;

    bool minimized = false;
    bool maximized = false;
    /// What was asked for, and what the last update made of it.
    bool fullScreen = false;
    bool coversScreen = false;
    /// The geometry to return to after being maximised or full screen.
    DRECT savedRect;

    ShellState shellState = ShellState::Down;
    /// The unmaps that the shell's pop-downs have asked for and that have not come yet.
    int ownUnmapsToCome = 0;
    /// For a window that is a shell of its own.
    std::optional<x11::Withdrawal> withdrawal;
    /// Where the shell has to be once it is mapped: only then is the size of its frame known.
    std::optional<DPOS> wantedPosition;
    std::optional<DPOS> measuredFrameOffset;
    /// Events older than the window's own last request describe a geometry that no longer holds.
    unsigned long lastPlacementRequest = 0;
};

/// The displayed windows, as l_VYRDlgWindow pointers, in the order in which they appeared.
extern l_VYRDlgList l_VYRDlgWindowDisplayed_List;
/// Set whenever a window pops up, so that a repeating button can tell that it has lost the pointer.
extern int NewWindowOnScreen;
