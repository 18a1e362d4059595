#include "VYRDlgDialog.h"
#include "VYRDlgLabel.h"
#include "VYRDlgPushButton.h"
#include "VYRInteractiveApplication.h"

class Hello : public VYRInteractiveApplication {
public:
    Hello() : VYRInteractiveApplication(nullptr, "Hello") {}

    void BeginApplication() override
    {
        auto* dialog = new VYRDlgDialog(this, "Hello", VYRDlgNoButtons);
        auto* label = new VYRDlgLabel(dialog, "Greeting");
        auto* button = new VYRDlgPushButton(dialog, "Quit");
        label->SetTitle("Hello, world");

        const auto quit = [this](VYRCommand*, VYRNotification*) { Destroy(); };
        AddAnalyseNotificationCB(button, button->GetPushBActivateNotification(), quit);
        AddAnalyseNotificationCB(dialog, dialog->GetWindCloseNotification(), quit);
        dialog->SetVisibility(VYRDlgShow);
    }
};

int main(int argc, char** argv, char** envp)
{
    Hello application;
    application.BuildApplicationEnvironment(argc, argv, envp);
    application.RunApplication();
    return application.EndApplication();
}
