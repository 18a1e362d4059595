#include "Topic.h"

#include <VYRAbendInfo.h>
#include <VYRDlgAbendInfo.h>
#include <VYRDlgCheckButton.h>
#include <VYRDlgFrame.h>
#include <VYRDlgLabel.h>
#include <VYRDlgPushButton.h>
#include <VYRDlgSelectorList.h>
#include <VYRInteractiveApplication.h>
#include <VYRSpeechDlgInterface.h>

#include <sstream>

namespace gallery {
namespace {

/// The panels that a speech module was told of, for the crash report. It lives as long as the program.
VYRDlgAbendInfo& panelsHeard()
{
    static auto& section = *new VYRDlgAbendInfo;
    return section;
}

/// Lists what a speech module would let the user say in each panel that appears, while the box is checked.
void fillSpeech(VYRDlgFrame& frame)
{
    auto& listen = add<VYRDlgCheckButton>(frame, "Listen as a speech module", {0, 0});
    auto& panel = add<VYRDlgLabel>(frame, "Open a topic to hear of it", {1, 0});
    auto& controls = add<VYRDlgSelectorList>(frame, "Speakable controls", {2, 0, wholeCell});
    controls.SetVisibleTextWidth(36);
    controls.SetVisibleTextHeight(6);

    on(listen, listen.GetChkBModifyNotification(), {&panel, &controls}, [&listen, &panel, &controls] {
        if (listen.GetState() != VYRDlgChecked)
            return VYRSpeechDlgInterface::ReleaseInstance();
        if (VYRSpeechDlgInterface::GetInstance())
            return;
        auto* application = static_cast<VYRInteractiveApplication*>(VYRApplication::MainApplication());
        // The callback ends with the interface, and the list and label outlive neither the dialog nor it.
        application->AddCallback(
            new VYRSpeechDlgInterface, "VYRSpeechPanelNotif",
            [panel = VYRWeak(&panel), controls = VYRWeak(&controls)](const char*, void*, VYRNotification* heard) {
                const auto& change = static_cast<VYRSpeechPanelNotif&>(*heard);
                const VYRUnicodeString title = change.GetSource() ? change.GetSource()->GetTitle() : "";
                const bool shown = change.GetEventType() == VYRSpeechPanelNotif::PanelShown;
                panelsHeard().SetDialog(shown ? "shown" : "gone", title.ConvertToChar(), "VYRDlgDialog", "Workbench");
                if (!shown || !panel || !controls)
                    return;
                panel->SetTitle("Last panel shown: " + title);
                controls->ClearLine();
                for (const VYRDlgSpeechControl& control : *change.GetControls())
                    if (control.GetDialog())
                        controls->SetLine(control.GetClassName() + "  " + control.GetDialog()->GetTitle());
            });
    });
}

/// Shows the report that a crash would print, with what the speech module heard.
void fillReport(VYRDlgFrame& frame)
{
    auto& write = add<VYRDlgPushButton>(frame, "Write the crash report", {0, 0});
    auto& report = add<VYRDlgSelectorList>(frame, "Report", {1, 0, wholeCell});
    report.SetVisibleTextWidth(36);
    report.SetVisibleTextHeight(6);
    panelsHeard();

    on(write, write.GetPushBActivateNotification(), {&report}, [&report] {
        report.ClearLine();
        std::istringstream text(VYRAbendInfo::BuildReport().str());
        for (std::string line; std::getline(text, line);)
            report.SetLine(line);
    });
}

const Topic topic{100, "Speech and support", [](VYRDlgDialog& dialog) {
                      fillSpeech(add<VYRDlgFrame>(dialog, "Speech", {0, 0, wholeCell}, VYRDlgGridLayout));
                      fillReport(add<VYRDlgFrame>(dialog, "Crash report", {1, 0, wholeCell}, VYRDlgGridLayout));
                  }};

} // namespace
} // namespace gallery
