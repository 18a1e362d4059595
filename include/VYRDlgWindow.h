#pragma once
#pragma GCC visibility push(default)

#include "VYRDialog.h"
#include "VYRDlgLayoutOwner.h"

/// A document window that shows its VYRDlgMDIChild dialogs as frames inside itself.
inline constexpr unsigned long VYRDlgMDIDocument = 0x10000;
/// The dialog is a frame inside its father, without buttons or modality. Ignored unless that is an MDI document.
inline constexpr unsigned long VYRDlgMDIChild = 0x20000;
/// The window opens against the right edge of its document window.
inline constexpr unsigned long VYRDlgAtRightEdge = 0x20000000;

/// The base of the top-level windows. Their position is that of their contents on the screen, inside the window
/// manager's frame.
class VYRDlgWindow : public VYRDialog, public VYRDlgLayoutOwner {
    VYR_DECLARE_CLASS;

public:
    /// These three act at once, on a window that has been shown. Only a document window can be minimised, and only a
    /// document window remembers an earlier Maximize.
    void Maximize();
    void Minimize();
    void Restore();
    int IsMaximized() const;
    int IsMinimized() const;

    /// 1 covers the screen; any other value gives the former geometry back.
    void SetFullScreen(int on);
    /// The size of the screen, height first. Fills nothing unless both pointers are given.
    void GetMaximumSize(int* height, int* width) const;

    /// Lets the user click an object to see its long help.
    void QueryHelpOnContext();
    /// Has no effect.
    void SetImmersive(int) {}

    /// The user asks the window manager to close the window, which stays until the program hides or deletes it. Not
    /// sent behind a modal window.
    VYRNotification* GetWindCloseNotification() const;
    VYRNotification* GetWindSizeNotification() const;
    /// A window whose name contains "_DontSendNotif" does not report being dragged.
    VYRNotification* GetWindMoveNotification() const;
    VYRNotification* GetWindMaximizeNotification() const;
    VYRNotification* GetWindMinimizeNotification() const;
    VYRNotification* GetWindRestoreNotification() const;

protected:
    VYRDlgWindow(VYRDialog* parent, const VYRString& name, unsigned long style);
    /// Notifications climb to `father` instead of `parent`.
    VYRDlgWindow(VYRDialog* parent, VYRCommand* father, const VYRString& name, unsigned long style);
};

#pragma GCC visibility pop
