#pragma once
#pragma GCC visibility push(default)

#include "VYRDlgDialog.h"

/// A click selects or deselects one file, whose name then replaces the one given to SetFileName.
inline constexpr unsigned long VYRDlgFileSingleSelection = 0x800000;
/// The answer is a list: the highlighted files, then the typed one.
inline constexpr unsigned long VYRDlgFileMultipleSelection = 0x2000000;

/// The file selection dialog. It also takes the styles VYRDlgModal, VYRDlgHelpButton and VYRDlgApplyButton.
///
/// It starts hidden. A button only sends its notification; closing the window sends one and hides the dialog. During
/// a capture, OK in a directory outside the CAP_PATH roots ends the process with status 6.
class VYRDlgFile : public VYRDlgWindow {
    VYR_DECLARE_CLASS;

public:
    VYRDlgFile(VYRDialog* parent, const VYRString& name, unsigned long style = 0);
    VYRDlgFile(VYRInteractiveApplication* application, const VYRString& name, unsigned long style = 0);

    /// Shows the dialog as modal until the user closes it or presses a button other than Filter, which still sends its
    /// notification. Answers 1 for OK, else 0; VYRDlgFailure in stub mode.
    VYRDlgResult DisplayBlocked();

    /// An empty directory is ignored.
    void SetDirectory(const VYRUnicodeString& directory);
    /// Once the dialog has been shown, this is the directory that it lists, with a slash at its end.
    void GetDirectory(VYRUnicodeString& directory);
    /// Proposes a file in the directory that was set before.
    void SetFileName(const VYRUnicodeString& name);
    /// A pattern such as "*.txt" also replaces the extension of the proposed name.
    void SetFilterPattern(const VYRUnicodeString& pattern);
    void GetFilterPattern(VYRUnicodeString& pattern);

    /// The text of the selection field, or the first of several files: empty when there is none.
    void GetSelection(VYRUnicodeString& file);
    /// Copies at most `room` files, and answers how many there are.
    int GetSelection(VYRUnicodeString* files, int room);
    /// Always 1 without VYRDlgFileMultipleSelection.
    int GetSelectionCount() const;

    // The filters and the read-only state are kept for the program and go into records. The dialog does not show them.

    /// Makes the first filter the active one.
    void SetFilterStrings(const VYRUnicodeString* descriptions, const VYRString* patterns, int count);
    /// Copies at most `room` filters, and answers how many there are.
    int GetFilterStrings(VYRUnicodeString* descriptions, VYRString* patterns, int room) const;
    /// Counts from 0; an index out of range gives 0.
    void SetActiveFilterIndex(int index);
    int GetActiveFilterIndex() const;
    void SetReadOnlyState(int state);
    int GetReadOnlyState() const;

    // Once a catalog supplies one text ("FilterLabel", "DirectoriesLabel", "FilesLabel", "SelectionLabel", "BOK",
    // "BApply", "BFilter", "BCancel", "BHelp", "PreviewCheck", "NoPreview" or "ReadOnly"), all setters are ignored.

    void SetFilterLabel(const VYRUnicodeString& text);
    void SetDirectoriesLabel(const VYRUnicodeString& text);
    void SetFilesLabel(const VYRUnicodeString& text);
    void SetSelectionLabel(const VYRUnicodeString& text);
    void SetOKTitle(const VYRUnicodeString& text);
    void SetAPPLYTitle(const VYRUnicodeString& text);
    void SetFILTERTitle(const VYRUnicodeString& text);
    void SetCANCELTitle(const VYRUnicodeString& text);
    void SetHELPTitle(const VYRUnicodeString& text);

    VYRUnicodeString GetFilterLabel();
    VYRUnicodeString GetDirectoriesLabel();
    VYRUnicodeString GetFilesLabel();
    VYRUnicodeString GetSelectionLabel();
    VYRUnicodeString GetOKTitle();
    VYRUnicodeString GetAPPLYTitle();
    VYRUnicodeString GetFILTERTitle();
    VYRUnicodeString GetCANCELTitle();
    VYRUnicodeString GetHELPTitle();

    // Any value but VYRDlgEnable disables.

    void SetOKSensitivity(unsigned long sensitivity);
    void SetAPPLYSensitivity(unsigned long sensitivity);
    void SetFILTERSensitivity(unsigned long sensitivity);
    void SetCANCELSensitivity(unsigned long sensitivity);
    void SetHELPSensitivity(unsigned long sensitivity);

    unsigned long GetOKSensitivity() const;
    unsigned long GetAPPLYSensitivity() const;
    unsigned long GetFILTERSensitivity() const;
    unsigned long GetCANCELSensitivity() const;
    unsigned long GetHELPSensitivity() const;

    VYRNotification* GetDiaOKNotification() const;
    VYRNotification* GetDiaCANCELNotification() const;
    VYRNotification* GetDiaAPPLYNotification() const;
    /// Not sent while the application's automatic contextual help is on.
    VYRNotification* GetDiaHELPNotification() const;
    /// Never sent on this platform.
    VYRNotification* GetDlgFileSelectNotification() const;
};

#pragma GCC visibility pop
