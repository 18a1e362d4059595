// Dragging the separator at the right edge of a column.

#include "controls/multilist/l_VYRDlgMultiList.h"

#include "x11/Geometry.h"
#include "x11/Painter.h"

#include <X11/cursorfont.h>

namespace {

// Lets the user drag a column's separator to a new width, or double-click it to fit the contents.
// resizeColumn turns the X events into steps, and HandleColumnResize carries them out.
// separatorDrag exists from press to release and holds where the separator was gripped and how far
// it has been moved. Meanwhile only an inverted line moves; the columns change at the end.
constexpr int narrowestColumn = 10;

} // namespace

void l_VYRDlgMultiList::resizeColumn(Widget separator, XEvent* event)
{
    const KeepAlive keep(*this);
    const bool isPress = event->type == ButtonPress && event->xbutton.button == Button1;
    if (isPress) {
        // Commits an open edit and settles pending changes before anything is measured. Both can
        // run foreign code, hence the KeepAlive above, and the column is looked up afterwards.
        editorActivate();
        applyChanges();
    }
    const int column = columnOf(separator);
    if (column == none)
        return;

    if (event->type == EnterNotify) {
        x11::defineCursor(separator, x11::fontCursor(XtDisplay(separator), XC_crosshair));
    } else if (isPress) {
        HandleColumnResize(column, event->xbutton.x, ResizeStep::Start);
    } else if (separatorDrag && event->type == MotionNotify) {
        HandleColumnResize(column, event->xmotion.x, ResizeStep::Move);
    } else if (separatorDrag && event->type == ButtonRelease && event->xbutton.button == Button1) {
        // Two quick clicks without movement fit the column. Resetting the time keeps a third click
        // from counting as another double click.
        const bool fits = separatorDrag->distance == 0 && isDoubleClickTime(lastSeparatorClickTime, event->xbutton);
        lastSeparatorClickTime = fits ? 0 : event->xbutton.time;
        HandleColumnResize(column, event->xbutton.x, fits ? ResizeStep::Fit : ResizeStep::Commit);
    }
}

void l_VYRDlgMultiList::HandleColumnResize(int column, int pointerX, ResizeStep step)
{
    const Widget separator = views[column].separator;
    const int centre = x11::get<Position>(separator, XmNx) + x11::sizeOf(separator).width / 2;
    const int width = x11::sizeOf(views[column].form).width;
    if (step == ResizeStep::Start) {
        separatorDrag = SeparatorDrag{pointerX, 0};
        return invertLine(centre);
    }

    // Every step after Start first removes the line at its old place, so distance must not change
    // before this.
    invertLine(centre + separatorDrag->distance);
    if (step == ResizeStep::Move) {
        // The separator stays put, so the difference is the whole movement. Gripped at 3 with the
        // pointer at 43, a width of 100 becomes 140; a move that would leave less than 10 keeps
        // the last distance.
        if (const int distance = pointerX - separatorDrag->grip; width + distance >= narrowestColumn)
            separatorDrag->distance = distance;
        return invertLine(centre + separatorDrag->distance);
    }

    widthOf(column).pixels = step == ResizeStep::Fit ? computeMinWidth(column) : width + separatorDrag->distance;
    separatorDrag.reset();
    applyChanges(Changed::TextWidths);
}

/// A second call at the same place takes the line away.
void l_VYRDlgMultiList::invertLine(int x) const
{
    const Widget form = mainForm;
    XGCValues values{};
    values.function = GXinvert;
    // The columns are child windows covering the form; without this mode the line would be cut off
    // at them.
    values.subwindow_mode = IncludeInferiors;
    const x11::OwnedGC gc = x11::createGC(XtDisplay(form), XtWindow(form), GCFunction | GCSubwindowMode, values);
    XDrawLine(XtDisplay(form), XtWindow(form), gc, x, 0, x, x11::sizeOf(form).height);
}
