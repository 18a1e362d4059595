// Rows of three controls on a grid in a container; in plain Motif, the same widgets at fixed positions.

#include "Bench.h"

#include "VYRDlgContainer.h"
#include "VYRDlgDialog.h"
#include "VYRDlgEditor.h"
#include "VYRDlgFrame.h"
#include "VYRDlgLabel.h"
#include "VYRDlgPushButton.h"
#include "VYRInteractiveApplication.h"
#include "x11/Resources.h"
#include "x11/String.h"

#include <Xm/DrawingA.h>
#include <Xm/Label.h>
#include <Xm/PushB.h>
#include <Xm/ScrolledW.h>
#include <Xm/Text.h>

#include <string>

namespace {

using Place = VYRDlgGridConstraints;

constexpr int rowCount = 400;
/// Rows are 35 pixels high, so four times as many (28,000 pixels) stay within the 16 bits of a height; beyond them the
/// resize would be refused and cost nothing.
constexpr int resizedRowCount = 200;
constexpr BSize viewport{400, 600};

// Builds and shows the dialog without waiting for its paint, so each caller decides whether
// building belongs to the measured time.
VYRDlgFrame& makeGrid(VYRInteractiveApplication& application, int rows)
{
    auto* dialog = new VYRDlgDialog(&application, "Grid", VYRDlgNoButtons);
    auto* container = new VYRDlgContainer(dialog, "View");
    container->SetRectDimensions(1, 1, viewport.height, viewport.width);
    auto* frame = new VYRDlgFrame(container, "Rows", VYRDlgGridLayout | VYRDlgFrameHideFrame);
    // Column 1 holds the editors, so they take up the width gained in resizeOurs.
    frame->SetGridColumnResizable(1, 1);

    for (short row = 0; row < rows; ++row) {
        const std::string number = std::to_string(row);
        VYRDialog* const controls[] = {new VYRDlgLabel(frame, "Name" + number),
                                       new VYRDlgEditor(frame, "Value" + number),
                                       new VYRDlgPushButton(frame, "Reset" + number)};
        // The column counter lives in the loop's init statement and advances once per control:
        // label 0, editor 1, button 2.
        for (short column = 0; VYRDialog * control : controls)
            control->SetGridConstraints(row, column++, 1, 1, Place::AttachedToLeft | Place::AttachedToRight);
    }
    dialog->SetVisibility(VYRDlgShow);
    return *frame;
}

double showOurs(VYRInteractiveApplication& application, int rows)
{
    // Creation, layout and the first paint are all inside the clock.
    return bench::millisecondsOf([&] { bench::finishPaint(makeGrid(application, rows)); });
}

double resizeOurs(VYRInteractiveApplication& application, int rows)
{
    VYRDlgFrame& frame = makeGrid(application, rows);
    // The frame must be painted before its rectangle is read, so that the steps start from the
    // laid-out size and the first paint stays out of the time.
    bench::finishPaint(frame);
    DRECT rect;
    frame.GetRectDimensions(&rect);
    return bench::millisecondsOf([&] {
        // Widths go from one to ten pixels above the original, so no step repeats the size before
        // it. Finishing the paint in each step forces ten separate layouts; without it the changes
        // could merge into one. The height stays the same.
        for (int step = 1; step <= 10; ++step) {
            frame.SetRectDimensions(rect.x, rect.y, rect.height, rect.width + step);
            bench::finishPaint(frame);
        }
    });
}

void showPlain()
{
    constexpr BSize cell{100, 26};
    Widget shell = bench::plainShell();
    Widget view = x11::create(xmScrolledWindowWidgetClass, shell, "View", XmNscrollingPolicy, XmAUTOMATIC, XmNwidth,
                              viewport.width, XmNheight, viewport.height);
    // Given no size of its own, the drawing area grows to hold its children, and the automatic
    // scrolled window moves it behind the viewport.
    Widget rows = x11::create(xmDrawingAreaWidgetClass, view, "Rows");

    for (int row = 0; row < rowCount; ++row) {
        const auto add = [&](WidgetClass widgetClass, int column, const char* stem) {
            // A named string, because the widget's name is passed as a pointer into it.
            const std::string name = stem + std::to_string(row);
            XtManageChild(x11::create(widgetClass, rows, name.c_str(), XmNx, column * cell.width, XmNy,
                                      row * cell.height, XmNlabelString, x11::String(name), XmNrenderTable,
                                      bench::font()));
        };
        add(xmLabelWidgetClass, 0, "Name");
        add(xmTextWidgetClass, 1, "Value");
        add(xmPushButtonWidgetClass, 2, "Reset");
    }
    // The tree is managed from the inside out and popped up last, so that all 1,200 controls are
    // in place before anything is mapped.
    XtManageChild(rows);
    XtManageChild(view);
    XtPopup(shell, XtGrabNone);
    bench::finishPaint(rows);
}

const bench::Workload grid("grid", [] {
    bench::compare(
        "grid", [](VYRInteractiveApplication& application) { return showOurs(application, rowCount); },
        [](VYRInteractiveApplication&) { return bench::millisecondsOf(showPlain); });
    // Compares 1,600 rows with 400, building included; the resize below compares 800 with 200 on a
    // grid that is already painted.
    bench::growth("grid-growth", rowCount, showOurs);
    bench::growth("grid-resize-growth", resizedRowCount, resizeOurs);
});

} // namespace
