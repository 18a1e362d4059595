#include "Drawing.h"
#include "Workbench.h"

#include <VYRDlgContextualMenu.h>
#include <VYRDlgMultiList.h>
#include <VYRDlgPushItem.h>

namespace gallery {
namespace {

/// The frame's buttons, menu and keys only ask; the application decides.
void answerRequests(VYRDlgDialog& child, Workbench& bench)
{
    on(child, child.GetMDIMaximizeNotification(), {&bench}, [&] { bench.MDIMaximize(&child); });
    on(child, child.GetMDIMinimizeNotification(), {&bench}, [&] { bench.MDIMinimize(&child); });
    on(child, child.GetMDIRestoreNotification(), {&bench}, [&] { bench.MDIRestore(&child); });
    on(child, child.GetMDINextNotification(), {&bench}, [&] { bench.MDINext(); });
    on(child, child.GetMDIPreviousNotification(), {&bench}, [&] { bench.MDIPrevious(); });
    on(child, child.GetMDICloseNotification(), [&] { child.SetVisibility(VYRDlgHide); });
}

VYRDlgDialog& addView(Workbench& bench, const char* name, int x, int y, int height, int width)
{
    auto& child = *new VYRDlgDialog(&bench, name, VYRDlgMDIChild | VYRDlgGridLayout);
    child.SetGridRowResizable(0, 1);
    child.SetGridColumnResizable(0, 1);
    child.SetRectDimensions(x, y, height, width);
    answerRequests(child, bench);
    child.SetVisibility(VYRDlgShow);
    return child;
}

void addTrolleyMenu(VYRDlgDialog& view, Workbench& bench)
{
    auto& menu = *new VYRDlgContextualMenu(&view, "Trolley");
    for (const auto& [title, place] : {std::pair{"Trolley at a quarter", 0.25}, {"Trolley in the middle", 0.5}}) {
        auto& item = *new VYRDlgPushItem(&menu, title);
        on(item, item.GetMenuIActivateNotification(), {&bench},
           [&bench, place = place] { bench.edit([place](Girder& girder) { girder.trolley = place; }); });
    }
}

void addStations(VYRDlgDialog& view, Workbench& bench)
{
    static constexpr int columns = 4, elementsPerLine = 5;
    const VYRUnicodeString titles[columns] = {"x (m)", "M (kNm)", "σ (MPa)", "w (mm)"};
    auto& table = add<VYRDlgMultiList>(view, "Table", {0, 0, wholeCell});
    table.SetColumnTitles(columns, titles);
    table.SetVisibleColumnCount(columns);
    table.SetVisibleLineCount(4);
    for (int column = 0; column < columns; ++column)
        table.SetColumnPixelWidth(column, 88);
    bench.watch(table, [&] {
        const Analysis& analysis = bench.analysis();
        for (int i = 0; i <= Analysis::elements; i += elementsPerLine) {
            const double values[columns] = {bench.girder().span * i / Analysis::elements, analysis.moment[i] / 1e3,
                                            analysis.stress[i] / 1e6, analysis.deflection[i] * 1e3};
            for (int column = 0; column < columns; ++column)
                table.SetColumnItem(column, fixed(values[column], column ? 1 : 2), i / elementsPerLine,
                                    VYRDlgReplaceLines);
        }
    });
}

} // namespace

std::vector<VYRWeak<VYRDlgDialog>> addViews(Workbench& bench)
{
    auto& moment = addView(bench, "Bending moment", 4, 278, 280, 400);
    addDrawing(moment, bench, Subject::BendingMoment).SetLongHelp("The moment, drawn on the side that is in tension.");
    auto& stations = addView(bench, "Stations", 408, 278, 280, 400);
    addStations(stations, bench);
    auto& elevation = addView(bench, "Elevation", 4, 4, 270, 804);
    addDrawing(elevation, bench, Subject::Elevation).SetLongHelp("Blue is free of stress; red has reached the limit.");
    addTrolleyMenu(elevation, bench);
    return {&elevation, &moment, &stations};
}

} // namespace gallery
