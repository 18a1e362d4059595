/*
 * Runs the gallery: it sets the units, opens the document window and then a dialog for each topic
 * whose title is among the arguments. Windows are held by weak pointers and built on demand, so
 * document and open are the way to reach them. Closing the document window ends the application,
 * while closing a topic's dialog hides it.
 */
#include "Gallery.h"

#include <cstdlib>

namespace gallery {

Gallery::Gallery() : VYRInteractiveApplication(nullptr, "")
{
    // The last argument, 0, keeps a path that is already set in the environment.
    setenv("VYRGraphicPath", GALLERY_FOLDER "/icons", 0);
}

void Gallery::BeginApplication()
{
    useMetricUnits();
    document();
    for (const Topic* topic : Topic::all())
        if (GetArgs().Locate(topic->title))
            open(*topic);
}

Workbench& Gallery::document()
{
    if (!mainWindow) {
        mainWindow = new Workbench(*this);
        on(*mainWindow.get(), mainWindow->GetWindCloseNotification(), [this] { Destroy(); });
        mainWindow->SetVisibility(VYRDlgShow);
    }
    return *mainWindow.get();
}

VYRDlgDialog& Gallery::open(const Topic& topic)
{
    // Null for a topic not opened yet, and again after its dialog was deleted. Topics are told
    // apart by their address, so a topic must stay in place while the application runs.
    if (!dialogs[&topic]) {
        auto& dialog = *new VYRDlgDialog(&document(), topic.title, VYRDlgGridLayout | VYRDlgCloseButtonOnly);
        dialogs[&topic] = &dialog;
        dialog.SetDefaultButton(0); // Return in a field commits it, and is not to close the dialog.
        topic.fill(dialog);
        for (VYRNotification* close : {dialog.GetDiaCLOSENotification(), dialog.GetWindCloseNotification()})
            on(dialog, close, [&dialog] { dialog.SetVisibility(VYRDlgHide); });
    }
    VYRDlgDialog& dialog = *dialogs[&topic].get();
    dialog.SetVisibility(VYRDlgShow);
    return dialog;
}

void Gallery::useMetricUnits()
{
    SetMagnitudeCurrentUnit(VYRDlgUnits::Length, VYRDlgUnits::Millimeter);
    SetMagnitudeCurrentUnit(VYRDlgUnits::Force, VYRDlgUnits::Newton);
    SetMagnitudeCurrentUnit(VYRDlgUnits::Mass, VYRDlgUnits::Kilogram);
}

void Gallery::useImperialUnits()
{
    SetMagnitudeCurrentUnit(VYRDlgUnits::Length, VYRDlgUnits::Inch);
    SetMagnitudeCurrentUnit(VYRDlgUnits::Force, VYRDlgUnits::Poundforce);
    SetMagnitudeCurrentUnit(VYRDlgUnits::Mass, VYRDlgUnits::Pound);
}

} // namespace gallery
