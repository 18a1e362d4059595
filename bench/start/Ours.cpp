/*
 * Shows a toolkit dialog with one button, reports its memory at the button's first paint and ends
 * there, so RunApplication is not expected to return.
 */
#include "FirstPaint.h"

#include "VYRDlgDialog.h"
#include "VYRDlgPushButton.h"
#include "VYRInteractiveApplication.h"

int main(int argc, char** argv, char** envp)
{
    VYRInteractiveApplication application(nullptr, "");
    application.BuildApplicationEnvironment(argc, argv, envp);
    auto* dialog = new VYRDlgDialog(&application, "Start", VYRDlgNoButtons);
    new VYRDlgPushButton(dialog, "Button");

    // The variable holds the address of the top widget as decimal text, which is turned back into
    // a pointer.
    const auto top = reinterpret_cast<Widget>(std::stoull(getenv("MOLVEN4ODOTOP")));
    application.AddAnalyseNotificationCB(dialog, dialog->GetVisibilityNotification(),
                                         [top](VYRCommand*, VYRNotification*) {
                                             // The leading asterisk finds the button at any depth;
                                             // while there is none, nothing is hooked up.
                                             if (const Widget button = XtNameToWidget(top, "*Button"))
                                                 endAtFirstPaint(button);
                                         });
    dialog->SetVisibility(VYRDlgShow);
    application.RunApplication();
}
