/*
 * Runs the window around a floating tool bar: its caption, border and close box, and what the
 * pointer does there. Creation makes a popup shell with a drawing area, and in that area a dock
 * bar for the one tool bar; the layout then derives the window's size from what the tool bar
 * needs, and showing the window is a separate step. One handler receives the pointer events,
 * remembers a press, and passes drags, resizes and double clicks on to the tool bar's dock
 * context. The tool bar can move elsewhere while its frame exists, so layout, drawing and pointer
 * handling check that it is still held here.
 */
#include "toolbars/l_VYRDlgFloatingFrame.h"

#include "application/GrabWindows.h"
#include "core/Look.h"
#include "core/WidgetToDestroy.h"
#include "core/l_VYRDlgRsc.h"
#include "images/CaptionColours.h"
#include "input/LocalEvents.h"
#include "toolbars/l_VYRDlgToolBar.h"
#include "x11/Geometry.h"
#include "x11/Painter.h"
#include "x11/String.h"
#include "x11/Widgets.h"

#include <X11/cursorfont.h>
#include <Xm/DialogS.h>
#include <Xm/DrawingA.h>

#include <set>

using namespace std::chrono_literals;

namespace {

constexpr int border = 4, captionRoom = 24, captionPadding = 2;
/// The frame's border takes the place of this much of the tool bar's margin.
constexpr int hiddenMargin = 4;

unsigned cursorShapeOf(ResizeEdge edge)
{
    constexpr unsigned shapes[] = {XC_left_side,        XC_right_side,  XC_top_side,           XC_top_left_corner,
                                   XC_top_right_corner, XC_bottom_side, XC_bottom_left_corner, XC_bottom_right_corner};
    // The index is the distance from Left, so the table has to keep the order of the ResizeEdge
    // enumerators.
    return shapes[static_cast<int>(edge) - static_cast<int>(ResizeEdge::Left)];
}

/// The numbers in the names of the frames that exist. Xt keeps every widget name for the life of the process, so a
/// frame takes the lowest number that no other frame holds: floating tool bars again and again adds no names. The set
/// outlives every frame, also those that go as the process ends.
std::set<int>& numbersTaken()
{
    static auto& taken = *new std::set<int>;
    return taken;
}

int takeNumber()
{
    int number = 1;
    // The set is sorted, so the walk ends at the first gap: with 1, 2 and 4 taken, the result is
    // 3.
    for (auto taken = numbersTaken().begin(); taken != numbersTaken().end() && *taken == number; ++taken)
        ++number;
    numbersTaken().insert(number);
    return number;
}

CaptionColours captionColours(bool floatingOnly)
{
    static const CaptionColours usual = allocbg({0, 0, 80});
    return floatingOnly ? CaptionColours{GlobalXResources.undockedToolBarBackground, usual.background} : usual;
}

} // namespace

l_VYRDlgFloatingFrame::~l_VYRDlgFloatingFrame()
{
    // The bindings go first, so that no event reaches the frame while it is taken apart. The
    // bubble's timer must be stopped as well, since its function holds a pointer to this frame.
    // For a frame that was never created, erasing 0 changes nothing, because numbers begin at 1.
    bindings.clear();
    BulleToolbarDestroy();
    destroyWidgetLater(shell);
    numbersTaken().erase(number);
}

void l_VYRDlgFloatingFrame::Create(Widget parent)
{
    if (shell || !x11::isLive(parent))
        return;
    // A frame whose shell has gone can come here a second time. Its old number is given back
    // first, or it would stay taken for good.
    numbersTaken().erase(number);
    number = takeNumber();
    const std::string suffix = std::to_string(number);
    const DlgVisual visual = applicationVisual();
    // X refuses a window whose depth or colormap does not fit its visual, so the three are passed
    // together.
    x11::Args args = look::colours().add(XmNvisual, visual.visual, XmNdepth, visual.depth, XmNcolormap, visual.colormap,
                                         XmNallowShellResize, True);
    // Asks the window manager for no decoration. XmDO_NOTHING makes Motif leave the shell alone
    // when the window manager wants it closed; the frame's own way to close goes through the tool
    // bar.
    args.add(XmNmwmDecorations, 0, XmNmwmFunctions, 0, XmNdeleteResponse, XmDO_NOTHING);
    shell = x11::create(XmCreateDialogShell, parent, ("FloatingFrame" + suffix).c_str(), args);
    // XmRESIZE_NONE keeps the area from following the size of its children. The 208 by 76 is
    // provisional, until RecalcLayout sets the real size.
    area = x11::create(xmDrawingAreaWidgetClass, shell, ("FloatingFrameDa" + suffix).c_str(),
                       look::colours().add(XmNmarginWidth, 0, XmNmarginHeight, 0, XmNwidth, 208, XmNheight, 76,
                                           XmNresizePolicy, XmRESIZE_NONE));
    shown = false;

    closeBox = readIcon(l_VYRDlgRsc::GetString("CloseWindow.icon", ""), area);
    // Drops the image and the width, which leaves nothing to press, but keeps the height, from
    // which expose takes the depth of the caption.
    if (toolBar.hasStyle(VYRDlgFloatingOnly))
        closeBox = {.height = closeBox.height};

    registerGrabWindow(shell);
    bindings.onEvent(shell, ButtonPressMask, &toolBar, &l_VYRDialog::threeButtonEH);
    bindings.onCallback(area, XmNexposeCallback, this, &l_VYRDlgFloatingFrame::expose);
    bindings.onEvent(area, ButtonPressMask | ButtonReleaseMask | EnterWindowMask | LeaveWindowMask | PointerMotionMask,
                     this, &l_VYRDlgFloatingFrame::localActions, {.first = true});
    XtRealizeWidget(area);
    l_VYRDlgDockBar::Create(area, Align::Any, DockBarId::Floating);
}

bool l_VYRDlgFloatingFrame::holdsToolBar() const
{
    return toolBar.dockBar == this && x11::isLive(area);
}

void l_VYRDlgFloatingFrame::RemoveControlBar(l_VYRDlgToolBar* leaving, bool remove)
{
    RemoveRef(leaving, remove);
    hide();
}

// ---- Geometry

BRect l_VYRDlgFloatingFrame::CalcBorders(const BRect& bare)
{
    return {bare.left - border, bare.top - captionRoom, bare.right + border, bare.bottom + border};
}

void l_VYRDlgFloatingFrame::RecalcLayout()
{
    toolBar.globalUpdate(0);
    // Asked after the update rather than before it, so that a tool bar which is no longer in this
    // frame by then is not laid out here.
    if (!holdsToolBar())
        return;
    style = toolBar.barStyle = toolBar.dockContext.floatAlignment;
    const BSize needed = toolBar.CalcDynamicLayout(isHorizontal(), toolBar.isUndocked(), true);
    SetToolBarPos(toolBar, rectAt({}, needed));
    toolBar.SetTruncation(false, 0);
    toolBar.dockContext.justDropped = false;

    const bool bare = toolBar.GetDockState() == VYRDlgDockNone;
    // If the tool bar needs 200 by 60, its window gets 196 by 56 at (4, 24), and the frame becomes
    // 204 by 84. A palette without a frame gets exactly the size it needs.
    const BRect inside =
        bare ? rectAt({}, needed)
             : rectAt({border, captionRoom}, {needed.width - hiddenMargin, needed.height - hiddenMargin});
    BSize size = sizeOf(bare ? inside : CalcBorders(inside));
    // Room for the status line of an input method.
    if (const int line = l_VYRDialog::MaxSizeOfChar().height; line != 0 && toolBar.GetFirstEditable())
        size.height += line + border;

    x11::configure(outer, placeOf(inside));
    // If both windows have the right size already, resizing and repainting are skipped. Otherwise
    // the whole area is drawn again, because the bevel and the close box depend on where its right
    // edge lies.
    if (size == x11::sizeOf(shell) && size == x11::sizeOf(area))
        return;
    x11::resize(area, size.width, size.height);
    x11::resize(shell, size.width, size.height);
    x11::repaint(area);
}

void l_VYRDlgFloatingFrame::SetPosition(BPoint corner)
{
    x11::move(shell, corner.x, corner.y);
}

void l_VYRDlgFloatingFrame::show()
{
    // The exchange stands second, so a frame that does not hold its tool bar is not marked as
    // shown, and a repeated call does not pop the shell up again.
    if (!holdsToolBar() || std::exchange(shown, true))
        return;
    XtManageChild(area);
    XtPopup(shell, XtGrabNone);
    grabWindows::invalidate();
}

void l_VYRDlgFloatingFrame::hide()
{
    BulleToolbarDestroy();
    // A remembered press must not outlast the window, or a later motion with button 1 down would
    // start a drag from it.
    pressPoint.reset();
    if (std::exchange(shown, false) && x11::isLive(shell))
        XtPopdown(shell);
}

// ---- Drawing

void l_VYRDlgFloatingFrame::repaintCaption()
{
    x11::repaint(area);
}

BRect l_VYRDlgFloatingFrame::closeBoxRect() const
{
    // Placed from the right edge of the area as it is now: an icon 16 wide in an area of 204
    // starts at 204 - 6 - 16 = 182.
    const int inset = border + captionPadding;
    return rectAt({x11::sizeOf(area).width - inset - closeBox.width, inset}, {closeBox.width, closeBox.height});
}

void l_VYRDlgFloatingFrame::expose()
{
    if (!holdsToolBar() || awaitsDestruction(area) || toolBar.GetDockState() != VYRDlgDockFloating)
        return;
    const BSize size = x11::sizeOf(area);
    const CaptionColours colours = captionColours(toolBar.hasStyle(VYRDlgFloatingOnly));
    const BRect close = closeBoxRect();

    x11::Painter painter(area);
    painter.bevel(rectAt({}, size), 2);
    // The caption's depth follows the icon, while captionRoom is fixed at 24. The inset of 6, an
    // icon 16 high and the padding of 2 just fill that; a higher icon would make the caption run
    // into the tool bar.
    painter.fill({border, border, size.width - border, close.bottom + captionPadding}, colours.background);
    painter.copy(closeBox.normal, sizeOf(close), cornerOf(close));

    painter.text(x11::String(toolBar.GetTitle()), GlobalXResources.documentFont,
                 {border + captionPadding, close.top, close.left, close.bottom}, colours.text);
}

// ---- The pointer

void l_VYRDlgFloatingFrame::localActions(XEvent* event)
{
    if (!holdsToolBar() || toolBar.GetDockState() == VYRDlgDockNone)
        return;
    // Closing or docking may delete the tool bar, and with it this frame, which it owns, while the
    // handler is still running.
    const l_VYRDialog::KeepAlive keep(toolBar);
    switch (event->type) {
    case ButtonPress:
        return press(event->xbutton);
    case ButtonRelease:
        return release(event->xbutton);
    case EnterNotify:
        BulleToolbarDestroy();
        return hover({event->xcrossing.x, event->xcrossing.y});
    case LeaveNotify:
        BulleToolbarDestroy();
        return x11::defineCursor(area, None);
    default:
        if (event->xmotion.state & Button1Mask)
            return startDragging();
        return hover({event->xmotion.x, event->xmotion.y});
    }
}

void l_VYRDlgFloatingFrame::press(const XButtonEvent& event)
{
    if (event.button != Button1)
        return;
    BulleToolbarDestroy();
    // A press merely arms the close box; release closes the tool bar if the pointer is still on
    // it. Such a press returns before the double-click test and so does not count as half of a
    // double click.
    closePressed = closeBox && touches(closeBoxRect(), {event.x, event.y});
    if (closePressed)
        return;
    if (completesDoubleClick(event, lastPressTime))
        toolBar.dockContext.ToggleDocking();
    else
        pressPoint = BPoint{event.x, event.y};
}

void l_VYRDlgFloatingFrame::release(const XButtonEvent& event)
{
    if (event.button != Button1)
        return;
    pressPoint.reset();
    if (std::exchange(closePressed, false) && touches(closeBoxRect(), {event.x, event.y}) &&
        !VYRDlgToolBar::ToolBarsAreLocked())
        toolBar.close();
}

// What was pressed decides: the first motion may well have left the narrow rim.
void l_VYRDlgFloatingFrame::startDragging()
{
    // Emptied as it is read, so that one press starts at most one drag, however many motion events
    // follow.
    const std::optional<BPoint> pressed = std::exchange(pressPoint, std::nullopt);
    if (!pressed)
        return;
    // The next press after a drag counts as a first click, not as the second half of a double
    // click.
    lastPressTime = 0;
    const BPoint onScreen = cornerOf(screenRectOf(area)) + *pressed;
    // On the rim of a tool bar that cannot be resized, the press drags it instead.
    if (const auto edge = resizeEdgeAt(*pressed, x11::sizeOf(area)); edge && toolBar.IsResizable())
        toolBar.dockContext.StartResize(*edge, onScreen);
    else
        toolBar.dockContext.StartDrag(onScreen);
}

void l_VYRDlgFloatingFrame::hover(BPoint pointer)
{
    const BRect close = closeBoxRect();
    const BRect caption{0, 0, close.left + border, closeBox.height + border};
    // The close box is tested first, because the caption's rectangle overlaps it by the width of
    // the border. A pending timer is not started anew, so the bubble comes 600 ms after the
    // pointer reached the caption, even if it keeps moving there.
    if (touches(close, pointer) || !touches(caption, pointer))
        BulleToolbarDestroy();
    else if (!bubble && !bubbleTimer.isPending())
        bubbleTimer.start(600ms, [this] { BulleToolbarTimeOut(); });

    if (toolBar.IsResizable()) {
        const auto edge = resizeEdgeAt(pointer, x11::sizeOf(area));
        x11::defineCursor(area, edge ? x11::fontCursor(XtDisplay(area.get()), cursorShapeOf(*edge)) : None);
    }
}

void l_VYRDlgFloatingFrame::BulleToolbarTimeOut()
{
    if (holdsToolBar())
        bubble = x11::shellOf(toolBar.CreateHelpShell(toolBar.GetTitle(), 0, 0));
}

void l_VYRDlgFloatingFrame::BulleToolbarDestroy()
{
    // The timer is cancelled along with the bubble, or one that is still due would appear after
    // the pointer has left.
    bubbleTimer.cancel();
    bubble.destroy();
}
