#include "Gallery.h"

#include <VYRDlgPushButton.h>

#include <cstdlib>

namespace gallery {

Gallery::Gallery() : VYRInteractiveApplication(nullptr, "")
{
    setenv("VYRGraphicPath", GALLERY_FOLDER "/icons", 0);
}

void Gallery::BeginApplication()
{
    document();
    for (const Topic* topic : Topic::all())
        if (GetArgs().Locate(topic->title))
            open(*topic);
}

VYRDlgDocument& Gallery::document()
{
    if (!mainWindow) {
        auto& window = *new VYRDlgDocument(this, "Gallery", VYRDlgGridLayout);
        mainWindow = &window;
        short row = 0;
        for (const Topic* topic : Topic::all()) {
            auto& button = add<VYRDlgPushButton>(window, topic->title, {row++, 0, fullWidth});
            on(button, button.GetPushBActivateNotification(), [this, topic] { open(*topic); });
        }
        on(window, window.GetWindCloseNotification(), [this] { Destroy(); });
        window.SetVisibility(VYRDlgShow);
    }
    return *mainWindow.get();
}

VYRDlgDialog& Gallery::open(const Topic& topic)
{
    if (!dialogs[&topic]) {
        auto& dialog = *new VYRDlgDialog(&document(), topic.title, VYRDlgGridLayout | VYRDlgCloseButtonOnly);
        dialogs[&topic] = &dialog;
        topic.fill(dialog);
        for (VYRNotification* close : {dialog.GetDiaCLOSENotification(), dialog.GetWindCloseNotification()})
            on(dialog, close, [&dialog] { dialog.SetVisibility(VYRDlgHide); });
    }
    VYRDlgDialog& dialog = *dialogs[&topic].get();
    dialog.SetVisibility(VYRDlgShow);
    return dialog;
}

} // namespace gallery
