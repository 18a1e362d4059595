// Changing titles, clicking and destroying: the cost of the deferred update, of a notification, and of the tree.

#include "Bench.h"

#include "VYRDlgDialog.h"
#include "VYRDlgLabel.h"
#include "VYRDlgPushButton.h"
#include "application/l_VYRInteractiveApplication.h"
#include "core/l_VYRDialog.h"
#include "x11/Resources.h"
#include "x11/String.h"

#include <Xm/DrawingA.h>
#include <Xm/Label.h>
#include <Xm/PushB.h>

#include <X11/extensions/XTest.h>

namespace {

// With 10,000 titles over 100 labels, each label is retitled 100 times.
constexpr int labelCount = 100, titleCount = 10'000, clickCount = 200, siblingCount = 10'000;
constexpr int perRow = 10;
constexpr BSize cell{50, 20};

// Fills the grid row by row and returns once it is painted, so callers can start their clock on a
// quiet screen. With 10 columns, label 23 goes to row 2, column 3.
std::vector<VYRDialog*> showOurLabels(VYRInteractiveApplication& application, int count, int columns)
{
    auto* dialog = new VYRDlgDialog(&application, "Labels", VYRDlgNoButtons | VYRDlgGridLayout);
    std::vector<VYRDialog*> labels;
    for (int i = 0; i < count; ++i) {
        labels.push_back(new VYRDlgLabel(dialog, "00000"));
        labels.back()->SetGridConstraints(static_cast<short>(i / columns), static_cast<short>(i % columns), 1, 1, 0);
    }
    dialog->SetVisibility(VYRDlgShow);
    bench::finishPaint(*dialog);
    return labels;
}

std::vector<Widget> showPlain(WidgetClass widgetClass, int count, int columns)
{
    // The plain counterpart lays the same number of widgets out by hand. The area has a fixed size
    // with two spare rows, so 100 labels in 10 columns get a height of 12 cells, and XmRESIZE_NONE
    // keeps later changes to the children from resizing it.
    const Widget shell = bench::plainShell();
    const Widget area = x11::create(xmDrawingAreaWidgetClass, shell, "Area", XmNresizePolicy, XmRESIZE_NONE, XmNwidth,
                                    columns * cell.width + 20, XmNheight, (count / columns + 2) * cell.height);
    std::vector<Widget> widgets;
    for (int i = 0; i < count; ++i)
        widgets.push_back(x11::create(widgetClass, area, "00000", XmNx, i % columns * cell.width, XmNy,
                                      i / columns * cell.height, XmNrenderTable, bench::font()));
    // One call for all children, made before the popup, so that the shell comes up with a complete
    // tree instead of growing widget by widget.
    XtManageChildren(widgets.data(), count);
    XtManageChild(area);
    XtPopup(shell, XtGrabNone);
    bench::finishPaint(area);
    return widgets;
}

double retitleOurs(VYRInteractiveApplication& application)
{
    const auto labels = showOurLabels(application, labelCount, perRow);
    return bench::millisecondsOf([&] {
        // Nothing is painted on purpose between titles: label 0 gets 0, 100, 200 and so on up to
        // 9900, and finishPaint runs once at the end. Updates that the toolkit defers can
        // therefore merge, and the time includes the final drawing.
        for (int i = 0; i < titleCount; ++i)
            labels[i % labelCount]->SetTitle(std::to_string(i));
        bench::finishPaint(*labels.front());
    });
}

double retitlePlain(VYRInteractiveApplication&)
{
    const auto labels = showPlain(xmLabelWidgetClass, labelCount, perRow);
    return bench::millisecondsOf([&] {
        for (int i = 0; i < titleCount; ++i)
            x11::set(labels[i % labelCount], XmNlabelString, x11::String(std::to_string(i)));
        bench::finishPaint(labels.front());
    });
}

/// The mean time from sending a click to the callback, which sets `called`. Ours passes the event filters on the way.
double timeClicks(Widget button, bool& called, bool filtered)
{
    Display* display = XtDisplay(button);
    Position x = 0, y = 0;
    // XTest moves the pointer in root coordinates, so a point 8 pixels inside the button is
    // translated first. Moving there and finishing the paint before the clock starts keeps the
    // enter events out of the first click.
    XtTranslateCoords(button, 8, 8, &x, &y);
    XTestFakeMotionEvent(display, 0, x, y, CurrentTime);
    bench::finishPaint(button);

    double total = 0;
    for (int click = 0; click < clickCount; ++click) {
        total += bench::millisecondsOf([&] {
            XTestFakeButtonEvent(display, Button1, True, CurrentTime);
            XTestFakeButtonEvent(display, Button1, False, CurrentTime);
            // Resetting the flag after sending the click loses nothing, because no event is
            // dispatched until the loop below runs. XtAppNextEvent blocks when the queue is empty;
            // if the callback never came, the alarm of the sample would end the process.
            for (called = false; !called;) {
                XEvent event;
                XtAppNextEvent(XtWidgetToApplicationContext(button), &event);
                // A false answer from the filter means that the event is not to be dispatched.
                if (!filtered || theApplication()->PreProcessEvent(&event))
                    XtDispatchEvent(&event);
            }
        });
        // Outside the timed part, so that redrawing the released button is neither counted nor
        // left over for the next click.
        bench::finishPaint(button);
    }
    return total / clickCount;
}

double clickOurs(VYRInteractiveApplication& application)
{
    auto* dialog = new VYRDlgDialog(&application, "Click", VYRDlgNoButtons);
    auto* button = new VYRDlgPushButton(dialog, "00000");
    bool called = false;
    // The callback keeps a reference to the local flag. That holds because timeClicks returns
    // before the flag goes out of scope, and the sample's process handles no events afterwards.
    application.AddAnalyseNotificationCB(button, button->GetPushBActivateNotification(),
                                         [&](VYRCommand*, VYRNotification*) { called = true; });
    dialog->SetVisibility(VYRDlgShow);
    bench::finishPaint(*button);
    return timeClicks(button->GetLetterObject()->widget, called, true);
}

double clickPlain(VYRInteractiveApplication&)
{
    const Widget button = showPlain(xmPushButtonWidgetClass, 1, 1).front();
    bool called = false;
    // Xt takes a plain function pointer, so the lambda captures nothing and gets the flag through
    // the client data.
    XtAddCallback(
        button, XmNactivateCallback, [](Widget, XtPointer flag, XtPointer) { *static_cast<bool*>(flag) = true; },
        &called);
    return timeClicks(button, called, false);
}

double destroyOurs(VYRInteractiveApplication& application, int count)
{
    const auto labels = showOurLabels(application, count, 100);
    // Fetched before the deletions, since no label is left afterwards to ask for its father.
    VYRDialog& dialog = *labels.front()->GetFatherWindow();
    return bench::millisecondsOf([&] {
        for (VYRDialog* label : labels)
            delete label;
        bench::finishPaint(dialog);
    });
}

double destroyPlain(VYRInteractiveApplication&)
{
    const auto labels = showPlain(xmLabelWidgetClass, siblingCount, 100);
    const Widget area = XtParent(labels.front());
    return bench::millisecondsOf([&] {
        // All at once first, or the parent would lay the others out again for each.
        XtUnmanageChildren(const_cast<Widget*>(labels.data()), siblingCount);
        for (const Widget label : labels)
            XtDestroyWidget(label);
        bench::finishPaint(area);
    });
}

const bench::Workload titles("titles", [] { bench::compare("titles", retitleOurs, retitlePlain); });
const bench::Workload click("click", [] { bench::compare("click", clickOurs, clickPlain); });
const bench::Workload destroy("destroy", [] {
    bench::compare(
        "destroy", [](VYRInteractiveApplication& application) { return destroyOurs(application, siblingCount); },
        destroyPlain);
    // Ours against ours: 10,000 labels beside 2,500. This shows whether deleting one label gets
    // dearer with the number of its siblings.
    bench::growth("destroy-growth", siblingCount / 4, destroyOurs);
});

} // namespace
