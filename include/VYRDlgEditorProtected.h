#pragma once
#pragma GCC visibility push(default)

class VYRDlgEditor;

/// The editor may be null.
class VYRDlgEditorProtected {
public:
    /// Return then commits a multi-line editor, and Shift+Return starts a new line.
    static void SetShiftEnterActive(VYRDlgEditor* editor, unsigned char on);
    /// The arrows and the other navigation keys then confirm the editor's dialog box and go to the active viewer.
    static void SetQuickEditMode(VYRDlgEditor* editor, unsigned char on);
};

#pragma GCC visibility pop
