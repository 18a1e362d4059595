#pragma once
#pragma GCC visibility push(default)

#include "VYRDlgDialog.h"

// The kind of message. Anything but exactly one of them gives information.
inline constexpr unsigned long VYRDlgNfyQuestion = 0x2000000;
inline constexpr unsigned long VYRDlgNfyInformation = 0x4000000;
inline constexpr unsigned long VYRDlgNfyWarning = 0x8000000;
inline constexpr unsigned long VYRDlgNfyError = 0x10000000;

// The sets of buttons. Several of them give VYRDlgNfyOK.
inline constexpr unsigned long VYRDlgNfyAbortRetryIgnore = 0x80000;
inline constexpr unsigned long VYRDlgNfyOK = 0x100000;
inline constexpr unsigned long VYRDlgNfyOKCancel = 0x200000;
inline constexpr unsigned long VYRDlgNfyRetryCancel = 0x400000;
inline constexpr unsigned long VYRDlgNfyYesNo = 0x800000;
inline constexpr unsigned long VYRDlgNfyYesNoCancel = 0x1000000;

/// DisplayBlocked shows no box, but hands the message to the application as an easy warning.
inline constexpr unsigned long VYRDlgNfyEasyWarning = 0x4000;

/// A message box. It starts hidden; when it is shown with SetVisibility, a button only sends its notification.
///
/// A style that names no set of buttons gives a plain box: OK, Cancel if it is a question, and Help with
/// VYRDlgHelpButton. Closing the window stands for the last button of a set, and for OK in a plain box.
class VYRDlgNotify : public VYRDlgWindow {
    VYR_DECLARE_CLASS;

public:
    /// What DisplayBlocked answers. The Help button of a plain box answers 3 too.
    enum Answer { NoAnswer, OK, Cancel, Yes, No, Retry, Abort, Ignore };

    VYRDlgNotify(VYRDialog* parent, const VYRString& name, unsigned long style = 0);
    VYRDlgNotify(VYRInteractiveApplication* application, const VYRString& name, unsigned long style = 0);

    /// Lines wider than half the screen are broken. A catalog's "Text" wins, also over the message of DisplayBlocked.
    void SetText(const VYRUnicodeString& text);
    VYRUnicodeString GetText();

    // The labels of a plain box. Once a catalog supplies one ("BOK", "BCancel" or "BHelp"), all setters are ignored.

    void SetOKTitle(const VYRUnicodeString& title);
    void SetCANCELTitle(const VYRUnicodeString& title);
    void SetHELPTitle(const VYRUnicodeString& title);
    VYRUnicodeString GetOKTitle();
    VYRUnicodeString GetCANCELTitle();
    VYRUnicodeString GetHELPTitle();

    /// Shows the box as modal until the user answers; no button sends its notification. Gives NoAnswer when the box
    /// cannot be shown, or is hidden or deleted meanwhile.
    ///
    /// Gives OK at once, whatever the buttons, for an easy warning. A warning or an error becomes one while another
    /// display blocks.
    int DisplayBlocked(const VYRUnicodeString& message, const VYRUnicodeString& title);

    /// Sent by a plain box.
    VYRNotification* GetDiaOKNotification() const;
    VYRNotification* GetDiaCANCELNotification() const;
    VYRNotification* GetDiaHELPNotification() const;

    /// Sent by a set of buttons.
    VYRNotification* GetNfyAbortNotification() const;
    VYRNotification* GetNfyRetryNotification() const;
    VYRNotification* GetNfyIgnoreNotification() const;
    VYRNotification* GetNfyOKNotification() const;
    VYRNotification* GetNfyCancelNotification() const;
    VYRNotification* GetNfyYesNotification() const;
    VYRNotification* GetNfyNoNotification() const;
};

#pragma GCC visibility pop
