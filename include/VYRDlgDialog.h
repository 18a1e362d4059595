#pragma once
#pragma GCC visibility push(default)

#include "VYRDlgWindow.h"

class VYRDlgBarMenu;
class VYRDlgContextualMenu;
class VYRInteractiveApplication;

// The standard buttons. A style that names none gives OK, Cancel and Help.
inline constexpr unsigned long VYRDlgOKButton = 0x400;
inline constexpr unsigned long VYRDlgCancelButton = 0x800;
inline constexpr unsigned long VYRDlgHelpButton = 0x1000;
inline constexpr unsigned long VYRDlgApplyButton = 0x2000;
inline constexpr unsigned long VYRDlgPreviewButton = 0x10000;
/// Names the button for SetDefaultButton. As a style it is ignored: only a set brings a Close button.
inline constexpr unsigned long VYRDlgCloseButton = 0x800000;
inline constexpr unsigned long VYRDlgNoButtons = 0x4000;

// Sets of buttons, to which only VYRDlgHelpButton can be added. Of several, the first one here wins.
inline constexpr unsigned long VYRDlgOKCancelButtons = 0x2000000;
inline constexpr unsigned long VYRDlgOKCancelPreviewButtons = 0x4000000;
inline constexpr unsigned long VYRDlgOKApplyCloseButtons = 0x8000000;
inline constexpr unsigned long VYRDlgCloseButtonOnly = 0x10000000;

/// Finish, Previous, Next and Cancel. This is also the VYRDlgNoCatalogResources bit: a wizard reads no catalog.
inline constexpr unsigned long VYRDlgWizard = 0x80000000;

inline constexpr unsigned long VYRDlgNoTitleBar = 0x8000;
inline constexpr unsigned long VYRDlgNoTitleNoBorder = 0x100000;
/// Has no effect: the window manager decides what a title bar holds.
inline constexpr unsigned long VYRDlgTitleBarHelpButton = 0x1000000;
inline constexpr unsigned long VYRDlgNotResizable = 0x40000;
/// The dialog grows around children that are attached after it was shown.
inline constexpr unsigned long VYRDlgAutoResize = 0x400000;
/// The dialog opens at the pointer instead of where it was left.
inline constexpr unsigned long VYRDlgCreateOnPointer = 0x200000;
/// The same as KeepRatio(1), for a dialog made under the application.
inline constexpr unsigned long VYRDlgKeepRatio = 0x40000000;

/// A dialog box: a work area for controls above a row of standard buttons.
///
/// It starts hidden, takes the size of its contents, and opens where the user last left a dialog of its name, unless
/// the program has placed it. A button only sends its notification: hiding the dialog is up to the program.
///
/// A name that ends in "_WithResetButton" loses that ending and gives a Reset button. Reset comes first in the row,
/// sends the APPLY notification, and is the button that SetOKSensitivity greys.
class VYRDlgDialog : public VYRDlgWindow {
    VYR_DECLARE_CLASS;

public:
    VYRDlgDialog(VYRInteractiveApplication* application, const VYRString& name, unsigned long style = 0);
    VYRDlgDialog(VYRDialog* parent, const VYRString& name, unsigned long style = 0);
    /// Notifications climb to `father` instead of `parent`.
    VYRDlgDialog(VYRDialog* parent, VYRCommand* father, const VYRString& name, unsigned long style = 0);

    // Labels of the buttons. Once a catalog supplies one ("BOK", "BApply", "BReset", "BCancel", "BPreview", "BClose" or
    // "BHelp"), all setters are ignored. So are those of OK, Apply and Preview in a wizard, and those of Finish, Next
    // and Previous, which take their places, elsewhere.

    void SetOKTitle(const VYRUnicodeString& title);
    void SetAPPLYTitle(const VYRUnicodeString& title);
    void SetCANCELTitle(const VYRUnicodeString& title);
    void SetPREVIEWTitle(const VYRUnicodeString& title);
    void SetHELPTitle(const VYRUnicodeString& title);
    void SetPREVIOUSTitle(const VYRUnicodeString& title);
    void SetNEXTTitle(const VYRUnicodeString& title);
    void SetFINISHTitle(const VYRUnicodeString& title);

    VYRUnicodeString GetOKTitle();
    VYRUnicodeString GetAPPLYTitle();
    VYRUnicodeString GetCANCELTitle();
    VYRUnicodeString GetPREVIEWTitle();
    /// There is no setter: the Close label comes from the resources only.
    VYRUnicodeString GetCLOSETitle();
    VYRUnicodeString GetHELPTitle();
    VYRUnicodeString GetPREVIOUSTitle();
    VYRUnicodeString GetNEXTTitle();
    VYRUnicodeString GetFINISHTitle();

    // VYRDlgEnable or VYRDlgDisable. A button of the other mode, wizard or not, ignores the setter and is disabled.

    void SetOKSensitivity(unsigned long sensitivity);
    void SetAPPLYSensitivity(unsigned long sensitivity);
    void SetCANCELSensitivity(unsigned long sensitivity);
    void SetPREVIEWSensitivity(unsigned long sensitivity);
    void SetCLOSESensitivity(unsigned long sensitivity);
    void SetHELPSensitivity(unsigned long sensitivity);
    void SetPREVIOUSSensitivity(unsigned long sensitivity);
    void SetNEXTSensitivity(unsigned long sensitivity);
    void SetFINISHSensitivity(unsigned long sensitivity);

    unsigned long GetOKSensitivity() const;
    unsigned long GetAPPLYSensitivity() const;
    unsigned long GetCANCELSensitivity() const;
    unsigned long GetPREVIEWSensitivity() const;
    unsigned long GetCLOSESensitivity() const;
    unsigned long GetHELPSensitivity() const;
    unsigned long GetPREVIOUSSensitivity() const;
    unsigned long GetNEXTSensitivity() const;
    unsigned long GetFINISHSensitivity() const;

    /// The button that Return presses: one button's style bit, at first VYRDlgOKButton, or 0 for none. Any other
    /// value is ignored.
    void SetDefaultButton(int button);
    int GetDefaultButton() const;

    /// Gives a descendant the keyboard focus, now and whenever the dialog is shown.
    void SetFocusOn(VYRDialog* child);
    /// The object that has the keyboard focus, in whichever window of the application; null when there is none.
    VYRDialog* GetFocus() const;

    /// Null when there is none.
    VYRDlgBarMenu* GetMenuBar() const;
    /// A dialog that has none when it is first shown gets an empty one, named "defaultCtx".
    VYRDlgContextualMenu* GetContextualMenu() const;

    /// Keeps another MDI child above this one when this one is activated. Both must be MDI children.
    void AddChildForDisplayPriority(VYRDlgDialog* child);
    void RemoveChildForDisplayPriority(VYRDlgDialog* child);

    /// Kept for the program; the layout does not use them. A negative ratio is ignored.
    void SetRatioSize(float ratio);
    float GetRatioSize() const;
    void KeepRatio(int keep);

    // The power input is the command line in the status bar of the document window above. Without one these do nothing.

    void TakePowerInputFocus();
    void ReleasePowerInputFocus();
    /// Collects the fields anew and shows their values.
    void UpdatePowerInput();
    /// Splits the command line into at most `count` texts, and answers how many it holds.
    int ParsePowerInputText(VYRUnicodeString* fields, int count);

    /// The titles and the values of the fields, joined. Override them to show something else.
    virtual const VYRUnicodeString& BuildPowerInputLabel();
    virtual const VYRUnicodeString& BuildPowerInputText();
    /// Hooks for subclasses. The last two bracket the changes to the fields when the user validates the line.
    virtual void DecodePowerInputText(const VYRUnicodeString&) {}
    virtual void PowerInputBeginTransaction() {}
    virtual void PowerInputEndTransaction() {}

    VYRNotification* GetDiaOKNotification() const;
    VYRNotification* GetDiaAPPLYNotification() const;
    VYRNotification* GetDiaCANCELNotification() const;
    VYRNotification* GetDiaPREVIEWNotification() const;
    VYRNotification* GetDiaCLOSENotification() const;
    /// Not sent while the application's automatic contextual help is on.
    VYRNotification* GetDiaHELPNotification() const;
    VYRNotification* GetDiaPREVIOUSNotification() const;
    VYRNotification* GetDiaNEXTNotification() const;
    VYRNotification* GetDiaFINISHNotification() const;

    /// What the user does with the frame of an MDI child.
    VYRNotification* GetMDIActivateNotification() const;
    VYRNotification* GetMDIRestoreNotification() const;
    VYRNotification* GetMDIMinimizeNotification() const;
    VYRNotification* GetMDIMaximizeNotification() const;
    VYRNotification* GetMDICloseNotification() const;
    VYRNotification* GetMDINextNotification() const;
    VYRNotification* GetMDIPreviousNotification() const;
};

#pragma GCC visibility pop
