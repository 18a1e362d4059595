/*
 * Offers a button that asks weldDesign for a live weld dialog, and gives that dialog a way to
 * close.
 */
#include "Topic.h"
#include "WeldDesign.h"

#include <VYRDlgLabel.h>
#include <VYRDlgPushButton.h>

namespace gallery {
namespace {

void showPreview(VYRDlgDialog& parent)
{
    auto& preview = *static_cast<VYRDlgDialog*>(weldDesign().preview(&parent));
    // Both ways of closing end in the same request. It leaves the destruction for later, since the
    // callback runs while the dialog is still sending its notification.
    for (VYRNotification* close : {preview.GetDiaCLOSENotification(), preview.GetWindCloseNotification()})
        on(preview, close, [&preview] { preview.RequestDelayedDestruction(); });
}

const Topic topic{95, "Designer preview", [](VYRDlgDialog& dialog) {
                      add<VYRDlgLabel>(dialog, "A design tool builds a live dialog from a tree of properties.", {0, 0});
                      auto& button = add<VYRDlgPushButton>(dialog, "Preview the weld dialog", {1, 0});
                      on(button, button.GetPushBActivateNotification(), {&dialog}, [&dialog] { showPreview(dialog); });
                  }};

} // namespace
} // namespace gallery
