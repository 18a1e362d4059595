/*
 * Declares a control that displays a page in a browser driven through a runner object it owns. The
 * plain Show passes through showUrl with the modal flag off, while the window id and port are
 * answered as 0 when there is no runner. The runner pointer therefore doubles as the sign that
 * there is a browser to ask, and has to be tested before each use.
 */
#pragma once

#include "VYRSysRunBrwsr.h"
#include "VYRSysWeakRef.h"
#include "controls/l_VYRDlgControl.h"
#include "x11/Timer.h"

class VYRDlgNotify;

class l_VYRDlgSmart : public l_VYRDlgControl {
public:
    l_VYRDlgSmart(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long style);

    // Accepts its own kind first, then whatever the base class accepts, so code that looks for a
    // general control finds this one too.
    bool IsAKindOf(unsigned long code) const override
    {
        return code == Kind::Smart || l_VYRDlgControl::IsAKindOf(code);
    }
    void Build() override;
    void Destroy(unsigned char really) override;

    /// Makes the runner; the envelope's constructor ends with it.
    void listenOn(unsigned short wantedPort);

    VYRDlgResult Run(const VYRUnicodeString& page);
    VYRDlgResult Kill();
    bool IsRunning();
    VYRDlgResult SetUrl(const VYRUnicodeString& page);
    // newWindow narrows from a byte to bool on the way, so 1 and 2 mean the same to showUrl.
    VYRDlgResult Show(unsigned char newWindow, int x, int y) { return showUrl(false, newWindow, x, y); }
    VYRDlgResult ShowModal(const VYRUnicodeString& message, const VYRUnicodeString& boxTitle,
                           const VYRUnicodeString& button, unsigned char newWindow, int x, int y);
    VYRDlgResult StopModal();
    VYRDlgResult SetCallback(VYRSysRequestCallback callback, void* data);
    VYRDlgResult ResetCallback(VYRSysRequestCallback callback);
    int GetWindowId() const { return runner ? runner->GetWindowId() : 0; }
    // The port is a static member of the runner class, not a value of this runner; the test only
    // decides whether it is reported.
    unsigned int GetPort() const { return runner ? VYRSysRunBrwsr::S_ThePort : 0; }

private:
    VYRDlgResult showUrl(bool modal, bool newWindow, int x, int y);
    void takeBrowserSize();
    void displayBlocked();
    void displayMessageBox(const VYRUnicodeString& message, const VYRUnicodeString& boxTitle,
                           const VYRUnicodeString& button);

    void watchBrowser();
    void BrwsrTimeOut();
    void reportDeath(const char* line);

    void unmapMainBrwsrWindow();
    void setSensitivityMainWindow(bool sensitive);
    void setTransient(Window window);
    Window getMainWindow() const;
    Widget getTopLevelShell() const;

    /// RI449101 is set: the browser's first window stays, and a message box stands for the modal display.
    const bool debugging;
    const VYRString browserName;
    unsigned short port = 0;
    VYRUnicodeString url;
    BSize browserSize;

    /// Null from the browser's death to the next Run.
    std::unique_ptr<VYRSysRunBrwsr> runner;
    VYRSysRequestCallback requestCallback = nullptr;
    void* requestData = nullptr;
    Window browserWindow = None, modalBrowserWindow = None;
    x11::Timer liveness;

    bool modalEnd = true;
    VYRWeak<VYRDlgNotify> messageBox;
};
