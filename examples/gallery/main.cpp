// gallery [TOPIC...]: a window that lists the topics; those named are opened at once.

#include "Topic.h"

#include <VYRDlgPushButton.h>
#include <VYRInteractiveApplication.h>

#include <cstdlib>
#include <map>

namespace gallery {
namespace {

class Gallery : public VYRInteractiveApplication {
public:
    Gallery() : VYRInteractiveApplication(nullptr, "") {}

    void BeginApplication() override
    {
        window = new VYRDlgDialog(this, "Gallery", VYRDlgGridLayout | VYRDlgCloseButtonOnly);
        window->SetRectPosition(20, 20);
        short row = 0;
        for (const Topic* topic : Topic::all()) {
            auto& button = add<VYRDlgPushButton>(*window, topic->title, {row++, 0, fullWidth});
            on(button, button.GetPushBActivateNotification(), [this, topic] { open(*topic); });
            if (GetArgs().Locate(topic->title))
                open(*topic);
        }
        for (VYRNotification* close : {window->GetDiaCLOSENotification(), window->GetWindCloseNotification()})
            on(*window, close, [this] { Destroy(); });
        window->SetVisibility(VYRDlgShow);
    }

private:
    void open(const Topic& topic)
    {
        VYRDlgDialog*& dialog = dialogs[&topic];
        if (!dialog) {
            dialog = new VYRDlgDialog(window, topic.title, VYRDlgGridLayout | VYRDlgCloseButtonOnly);
            dialog->SetRectPosition(300, 20);
            topic.fill(*dialog);
            for (VYRNotification* close : {dialog->GetDiaCLOSENotification(), dialog->GetWindCloseNotification()})
                on(*dialog, close, [dialog] { dialog->SetVisibility(VYRDlgHide); });
        }
        dialog->SetVisibility(VYRDlgShow);
    }

    VYRDlgDialog* window = nullptr;
    std::map<const Topic*, VYRDlgDialog*> dialogs;
};

} // namespace
} // namespace gallery

int main(int argc, char** argv, char** envp)
{
    setenv("VYRGraphicPath", GALLERY_FOLDER "/icons", 0);
    gallery::Gallery application;
    application.BuildApplicationEnvironment(argc, argv, envp);
    application.RunApplication();
    return application.EndApplication();
}
