/*
 * Builds the docked panel with the girder's sizes and results, and the dialog for the trolley's
 * load. The design fields change the girder as soon as they are modified, while the dialog waits
 * for OK. Both go through the bench's edit, after which the watchers write the girder's values
 * back, so that the fields show what it really holds. The results only watch.
 */
#include "Workbench.h"

#include <VYRDlgCombo.h>
#include <VYRDlgEditor.h>
#include <VYRDlgFrame.h>
#include <VYRDlgLabel.h>
#include <VYRDlgProgress.h>
#include <VYRDlgSpinner.h>
#include <VYRDlgToolBar.h>

#include <algorithm>

namespace gallery {
namespace {

constexpr int fieldWidth = 11;

struct Dimension {
    const char* name;
    double Girder::*value;
    double minimum, maximum, step;
};

// Lengths in metres: the wall goes from 2 to 50 mm in steps of 1 mm. The callbacks in fillDesign
// refer to these entries long after it returns, so the table must not become a local variable.
constexpr Dimension dimensions[] = {{"Span", &Girder::span, 1, 40, 0.5},
                                    {"Depth", &Girder::depth, 0.05, 2, 0.025},
                                    {"Width", &Girder::width, 0.05, 1, 0.025},
                                    {"Wall", &Girder::wall, 0.002, 0.05, 0.001}};

// `style` is added to the style of a number field; the results use it to make theirs read-only.
VYRDlgEditor& addQuantity(VYRDialog& father, short row, const char* name, VYRDlgUnits::VYRDlgMagnitude magnitude,
                          unsigned long style = 0)
{
    auto& field = addRow<VYRDlgEditor>(father, row, name, VYRDlgEditorDouble | style);
    field.SetMagnitude(magnitude);
    field.SetVisibleTextWidth(fieldWidth);
    return field;
}

void fillDesign(VYRDlgFrame& frame, Workbench& bench)
{
    short row = 0;
    for (const Dimension& dimension : dimensions) {
        auto& field =
            addRow<VYRDlgSpinner>(frame, row++, dimension.name, VYRDlgSpinnerDoublePrecision | VYRDlgSpinnerEditable);
        field.SetMagnitude(VYRDlgUnits::Length);
        field.SetMinMaxStep(dimension.minimum, dimension.maximum, dimension.step);
        field.SetVisibleTextWidth(fieldWidth);
        field.SetHelp("Type a length, or step it with the arrows");
        // Capturing by reference works here because the field, the bench and the table entry all
        // outlast this function.
        on(field, field.GetSpinnerModifyNotification(), {&bench},
           [&] { bench.edit([&](Girder& girder) { girder.*dimension.value = field.GetValue(); }); });
        bench.watch(field, [&] { field.SetValue(bench.girder().*dimension.value); });
    }

    auto& choice = addRow<VYRDlgCombo>(frame, row, "Material", VYRDlgComboDropDown);
    choice.SetVisibleTextWidth(fieldWidth);
    // The lines are added in the order of `materials`, so a line's number is the index that the
    // girder stores.
    for (const Material& material : materials)
        choice.SetLine(material.name);
    // A negative selection becomes 0, the first material, so that the girder never holds an index
    // below the table.
    on(choice, choice.GetComboSelectNotification(), {&bench},
       [&] { bench.edit([&](Girder& girder) { girder.material = std::max(0, choice.GetSelect()); }); });
    bench.watch(choice, [&] { choice.SetSelect(bench.girder().material); });
}

void fillResults(VYRDlgFrame& frame, Workbench& bench)
{
    // The bench assigns new results to the same object after each change, so this reference stays
    // good and the watchers below read the latest values.
    const Analysis& analysis = bench.analysis();
    auto& mass = addQuantity(frame, 0, "Mass", VYRDlgUnits::Mass, VYRDlgEditorReadOnly);
    bench.watch(mass, [&] { mass.SetValue(analysis.mass); });
    auto& deflection = addQuantity(frame, 1, "Deflection", VYRDlgUnits::Length, VYRDlgEditorReadOnly);
    deflection.SetPrecision(3);
    bench.watch(deflection, [&] { deflection.SetValue(peakOf(analysis.deflection)); });

    auto& share = add<VYRDlgLabel>(frame, "Share", {2, 0, atLeft, 2});
    bench.watch(share, [&] { share.SetTitle("Stress: " + fixed(100 * analysis.utilisation, 0) + " % of the limit"); });
    auto& gauge = add<VYRDlgProgress>(frame, "Utilisation", {3, 0, fullWidth, 2});
    gauge.SetRectDimensions(0, 0, 20, 200);
    // The bar stops at 100 while the label goes on: a utilisation of 1.3 reads 130 % above a full
    // bar. The cast cuts off decimals and the label rounds, so 0.559 gives 55 here and 56 there.
    bench.watch(gauge, [&] { gauge.SetPos(static_cast<int>(100 * std::min(analysis.utilisation, 1.0))); });
}

// Column 1 holds the fields and takes the spare width; the names in column 0 keep theirs.
VYRDlgFrame& addGroup(VYRDlgFrame& panel, short row, const char* title, const char* help)
{
    auto& group = add<VYRDlgFrame>(panel, title, {row, 0, wholeCell}, VYRDlgGridLayout);
    group.SetGridColumnResizable(1, 1);
    group.SetLongHelp(help);
    return group;
}

} // namespace

void addGirderPanel(Workbench& bench)
{
    auto& bar = *new VYRDlgToolBar(&bench, "Girder", VYRDlgDockRight | VYRDlgDockableFrame);
    on(bar, bar.GetWindCloseNotification(), [&bar] { bar.Dock(1); });
    auto& panel = *new VYRDlgFrame(&bar, "Panel", VYRDlgGridLayout | VYRDlgFrameHideFrame);
    panel.SetGridColumnResizable(0, 1);
    fillDesign(addGroup(panel, 0, "Design", "The sizes of the girder.\nA round section has no width."), bench);
    fillResults(addGroup(panel, 1, "Results", "Under the trolley's load and the girder's own weight."), bench);
}

// Returns the dialog without showing it, which is left to the menu command.
VYRDlgDialog& addLoadDialog(Workbench& bench)
{
    auto& dialog =
        *new VYRDlgDialog(&bench, "Trolley load", VYRDlgGridLayout | VYRDlgPowerInputLink | VYRDlgOKCancelButtons);
    dialog.SetRectPosition(880, 520);
    dialog.SetGridColumnResizable(1, 1);
    auto& force = addQuantity(dialog, 0, "Force", VYRDlgUnits::Force);
    force.SetPrecision(6);
    auto& place = addQuantity(dialog, 1, "Position", VYRDlgUnits::Length);
    add<VYRDlgLabel>(dialog, "Or type both in the status bar.", {2, 0, atLeft, 2});
    bench.watch(force, [&] { force.SetValue(bench.girder().load); });
    // The girder keeps the place as a share of the span, so a trolley at 0.25 on a span of 12 m
    // shows as 3 m, and the length follows when the span changes.
    bench.watch(place, [&] { place.SetValue(bench.girder().trolley * bench.girder().span); });

    // Hiding notifies the application, which may delete the dialog meanwhile.
    const auto close = [window = VYRWeak<VYRDlgDialog>(&dialog)] {
        if (window)
            window->SetVisibility(VYRDlgHide);
        if (window)
            window->ReleasePowerInputFocus();
    };
    // One edit for both values makes one step to undo. The fields are read before the watchers
    // write to them. A place beyond the span is held at its end: 15 m on a span of 12 m gives 1,
    // and the field then shows 12 m.
    on(dialog, dialog.GetDiaOKNotification(), {&bench, &force, &place}, [&] {
        bench.edit([&](Girder& girder) {
            girder.load = std::clamp(force.GetValue(), 0.0, 1e7);
            girder.trolley = std::clamp(place.GetValue() / girder.span, 0.0, 1.0);
        });
    });
    on(dialog, dialog.GetDiaOKNotification(), close);
    // Closing the window counts as Cancel.
    for (VYRNotification* cancel : {dialog.GetDiaCANCELNotification(), dialog.GetWindCloseNotification()}) {
        // An edit that changes nothing puts the girder's values back into the fields.
        on(dialog, cancel, {&bench}, [&bench] { bench.edit([](Girder&) {}); });
        on(dialog, cancel, close);
    }
    return dialog;
}

} // namespace gallery
