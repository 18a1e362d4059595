#include "Drawing.h"
#include "Workbench.h"

#include <VYRDlgContextualMenu.h>
#include <VYRDlgMultiList.h>
#include <VYRDlgPushItem.h>
#include <VYRDlgServices.h>

#include <algorithm>
#include <memory>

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

VYRDlgDialog& addView(Workbench& bench, const char* name)
{
    auto& child = *new VYRDlgDialog(&bench, name, VYRDlgMDIChild | VYRDlgGridLayout);
    child.SetGridRowResizable(0, 1);
    child.SetGridColumnResizable(0, 1);
    answerRequests(child, bench);
    child.SetVisibility(VYRDlgShow);
    return child;
}

// The views are drawn for this much room: the elevation across the top, the moment and the stations below it.
constexpr int gap = 4, elevationWidth = 804, elevationHeight = 270, lowerHeight = 280;

/// Where the views go in a work area of that size. They keep their own sizes where there is room, and shrink to the
/// area where there is not: a screen that shows a wider font makes the docked panels wider and the area narrower.
void placeViews(VYRDlgDialog& elevation, VYRDlgDialog& moment, VYRDlgDialog& stations, int height, int width)
{
    const int across = std::clamp(width - 2 * gap, 2 * gap, elevationWidth);
    const int room = std::max(height - 3 * gap, 2 * gap), top = std::min(elevationHeight, room / 2);
    const int lower = std::min(lowerHeight, room - top), half = (across - gap) / 2;
    elevation.SetRectDimensions(gap, gap, top, across);
    moment.SetRectDimensions(gap, 2 * gap + top, lower, half);
    stations.SetRectDimensions(2 * gap + half, 2 * gap + top, lower, across - gap - half);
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
    auto& moment = addView(bench, "Bending moment");
    addDrawing(moment, bench, Subject::BendingMoment).SetLongHelp("The moment, drawn on the side that is in tension.");
    auto& stations = addView(bench, "Stations");
    addStations(stations, bench);
    auto& elevation = addView(bench, "Elevation");
    addDrawing(elevation, bench, Subject::Elevation).SetLongHelp("Blue is free of stress; red has reached the limit.");
    addTrolleyMenu(elevation, bench);
    placeViews(elevation, moment, stations, elevationHeight + lowerHeight + 3 * gap, elevationWidth + 2 * gap);
    // The work area has its size only once the window is shown, so the views are fitted to it when the window first
    // reports it. After that they stay where the user puts them.
    const auto fit = [&, fitted = std::make_shared<bool>(false)] {
        int height = 0, width = 0;
        VYRDlgGetWorkAreaDimensions(height, width);
        if (!*fitted && height > 0 && width > 0)
            placeViews(elevation, moment, stations, height, width);
        *fitted = *fitted || (height > 0 && width > 0);
    };
    for (VYRNotification* shown : {bench.GetVisibilityNotification(), bench.GetWindSizeNotification()})
        on(bench, shown, {&elevation, &moment, &stations}, fit);
    return {&elevation, &moment, &stations};
}

} // namespace gallery
