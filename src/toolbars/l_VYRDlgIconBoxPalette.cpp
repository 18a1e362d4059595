#include "toolbars/l_VYRDlgIconBox.h"

#include "VYRDlgIconBox.h"
#include "VYREventLoop.h"
#include "document/l_VYRDlgDocument.h"
#include "input/LocalEvents.h"
#include "toolbars/l_VYRDlgFloatingFrame.h"
#include "toolbars/l_VYRDlgToolBar.h"
#include "x11/Geometry.h"
#include "x11/Painter.h"
#include "x11/Resources.h"

#include <X11/cursorfont.h>
#include <Xm/MwmUtil.h>

namespace {

/// The part of the button, from its bottom right corner, that opens the palette.
constexpr BSize openingZone{10, 40};
constexpr int unspecifiedInputMode = -1;

} // namespace

/// Takes the events for as long as the palette is popped up.
class l_VYRDlgIconBox::PaletteLoop {
public:
    PaletteLoop(l_VYRDlgIconBox& box, BPoint opening) : box(box), opening(opening) {}
    void run();

private:
    bool isOpen() const { return box.grab && box.palette && box.palette->heldAfloat() && frame().isShown(); }
    l_VYRDlgFloatingFrame& frame() const { return *box.palette->heldAfloat(); }

    void handleButton(XEvent& event);
    void press(XEvent& event, Widget target);
    void release(XEvent& event, Widget target);
    void deliverRelease(XEvent& event, Widget target);

    l_VYRDlgIconBox& box;
    BPoint opening;
    /// The widget in the palette on which a button is down.
    x11::WidgetRef pressed;
};

void l_VYRDlgIconBox::PaletteLoop::run()
{
    const VYREventLoop::Nested usersTurn;
    // Whatever closes the palette unmaps it, which wakes this loop.
    while (isOpen()) {
        XEvent event;
        XtAppNextEvent(GetApplicationContext(), &event);
        if (event.type == MotionNotify || isWheel(event))
            continue;
        if (event.type == EnterNotify || event.type == LeaveNotify)
            announceCrossing(event.xcrossing);
        readdressSpaceMouse(event);
        if (isOpen() && (event.type == ButtonPress || event.type == ButtonRelease))
            handleButton(event);
        else
            XtDispatchEvent(&event);
    }
    box.grab.release();
}

void l_VYRDlgIconBox::PaletteLoop::handleButton(XEvent& event)
{
    const BPoint pointer{event.xbutton.x_root, event.xbutton.y_root};
    const Widget target = XtWindowToWidget(event.xany.display, event.xany.window);
    const l_VYRDialog* letter = fromWidget(target);
    const bool onMember = letter && letter != box.palette && letter->isWithin(box.palette);

    if (pressed && event.type == ButtonRelease)
        return release(event, target);
    // A plain click on the strip leaves the palette open.
    if (pointer == opening && !(onMember && event.type == ButtonPress))
        return;

    if (!touches(screenRectOf(frame().shell), pointer) || (!onMember && letter != box.palette)) {
        box.popdown();
    } else if (!onMember) {
        box.tearOff();
    } else if (event.type == ButtonPress) {
        press(event, target);
    } else {
        box.popdown();
        XEvent impliedPress = event;
        impliedPress.type = ButtonPress;
        impliedPress.xbutton.state &= ~(Button1Mask | Button2Mask | Button3Mask);
        XtDispatchEvent(&impliedPress);
        deliverRelease(event, target);
    }
}

void l_VYRDlgIconBox::PaletteLoop::press(XEvent& event, Widget target)
{
    const l_VYRDialog* member = fromWidget(target);
    if (member->IsAKindOf(Kind::CheckButton) && member->hasStyle(VYRDlgDisable))
        return box.popdown();
    pressed = target;
    XtDispatchEvent(&event);
}

void l_VYRDlgIconBox::PaletteLoop::release(XEvent& event, Widget target)
{
    const Widget armed = std::exchange(pressed, {});
    if (armed != target) {
        // It learns that the button was let go elsewhere.
        const BPoint inside = BPoint{event.xbutton.x_root, event.xbutton.y_root} - cornerOf(screenRectOf(armed));
        event.xbutton.window = XtWindow(armed);
        event.xbutton.x = inside.x;
        event.xbutton.y = inside.y;
        XtDispatchEvent(&event);
        return box.popdown();
    }
    // A check button closes the palette itself, once no second click can follow.
    const l_VYRDialog* member = fromWidget(target);
    if (!member || !member->IsAKindOf(Kind::CheckButton) || event.xbutton.button != Button1)
        box.popdown();
    deliverRelease(event, target);
}

void l_VYRDlgIconBox::PaletteLoop::deliverRelease(XEvent& event, Widget target)
{
    // A member with an icon stays sensitive when it is disabled.
    const l_VYRDialog* member = fromWidget(target);
    if (member && member->IsAKindOf(Kind::RadioButton) && member->IsGloballySensitive() &&
        event.xbutton.button == Button1)
        box.SetSelect(target, 1);
    XtDispatchEvent(&event);
}

unsigned long l_VYRDlgIconBox::GetLayoutDirection() const
{
    if (!fatherIs(Kind::ToolBar))
        return style & (VYRDlgIconBoxHorizontal | VYRDlgIconBoxVertical);
    return static_cast<l_VYRDlgToolBar*>(father)->orientationFlag ? VYRDlgIconBoxVertical : VYRDlgIconBoxHorizontal;
}

void l_VYRDlgIconBox::popup(Widget, XEvent* event, Boolean* continueDispatch)
{
    if (!palette || grab || dying)
        return;
    // Button, motion and crossing events all have their position here.
    const XButtonEvent& pointer = event->xbutton;
    const BSize size = x11::sizeOf(widget);
    const bool inZone = hasStyle(VYRDlgIconBoxAlwaysOpens) ||
                        (pointer.x >= size.width - openingZone.width && pointer.y >= size.height - openingZone.height);
    CrossCursor = x11::fontCursor(pointer.display, XC_crosshair);
    x11::defineCursor(widget, inZone ? CrossCursor : None);

    const l_VYRDialog* button = GetSelectedButton();
    const bool usable = button && !button->hasStyle(VYRDlgDisable);
    const bool opens = inZone && event->type == ButtonPress && pointer.button == Button1;
    // Motif activates a button on a release even when it never saw the press.
    if (event->type == ButtonPress)
        pressReachedButton = !opens && usable;
    if (event->type == ButtonRelease)
        *continueDispatch = std::exchange(pressReachedButton, false);
    else if (event->type != LeaveNotify)
        *continueDispatch = !opens && (usable || inZone);
    if (event->type == ButtonPress)
        dragGesture.begin(event->xbutton);
    if (!opens)
        return;

    const KeepAlive keep(*this);
    if (const BPoint opening{pointer.x_root, pointer.y_root}; openPalette(opening))
        PaletteLoop(*this, opening).run();
}

/// True when the palette is up and the pointer is grabbed.
bool l_VYRDlgIconBox::openPalette(BPoint pointer)
{
    const KeepAlive keep(*palette);
    l_VYRDlgToolBar& toolBar = *palette;
    // The box is not told when a frame around it moves to another window.
    update(0);
    toolBar.dockContext.tornOff = false;
    toolBar.dockContext.floatAlignment = GetLayoutDirection() == VYRDlgIconBoxHorizontal ? Align::Top : Align::Left;
    toolBar.SetDockState(VYRDlgDockNone);
    if (!toolBar.IsActuallyVisible())
        toolBar.SetVisibility(VYRDlgShow);

    // A frame under a hidden document, or under another window than a modal one, could not be used.
    const l_VYRDialog* window = hasStyle(VYRDlgIconBoxFixedPalette) ? nullptr : toolBar.documentWindow;
    l_VYRDlgFloatingFrame* frame = toolBar.enterFloatingFrame(
        window ? window->GetBaseWidget(l_VYRDlgWindow::documentClientArea) : GetBaseWidget(0));
    if (!frame || dying)
        return false;

    const BSize size = x11::sizeOf(frame->shell);
    Screen* screen = XtScreen(widget);
    frame->SetPosition({std::min(pointer.x, WidthOfScreen(screen) - size.width),
                        std::min(pointer.y, HeightOfScreen(screen) - size.height)});
    x11::set(frame->shell, XmNmwmInputMode, MWM_INPUT_FULL_APPLICATION_MODAL);
    frame->show();
    x11::defineCursor(widget, None);

    constexpr unsigned events =
        ButtonPressMask | ButtonReleaseMask | EnterWindowMask | LeaveWindowMask | PointerMotionMask;
    grab = x11::Grab::pointer(XtDisplay(widget), XtWindow(widget), events, CrossCursor, true);
    return static_cast<bool>(grab);
}

void l_VYRDlgIconBox::popdown()
{
    grab.release();
    if (!palette || !palette->heldAfloat() || palette->dockContext.tornOff)
        return;
    palette->heldAfloat()->hide();
    x11::set(palette->heldAfloat()->shell, XmNmwmInputMode, unspecifiedInputMode);
}

void l_VYRDlgIconBox::tearOff()
{
    const BPoint corner = cornerOf(screenRectOf(palette->heldAfloat()->shell));
    popdown();
    if (hasStyle(VYRDlgIconBoxFixedPalette) || !palette->documentWindow)
        return;
    palette->dockContext.floating = palette->dockContext.tornOff = true;
    palette->dockContext.floatingPosition = corner;
    palette->dockContext.SaveSettings();
    palette->SetDockState(VYRDlgDockFloating);
}
