/*
 * Fills a dialog with editors, a spinner, unit choices, check buttons and a simulated analysis
 * with a progress bar and log. The topic creates three frames and passes each to its own function.
 * The unit buttons change the length unit of the whole application, not of this dialog alone. The
 * Solve handler runs its loop inside the click, so it holds the bar and the log weakly and tests
 * them as it goes.
 */
#include "Topic.h"

#include <VYRDlgCheckButton.h>
#include <VYRDlgEditor.h>
#include <VYRDlgFrame.h>
#include <VYRDlgLabel.h>
#include <VYRDlgProgress.h>
#include <VYRDlgPushButton.h>
#include <VYRDlgRadioButton.h>
#include <VYRDlgScrollBar.h>
#include <VYRDlgSlider.h>
#include <VYRDlgSpinner.h>
#include <VYRInteractiveApplication.h>
#include <VYRServices.h>

namespace gallery {
namespace {

// The cast is not checked at run time: the main application must be an interactive one.
VYRInteractiveApplication& application()
{
    return *static_cast<VYRInteractiveApplication*>(VYRApplication::MainApplication());
}

void fillBeam(VYRDlgFrame& frame)
{
    frame.SetGridColumnResizable(1, 1);
    addRow<VYRDlgEditor>(frame, 0, "Name").SetText("Crane girder");

    auto& span = addRow<VYRDlgEditor>(frame, 1, "Span", VYRDlgEditorDouble);
    span.SetMagnitude(VYRDlgUnits::Length);
    span.SetValue(6.35);

    auto& depth = addRow<VYRDlgSpinner>(frame, 2, "Depth", VYRDlgSpinnerDoublePrecision | VYRDlgSpinnerEditable);
    depth.SetMagnitude(VYRDlgUnits::Length);
    // From 0.1 to 1 in steps of 0.025 makes 36 steps; the value 0.45 set next lies exactly on the
    // 14th.
    depth.SetMinMaxStep(0.1, 1, 0.025);
    depth.SetValue(0.45);
    depth.SetVisibleTextWidth(10);

    addRow<VYRDlgEditor>(frame, 3, "Stiffeners", VYRDlgEditorInteger).SetIntegerValue(8);
    addRow<VYRDlgEditor>(frame, 4, "Vault password", VYRDlgEditorPassword).SetText("example");
}

void fillOptions(VYRDlgFrame& frame)
{
    const std::pair<const char*, VYRDlgUnits::VYRDlgUnit> units[] = {
        {"Millimetres", VYRDlgUnits::Millimeter},
        {"Metres", VYRDlgUnits::Meter},
        {"Feet and inches", VYRDlgUnits::FeetInchFraction16}};
    short row = 0;
    // The buttons go to rows 0 to 2 of column 0. The check buttons below use the same rows in
    // column 1, so a fourth unit would collide with "Lock the section" in row 3.
    for (const auto& [title, unit] : units) {
        auto& radio = add<VYRDlgRadioButton>(frame, title, {row++, 0});
        // The state is tested because a modification can also mean that the button was released;
        // only the checked one sets the unit. The unit is copied into the handler, since the loop
        // variable ends with each turn.
        on(radio, radio.GetRadBModifyNotification(), [&radio, unit = unit] {
            if (radio.GetState() == VYRDlgChecked)
                application().SetMagnitudeCurrentUnit(VYRDlgUnits::Length, unit);
        });
        // Starts from the unit the application already uses. If it is none of these three, no
        // button is checked here.
        if (unit == application().GetMagnitudeCurrentUnit(VYRDlgUnits::Length))
            radio.SetState(VYRDlgChecked);
    }
    add<VYRDlgCheckButton>(frame, "Self weight", {0, 1}).SetState(VYRDlgChecked);
    add<VYRDlgCheckButton>(frame, "Wind load", {1, 1});
    // Undefined until the user says: the first click makes it an ordinary check button.
    auto& snow = add<VYRDlgCheckButton>(frame, "Snow, in some cases", {2, 1}, VYRDlgUndefined);
    on(snow, snow.GetChkBModifyNotification(), [&snow] { snow.SetSensitivity(VYRDlgEnable); });
    add<VYRDlgCheckButton>(frame, "Lock the section", {3, 0, fullWidth, 2}, VYRDlgUseButtonLook)
        .SetState(VYRDlgChecked);
}

void fillAnalysis(VYRDlgFrame& frame)
{
    frame.SetGridColumnResizable(1, 1);
    frame.SetGridRowResizable(3, 1);
    auto& safety = addRow<VYRDlgSlider>(frame, 0, "Safety factor");
    safety.SetRange(1, 3, 8);
    safety.SetDecimalPoint(2);
    safety.SetCurrentValue(1.5);
    addRow<VYRDlgScrollBar>(frame, 1, "Trolley position").SetScrollPos(45);

    auto& solve = add<VYRDlgPushButton>(frame, "Solve", {2, 0, fullWidth});
    auto& progress = add<VYRDlgProgress>(frame, "progress", {2, 1, fullWidth});
    progress.SetPos(60);
    // Spans both columns of row 3, the row that takes the frame's growth.
    auto& log = add<VYRDlgEditor>(frame, "log", {3, 0, wholeCell, 2}, VYRDlgEditorMultiLine | VYRDlgEditorReadOnly);
    log.SetText("Mesh: 1 248 elements\nLoad cases 1 to 6 converged\nPaused");
    // The bar is listed as touched, which covers the first SetPos. The log is not listed, so the
    // loop condition tests it before its first use.
    on(solve, solve.GetPushBActivateNotification(), {&progress}, [progress = VYRWeak(&progress), log = VYRWeak(&log)] {
        progress->SetPos(0);
        // Both references are tested on every turn, so the loop stops early if either object has
        // been deleted. Otherwise it logs cases 1 to 10 and advances the bar once for each.
        for (int loadCase = 1; loadCase <= 10 && progress && log; ++loadCase) {
            VYRSleep(60);
            log->SetLine("Load case " + std::to_string(loadCase) + " converged");
            // Tested again because the bar may have gone since the turn began.
            if (progress)
                progress->StepIt();
        }
    });
}

const Topic topic{15, "Values and units", [](VYRDlgDialog& dialog) {
                      dialog.SetGridColumnResizable(0, 1);
                      dialog.SetGridRowResizable(1, 1);
                      fillBeam(add<VYRDlgFrame>(dialog, "Beam", {0, 0, wholeCell}, VYRDlgGridLayout));
                      fillOptions(add<VYRDlgFrame>(dialog, "Units and loads", {0, 1, wholeCell}, VYRDlgGridLayout));
                      // Spans two columns, to lie under both frames of row 0; row 1 takes the
                      // dialog's growth in height.
                      fillAnalysis(add<VYRDlgFrame>(dialog, "Analysis", {1, 0, wholeCell, 2}, VYRDlgGridLayout));
                  }};

} // namespace
} // namespace gallery
