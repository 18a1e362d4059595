#pragma once
#pragma GCC visibility push(default)

class VYRDialog;
class VYRDlgDialog;

class VYRDlgDialogProtected {
public:
    /// Names the viewer of an MDI child, whose first Motif holder then receives the 3D mouse. The dialog does not keep
    /// the viewer alive; null detaches it.
    static void SetViewer(VYRDlgDialog* dialog, VYRDialog* viewer);
};

#pragma GCC visibility pop
