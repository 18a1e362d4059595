#pragma once
#pragma GCC visibility push(default)

#include "VYRDlgControl.h"
#include "VYRSockets.h"

// The browser to start unless VYR_BROWSER names a program. The first is the default, and wins over the others.
inline constexpr unsigned long VYRDlgSmartNetscape = 0x20000;
inline constexpr unsigned long VYRDlgSmartMozilla = 0x40000;
inline constexpr unsigned long VYRDlgSmartIE = 0x80000;

/// Drives a web browser in a process of its own, which ends with the control. Nothing shows in the dialog, and the
/// browser's first window is hidden: pages are seen in the new windows that Show and ShowModal open.
///
/// Operations answer a negative number on failure. Once the browser has been found dead, all fail until the next Run.
class VYRDlgSmart : public VYRDlgControl {
    VYR_DECLARE_CLASS;

    /// The browser's requests are taken on that port of the loopback interface, or for 0 on any free one.
    VYRDlgSmart(VYRDialog* father, const VYRString& name, unsigned long style = 0, unsigned short port = 0);

    /// Starts the browser and waits for its window, which takes the size given to the control, if any.
    VYRDlgResult Run(const VYRUnicodeString& url, const VYRString& = "");
    VYRDlgResult Kill();
    /// Also sends the dead notification when it finds the browser gone, or never started.
    unsigned char IsRunning();

    /// The page for the next Show or ShowModal. An empty URL is refused.
    VYRDlgResult SetUrl(const VYRUnicodeString& url, const VYRString& = "");

    /// A browser that is not running is only started. The position counts when both numbers are positive.
    VYRDlgResult Show(unsigned char newWindow, int x = -1, int y = -1);
    /// The same as Show(0).
    VYRDlgResult Show(const VYRUnicodeString&, const VYRUnicodeString&);

    /// Like Show, but the application's windows take no input, and the call does not return, until StopModal, the new
    /// window's closing or the browser's death. The texts show only in the message box of the debug variant.
    VYRDlgResult ShowModal(const VYRUnicodeString& message, const VYRUnicodeString& title,
                           const VYRUnicodeString& button = "Interrupt", unsigned char newWindow = 0, int x = -1,
                           int y = -1);
    VYRDlgResult StopModal();

    VYRDlgResult SetCallback(VYRSysRequestCallback callback, void* data);
    VYRDlgResult ResetCallback(VYRSysRequestCallback callback, void* = nullptr);

    /// The X window of the browser's first window.
    int GetWindowId() const;
    unsigned int GetPort() const;

    /// The browser has died, or its modal window was closed. One death may be reported more than once.
    VYRNotification* GetSmartBrowserIsDeadNotification() const;
};

#pragma GCC visibility pop
