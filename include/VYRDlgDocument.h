#pragma once
#pragma GCC visibility push(default)

#include "VYRDlgWindow.h"

class VYRDlgBarMenu;
class VYRDlgContextualMenu;
class VYRDlgDialog;
class VYRDlgStatusBar;
class VYRInteractiveApplication;

// For MDITile; the second also for MDICascade.
inline constexpr int VYRDlgMDITileInColumns = 1;
inline constexpr int VYRDlgMDISkipMinimized = 4;

/// The main window of an application: a menu bar, tool bars on four sides, a status bar, and in the middle either its
/// own controls or, with VYRDlgMDIDocument, the frames of its child dialogs. It is hidden at first.
class VYRDlgDocument : public VYRDlgWindow {
    VYR_DECLARE_CLASS;

    VYRDlgDocument(VYRInteractiveApplication* application, const VYRString& name, unsigned long style = 0);

    // Null when there is none.
    VYRDlgBarMenu* GetMenuBar() const;
    VYRDlgStatusBar* GetStatusBar() const;
    VYRDlgContextualMenu* GetContextualMenu() const;

    /// Only stores the flag: drops are delivered whatever it holds.
    void AcceptFileDrop(unsigned char accept);

    /// The operations below do nothing unless this answers non-zero. A child's buttons, menu and keys only send its MDI
    /// notifications, which the application answers with these operations.
    int IsMDI() const;
    void MDIActivate(VYRDlgDialog* child);
    VYRDlgDialog* MDIGetActive() const;
    /// A child that has not been shown yet takes the state when it is. MDIRestore acts at the next update.
    void MDIMaximize(VYRDlgDialog* child);
    void MDIMinimize(VYRDlgDialog* child);
    void MDIRestore(VYRDlgDialog* child);
    void MDINext();
    void MDIPrevious();
    /// Restores the minimised children itself. More than 120 children are left as they are.
    void MDITile(int mode);
    /// Sends each minimised child the restore request.
    void MDICascade(int mode);
    /// Has no effect: minimised children arrange themselves.
    void MDIIconArrange();

    /// For registering a callback. That receives a new VYRDlgDroppedFileNotification for each file.
    VYRNotification* GetDroppedFileNotification() const;
    /// The logo in the bottom dock bar was clicked.
    VYRNotification* GetKWLogoNotification() const;
    VYRNotification* GetEscapeNotification() const;
    VYRNotification* GetSessionNotification() const;
};

/// Only stores the flag: the tool bars stay as they are.
void VYRDlgDocumentHideToolBars(VYRDlgDocument* document, unsigned char hide);

#pragma GCC visibility pop
