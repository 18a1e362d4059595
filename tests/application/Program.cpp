#include "application/Program.h"

#include "rig/Complaints.h"

void Program::start(std::vector<const char*> commandLine)
{
    if (!desktop)
        desktop.emplace(desktopOptions);
    arguments = std::move(commandLine);
    // Never deleted: that would end the process.
    application = new CountingApplication;
    letter = application->GetLetterObject();
    application->BuildApplicationEnvironment(arguments.size(), const_cast<char**>(arguments.data()), environ);
    rig::failOnComplaints();
    loop.emplace(letter->GetDisplay(), [this] { application->RunApplication(); });
    rig::settle();
}

void Program::TearDown()
{
    if (loop && !loop->hasEnded()) {
        application->Destroy();
        EXPECT_TRUE(rig::eventually([this] { return loop->hasEnded(); }));
    }
    loop.reset();
    rig::closeObserver();
}

VYRDlgDialog& Program::showDialog(const char* name, unsigned long style)
{
    auto& dialog = *new VYRDlgDialog(application, name, VYRDlgOKCancelButtons | style);
    dialog.SetRectPosition(100, std::exchange(nextTop, nextTop + 200));
    dialog.SetVisibility(VYRDlgShow);
    rig::settle();
    return dialog;
}

void Program::onOK(VYRDlgDialog& dialog, std::function<void()> action)
{
    application->AddAnalyseNotificationCB(&dialog, dialog.GetDiaOKNotification(),
                                          [action](VYRCommand*, VYRNotification*) { action(); });
}

Widget Program::showPlain(WidgetClass widgetClass, const char* name)
{
    const Widget shell = XtCreatePopupShell("window", topLevelShellWidgetClass, letter->GetWidget(), nullptr, 0);
    x11::set(shell, XmNx, 600, XmNy, std::exchange(nextTop, nextTop + 200));
    const Widget widget = x11::create(widgetClass, shell, name, XmNwidth, 200, XmNheight, 40);
    XtManageChild(widget);
    XtPopup(shell, XtGrabNone);
    rig::settle();
    return widget;
}

std::vector<std::string> Probe::takeNotes(const std::string& operation)
{
    auto taken = std::exchange(notes, {});
    std::erase_if(taken, [&](const std::string& entry) { return !entry.ends_with(operation); });
    return taken;
}
