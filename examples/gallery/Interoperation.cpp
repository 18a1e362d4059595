/*
 * Shows four ways to reach beyond the gallery's own dialogs: drag and drop, a channel to a second
 * gallery, a setting's lock beside a browser, and a plain Motif widget. The frames are independent
 * of one another. Much of the work is split between a request and a later notification, so the
 * callbacks hold what they need through shared pointers, weak pointers or references.
 */
#include "Topic.h"

#include <VYRDlgCheckButton.h>
#include <VYRDlgFrame.h>
#include <VYRDlgICC.h>
#include <VYRDlgLabel.h>
#include <VYRDlgLock.h>
#include <VYRDlgMotif.h>
#include <VYRDlgNotifications.h>
#include <VYRDlgPushButton.h>
#include <VYRDlgSmart.h>
#include <VYRInteractiveApplication.h>
#include <VYRSettingRepository.h>

#include <Xm/Scale.h>

namespace gallery {
namespace {

void fillDragAndDrop(VYRDlgFrame& frame)
{
    auto* application = static_cast<VYRInteractiveApplication*>(VYRApplication::MainApplication());
    application->SetDragAvailability(1);

    short column = 0;
    for (const char* material : {"Steel", "Aluminium", "Titanium"}) {
        auto& button = add<VYRDlgPushButton>(frame, material, {0, column++, fullWidth});
        // No data object goes along with the drag; the drop callback below finds the material
        // through the dialog that the drag came from.
        on(button, button.GetDragButtonNotification(),
           [application] { application->StartDrag(nullptr, DROPEFFECT_COPY); });
    }

    auto& part = add<VYRDlgLabel>(frame, "Bracket: drop a material here", {1, 0, atLeft, 3}, VYRDlgLabelFramed);
    on(part, part.GetDragOverNotification(), [application] { application->SetDropEffect(DROPEFFECT_COPY); });
    on(part, part.GetDropNotification(), [&part] {
        // Without a source dialog the label keeps its text. The title is built afresh from the
        // fixed prefix, so a second drop replaces the first: Bracket: Steel, then Bracket:
        // Titanium.
        if (VYRDialog* source = static_cast<VYRDlgDragNotification*>(part.GetDropNotification())->SourceDialog)
            part.SetTitle("Bracket: " + source->GetTitle());
    });
}

void fillChannel(VYRDlgFrame& frame)
{
    auto& offer = add<VYRDlgPushButton>(frame, "Offer the load case", {0, 0});
    auto& fetch = add<VYRDlgPushButton>(frame, "Fetch", {0, 1});
    auto& state = add<VYRDlgLabel>(frame, "Start a second gallery to try it", {1, 0, atLeft, 2});

    // The callbacks of the two buttons own the channel together, so it outlives this function.
    const auto channel = std::make_shared<VYRDlgICC>(&frame, "channel");
    on(offer, offer.GetPushBActivateNotification(), {&state}, [channel, &state] {
        constexpr std::string_view text = "12 kN at 30 deg";
        // The size, 15 here, does not count a terminating zero. The reader builds its string from
        // the length and needs none.
        if (channel->InitiateWrite(channel->GetNewTransactionTime(), text.data(), text.size()))
            state.SetTitle("On offer");
    });
    on(fetch, fetch.GetPushBActivateNotification(),
       [channel] { channel->InitiateRead(channel->GetNewTransactionTime()); });
    // Fetch only starts a read; the result is picked up here. The channel is captured by
    // reference, because a shared pointer in a callback on the channel itself could keep it alive
    // for good.
    on(*channel, channel->GetICCReadRequestNotification(), {&state}, [&source = *channel, &state] {
        char* data = nullptr;
        int length = 0;
        source.GetBuffer(&data, &length);
        state.SetTitle(length ? "Fetched: " + std::string(data, length) : "Nothing is on offer");
    });
}

void fillSettings(VYRDlgFrame& frame)
{
    auto& lock = *new VYRDlgLock(&frame, "lock", 0, VYRSettingRepository::GetRepository("Gallery"), "SnapToGrid");
    lock.SetGridConstraints(0, 0, 1, 1, atLeft);
    lock.ViewLock(VYRSettingLock::AdminUnlocked); // As an administrator sees it: from a user it would hide.
    lock.AddAssociatedDialog(&add<VYRDlgCheckButton>(frame, "Snap to the grid", {0, 1}));

    auto& browser = add<VYRDlgSmart>(frame, "browser", {0, 3});
    auto& manual = add<VYRDlgPushButton>(frame, "Web browser", {0, 2});
    // Asking the browser may report its end, and a callback for that may delete anything.
    on(manual, manual.GetPushBActivateNotification(), {&browser},
       [browser = VYRWeak(&browser), manual = VYRWeak(&manual)] {
           // The browser is tested again after each call that might have deleted it: before Run,
           // and before Show. The button is tested last, just before its title changes. A browser
           // that cannot start, has gone or cannot be shown gives the same message.
           const bool running = browser->IsRunning() || (browser && browser->Run("about:blank") >= 0);
           if ((!running || !browser || browser->Show(1) < 0) && manual)
               manual->SetTitle("No browser");
       });
}

void fillMotifHolder(VYRDlgFrame& frame)
{
    auto& holder = add<VYRDlgMotif>(frame, "holder", {0, 0});
    holder.SetRectDimensions(0, 0, 24, 270);
    // The father widget is asked for only once the holder reports its creation, since the scale
    // needs it as a parent.
    on(holder, holder.GetCreateNotification(), [&holder] {
        // Xt writes the value through this pointer in the resource's own size, so the variable has
        // to be a Pixel. The scale is given the same background as the widget around it.
        Pixel background = 0;
        XtVaGetValues(holder.GetFatherWidget(), XmNbackground, &background, nullptr);
        XtVaCreateManagedWidget("scale", xmScaleWidgetClass, holder.GetFatherWidget(), XmNorientation, XmHORIZONTAL,
                                XmNscaleWidth, 240, XmNvalue, 40, XmNbackground, background, nullptr);
    });
}

const Topic topic{
    90, "Between programs", [](VYRDlgDialog& dialog) {
        fillDragAndDrop(add<VYRDlgFrame>(dialog, "Drag and drop", {0, 0, wholeCell}, VYRDlgGridLayout));
        fillChannel(add<VYRDlgFrame>(dialog, "Channel", {1, 0, wholeCell}, VYRDlgGridLayout));
        fillSettings(add<VYRDlgFrame>(dialog, "Lock and browser", {2, 0, wholeCell}, VYRDlgGridLayout));
        fillMotifHolder(add<VYRDlgFrame>(dialog, "A widget of the program's own", {3, 0, wholeCell}, VYRDlgGridLayout));
    }};

} // namespace
} // namespace gallery
