// The widgets of a child's frame, and how they are placed and drawn.

#include "document/l_VYRDlgClientMDI.h"

#include "core/Look.h"
#include "document/l_VYRDlgDocument.h"
#include "x11/Geometry.h"
#include "x11/Painter.h"

#include <Xm/DrawingA.h>
#include <Xm/PushB.h>

namespace {

using mdi::borderWidth;

constexpr int bevelWidth = 2;
constexpr int buttonsTop = 6;
/// What each icon adds to the width that a title bar needs, besides its own.
constexpr int iconGap = 2;

Widget createIconButton(Widget parent, const char* name, Pixmap picture, Pixel background, int x = 0)
{
    x11::Args args(XmNshadowThickness, 0, XmNhighlightThickness, 0, XmNmarginWidth, 0, XmNmarginHeight, 0);
    args.add(XmNfillOnArm, False, XmNtraversalOn, False, XmNbackground, background, XmNx, x, XmNlabelType, XmPIXMAP);
    if (picture)
        args.add(XmNlabelPixmap, picture);
    const Widget button = x11::create(xmPushButtonWidgetClass, parent, name, args);
    XtManageChild(button);
    return button;
}

// The 1 by 1 size is a placeholder until resizeWindow, as X does not accept a window of zero size.
// XmRESIZE_NONE stops the area from changing its own size to suit its children.
Widget createArea(Widget parent, const char* name, int margin)
{
    return x11::create(xmDrawingAreaWidgetClass, parent, name,
                       look::colours().add(XmNmarginWidth, margin, XmNmarginHeight, margin, XmNwidth, 1, XmNheight, 1,
                                           XmNresizePolicy, XmRESIZE_NONE));
}

// Without a picture the button keeps the one it has, so a child with no icon of its own stays on
// the default.
void showPicture(Widget button, Pixmap picture)
{
    if (picture)
        x11::set(button, XmNlabelPixmap, picture);
}

} // namespace

int l_VYRDlgClientMDI::buttonsWidth() const
{
    return minimizeIcon.width + maximizeIcon.width + closeIcon.width;
}

int l_VYRDlgClientMDI::minimizedWidth() const
{
    // The bracket is what the icons, gaps and borders take, and doubling it leaves room for the
    // title. With four icons 16 wide and a border of 4 it is 16 + 48 + 8 + 8 = 80, so the result
    // is 160.
    return 2 * (windowMenuIcon.width + buttonsWidth() + 4 * iconGap + 2 * borderWidth);
}

BSize l_VYRDlgClientMDI::minimumSize() const
{
    constexpr int leastContents = 20;
    // Halving takes the doubling in minimizedWidth back out, so a frame cannot be dragged narrower
    // than its buttons plus 20 pixels, nor lower than its title bar, 20 pixels of contents and the
    // lower border.
    return {minimizedWidth() / 2 + leastContents, titleHeight + leastContents + borderWidth};
}

// The icon cache holds one background for each name, so these three are the child's own.
void l_VYRDlgClientMDI::readOwnIcon(ChildMDI& child, const VYRString& iconName) const
{
    // The measures of the shared icon are set first and stand if the child names no icon or its
    // first picture cannot be read.
    child.iconHeight = windowMenuIcon.height;
    child.menuButtonWidth = windowMenuIcon.width + iconGap;
    if (iconName.IsNull())
        return;

    DlgVisual visual = visualOf(workArea);
    for (const auto& [icon, background] : {std::pair{&child.activeIcon, activeTitle},
                                           {&child.inactiveIcon, inactiveTitle},
                                           {&child.normalIcon, rgbOf(visual, GlobalXResources.documentBackground)}}) {
        constexpr int noCache = 1;
        Pixmap pixmap = None;
        BSize size;
        ReadBmp(iconName, &visual, &pixmap, nullptr, nullptr, nullptr, nullptr, &background, nullptr, size.width,
                size.height, 0, noCache);
        // The first picture that fails ends the loop. Those read before it are kept, and the users
        // of the empty ones fall back on windowMenuIcon or leave the button as it is.
        if (!pixmap)
            return;
        *icon = {visual.display, pixmap};
        child.iconHeight = size.height;
        child.menuButtonWidth = size.width + 2 * iconGap;
    }
}

// The buttons and the contents have to exist before resizeWindow places them. The frame is managed
// last, so that it appears with its size set and its handlers in place.
void l_VYRDlgClientMDI::createFrame(ChildMDI& child, const VYRString& name)
{
    child.frame = createArea(workArea, name + "_MDI", borderWidth);
    createButtons(child);
    child.work = createArea(child.frame, name + "DW", 0);
    XtManageChild(child.work);
    resizeWindow(child, child.restored);
    listenToFrame(child);
    XtManageChild(child.frame);
}

void l_VYRDlgClientMDI::createButtons(ChildMDI& child)
{
    const Pixel background = inactiveColours.background;
    child.menuButton = createIconButton(
        child.frame, "menu", child.inactiveIcon ? child.inactiveIcon.get() : windowMenuIcon.normal, background);

    child.buttonBox = createArea(child.frame, "buttonContainer", 0);
    x11::set(child.buttonBox, XmNbackground, background, XmNtraversalOn, False);
    // The box is exactly as wide as its three buttons. With icons 16 wide they stand at 0, 16 and
    // 32 in a box of 48, so a change to one offset has to be matched in buttonsWidth.
    x11::resize(child.buttonBox, buttonsWidth(), windowMenuIcon.height);
    child.minRestButton = createIconButton(child.buttonBox, "minrest", minimizeIcon.normal, background);
    child.maxRestButton =
        createIconButton(child.buttonBox, "maxrest", maximizeIcon.normal, background, minimizeIcon.width);
    child.closeButton = createIconButton(child.buttonBox, "close", closeIcon.normal, background,
                                         minimizeIcon.width + maximizeIcon.width);
    XtManageChild(child.buttonBox);
}

void l_VYRDlgClientMDI::listenToFrame(ChildMDI& child)
{
    // The handlers hold the child by plain reference, so they must not outlive it, which is why
    // they are kept in the child's own bindings. Passing shared_from_this keeps the child alive
    // while a called method runs, even if that method takes it off the list.
    x11::Bindings& bound = child.bindings;
    bound.onCallback(child.frame, XmNexposeCallback, [this, &child] { drawShadowAndText(child); });
    bound.onEvent(child.frame, ButtonPressMask | EnterWindowMask | LeaveWindowMask | PointerMotionMask,
                  [this, &child](XEvent* event) { localActions(child.shared_from_this(), *event); }, {.first = true});
    bound.onCallback(child.work, XmNdestroyCallback, [this, &child] { deleteDialog(child.shared_from_this()); });
    bound.onCallback(child.menuButton, XmNarmCallback, this, &l_VYRDlgClientMDI::menuButtonActivate);
    attachPopupMenu(child);

    // The state is read at the click and not when the handler is set up. The first button
    // therefore sends Restore for a minimised child and Minimize for a normal or maximised one.
    // With nullopt nothing compares equal, so the close button sends Close in every state.
    const auto requests = [&](Widget button, Message usually, std::optional<State> undone) {
        bound.onCallback(button, XmNactivateCallback, [this, &child, usually, undone] {
            sendMessage(child.shared_from_this(), stateOf(child) == undone ? Message::Restore : usually);
        });
    };
    requests(child.minRestButton, Message::Minimize, State::Minimized);
    requests(child.maxRestButton, Message::Maximize, State::Maximized);
    requests(child.closeButton, Message::Close, std::nullopt);
}

void l_VYRDlgClientMDI::configureWindow(ChildMDI& child)
{
    // Brings the whole frame into line with the child's state, so callers change the state or the
    // stored place first and then call this. A frame or contents already being destroyed is left
    // alone.
    if (!x11::isLive(child.frame) || !x11::isLive(child.work))
        return;
    const State state = stateOf(child);
    // Minimised contents stay managed and are only unmapped, so their widgets survive until the
    // child is restored.
    XtSetMappedWhenManaged(child.work, state != State::Minimized);
    setButtonsPixmap(child, state);
    setTitleColours(child);

    if (state == State::Normal) {
        resizeWindow(child, child.restored);
    } else if (state == State::Minimized) {
        resizeWindow(child, {child.iconCorner.x, child.iconCorner.y, minimizedWidth(), titleHeight});
    } else {
        updateShellTitle();
        // This can recalculate the document's layout, so it comes before workSize is read for the
        // maximised place.
        updateWindowMenuButton();
        // The border and the title bar lie outside the work area.
        resizeWindow(child, {-borderWidth, -titleHeight, workSize.width + 2 * borderWidth,
                             workSize.height + titleHeight + borderWidth});
    }
}

/// Resizing the contents runs the application's callbacks, so it comes last.
void l_VYRDlgClientMDI::resizeWindow(ChildMDI& child, const DRECT& wanted)
{
    // A copy is taken because configureWindow passes child.restored itself, which could change
    // while the calls below run.
    const DRECT place = wanted;
    const State state = stateOf(child);
    // The bevel and the room for the title depend on the size, so a new size needs a full repaint.
    // A mere move does not.
    if (x11::sizeOf(child.frame) != BSize{place.width, place.height})
        x11::repaint(child.frame);
    x11::configure(child.frame, place);
    x11::move(child.menuButton, borderWidth, (titleHeight - child.iconHeight) / 2);
    // The title bar of a maximised child lies above the work area, so its buttons drop by
    // titleHeight to the first visible row. With a border of 4, buttons 48 wide and a work area of
    // 400, the frame is 408 wide and the box starts at 356, which ends it at the right edge of the
    // work area.
    x11::move(child.buttonBox, place.width - buttonsWidth() - borderWidth,
              state == State::Maximized ? titleHeight : buttonsTop);
    // In the maximised state the box overlaps the contents and would be hidden behind them if it
    // were not raised.
    x11::raise(child.buttonBox);
    // Minimised contents keep their last size, since a frame that is only a title bar would give
    // them a negative height. For a maximised frame of 408 by 328 with a border of 4 and a title
    // of 24, the contents come to 400 by 300, the whole work area.
    if (state != State::Minimized)
        x11::configure(child.work, {borderWidth, titleHeight, place.width - 2 * borderWidth,
                                    place.height - titleHeight - borderWidth});
}

void l_VYRDlgClientMDI::setButtonsPixmap(const ChildMDI& child, State state) const
{
    showPicture(child.minRestButton, (state == State::Minimized ? restoreIcon : minimizeIcon).normal);
    showPicture(child.maxRestButton, (state == State::Maximized ? restoreIcon : maximizeIcon).normal);
}

const CaptionColours& l_VYRDlgClientMDI::coloursOf(const ChildMDI& child) const
{
    return activeChild().get() == &child ? activeColours : inactiveColours;
}

void l_VYRDlgClientMDI::setTitleColours(const ChildMDI& child) const
{
    const Pixel background = coloursOf(child).background;
    // The frame's own background serves as the record of which colours are in use, so calls that
    // change nothing cost no redrawing. Anything else that depends on activation has to follow
    // this test as well.
    if (x11::get<Pixel>(child.frame, XmNbackground) == background)
        return;
    // Besides the background, XmChangeColor works out matching foreground and shadow colours,
    // which setting XmNbackground alone would not do.
    XmChangeColor(child.frame, background);
    x11::set(child.menuButton, XmNbackground, background);
    showPicture(child.menuButton, activeChild().get() == &child ? child.activeIcon : child.inactiveIcon);
}

void l_VYRDlgClientMDI::drawShadowAndText(const ChildMDI& child) const
{
    // A frame on its way out is not worth painting.
    const Widget frame = child.frame;
    if (!x11::isLive(frame))
        return;
    const BSize size = x11::sizeOf(frame);
    x11::Painter painter(frame);

    // Measured on a fixed sample, so the title sits at the same height whatever letters it
    // contains.
    const int textHeight = XmStringHeight(GlobalXResources.documentFont, x11::String("Wq"));
    const int top = (titleHeight - textHeight) / 2;
    // The text runs from the right of the menu button to a few gaps before the button box. Both
    // the fill and the drawing use this rectangle, so a long title does not wipe out the buttons.
    const BRect text{borderWidth + child.menuButtonWidth, top, size.width - buttonsWidth() - 3 * iconGap - borderWidth,
                     top + textHeight};
    // Anti-aliased text grows bolder each time it is drawn over itself.
    painter.fill(text, coloursOf(child).background);
    painter.text(child.title, GlobalXResources.documentFont, text, coloursOf(child).text);
    painter.bevel(rectAt({}, size), bevelWidth);
}
