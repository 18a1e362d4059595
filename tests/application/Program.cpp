#include "application/Program.h"

void Program::start()
{
    makeApplication = [this] { return program = new CountingApplication; };
    letter = application().GetLetterObject();
    rig::settle();
}

VYRDlgDialog& Program::showDialog(const char* name, unsigned long style)
{
    auto& box = *new VYRDlgDialog(program, name, VYRDlgOKCancelButtons | style);
    box.SetRectPosition(std::exchange(nextLeft, nextLeft + 260), 60);
    box.SetVisibility(VYRDlgShow);
    rig::settle();
    return box;
}

void Program::onOK(VYRDlgDialog& box, std::function<void()> action)
{
    program->AddAnalyseNotificationCB(&box, box.GetDiaOKNotification(),
                                      [action](VYRCommand*, VYRNotification*) { action(); });
}

Widget Program::showPlain(WidgetClass widgetClass)
{
    const Widget shell = XtCreatePopupShell("window", topLevelShellWidgetClass, letter->GetWidget(), nullptr, 0);
    x11::set(shell, XmNx, std::exchange(nextLeft, nextLeft + 260), XmNy, 60);
    const Widget widget = x11::create(widgetClass, shell, "plain", XmNwidth, 200, XmNheight, 40);
    XtManageChild(widget);
    XtPopup(shell, XtGrabNone);
    rig::settle();
    return widget;
}

std::vector<std::string> PlainLetter::takeNotes(const std::string& operation)
{
    auto taken = std::exchange(notes, {});
    std::erase_if(taken, [&](const std::string& entry) { return !entry.ends_with(operation); });
    return taken;
}
