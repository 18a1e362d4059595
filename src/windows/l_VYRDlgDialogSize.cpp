#include "windows/l_VYRDlgDialog.h"

#include "core/ScopedValue.h"
#include "layout/l_VYRDlgLayoutManager.h"
#include "windows/MDIHost.h"
#include "windows/PowerInputBar.h"
#include "x11/Geometry.h"
#include "x11/Resources.h"
#include "x11/Unmapped.h"

namespace {

constexpr BSize emptyWorkAreaSize{200, 200};
constexpr int menuBarHeight = 35;
/// What is left between a dialog that has outgrown its place and the edge of the screen.
constexpr int screenMargin = 25;

void setResizePolicy(Widget area, unsigned char policy)
{
    x11::set(area, XmNresizePolicy, policy);
}

/// By how much an extent may change, when it has to stay above 1 and at or above a minimum.
int allowedGrowth(int extent, int growth, int minimum)
{
    return std::max(extent + growth > 1 ? extent + growth : extent, minimum) - extent;
}

int pulledOnScreen(int start, int extent, int screenExtent)
{
    const int inside = screenExtent - extent - screenMargin;
    return start + extent > screenExtent && inside >= 0 ? inside : start;
}

} // namespace

bool l_VYRDlgDialog::hasContents() const
{
    for (const l_VYRDialog* child : childLetters())
        if (!child->isAnyOf(Kind::Window, Kind::Menu))
            return true;
    return false;
}

BSize l_VYRDlgDialog::layOutContents()
{
    if (!hasMargin()) {
        layoutManager->initX(0);
        layoutManager->initY(0);
    }
    layoutManager->Layout();
    BSize natural;
    layoutManager->getSize(natural.width, natural.height);
    natural.height += statusHeight();
    return natural;
}

void l_VYRDlgDialog::tellLayoutOfWorkArea()
{
    if (hasContents())
        layoutManager->updateSize(workAreaSize.width, workAreaSize.height - statusHeight(), 0);
    placeStatusBar();
}

/// Along the bottom of the work area.
void l_VYRDlgDialog::placeStatusBar()
{
    if (const int height = statusHeight())
        x11::configure(GetStatusBar()->GetBaseWidget(0), {0, workAreaSize.height - height, workAreaSize.width, height});
}

void l_VYRDlgDialog::SetWorkAreaSize()
{
    if (isMDIChild() || !workArea || workAreaSize.width == 0 || workAreaSize.height == 0)
        return;
    const x11::Unmapped whileResized(workArea);
    x11::requestSize(workArea, workAreaSize);
}

void l_VYRDlgDialog::SetWindowMinSize()
{
    if (isMDIChild() || GetFullScreen())
        return;
    BSize minimum = workAreaSize;
    layoutManager->computeMinSize(minimum.width, minimum.height);
    // In a narrower dialog the buttons would wrap, and take their new rows out of the work area.
    minimum.width = std::max(minimum.width, buttonRowWidth());
    const int minimumWidth = rect.width - workAreaSize.width + std::max(minimum.width, minimumWorkAreaSize.width);
    x11::set(shell(), XmNminWidth, std::max(minimumWidth, menuBarRowWidth()), XmNminHeight,
             rect.height - workAreaSize.height + std::max(minimum.height, minimumWorkAreaSize.height));
}

void l_VYRDlgDialog::applySize()
{
    if (rect.width <= 0 || rect.height <= 0)
        return;
    if (isMDIChild() && mdiHost())
        mdiHost()->SetDialogSize(this, rect.width, rect.height);
    // A dialog shell that is not showing its child takes the child's size at the next pop-up.
    else if (!isMDIChild() && built && XtIsManaged(widget))
        x11::requestSize(shell(), {rect.width, rect.height});
}

void l_VYRDlgDialog::shellPoppedUp()
{
    applySize();
    l_VYRDlgWindow::shellPoppedUp();
}

void l_VYRDlgDialog::Resize()
{
    const Widget frame = isMDIChild() ? widget : shell();
    if (resizeGuard || !x11::isLive(frame))
        return;
    const ScopedValue guard(resizeGuard, true);
    const KeepAlive acrossCallbacks(*this);

    if (isMDIChild())
        return resizeMDIChild();
    const BSize size = x11::sizeOf(frame);
    if (!firstSizingPending) {
        UserResize(size.height, size.width);
        return;
    }
    // An empty dialog has its first sizing again and again, which must not undo the user's shrinking it.
    if (workAreaSize != BSize{}) {
        rect.width = size.width;
        rect.height = size.height;
    }
    FirstSize();
}

void l_VYRDlgDialog::ReLayout()
{
    if (!built)
        return;
    const ScopedValue guard(resizeGuard, true);
    if (firstSizingPending)
        FirstSize();
    else
        ObjectResize();
}

// ---- The first sizing

void l_VYRDlgDialog::FirstSize()
{
    if (isMDIChild()) {
        firstSizeOfMDIChild();
        return;
    }
    {
        const x11::Unmapped whileSized(widget);
        setResizePolicy(workArea, XmRESIZE_GROW);
        sizeAroundWorkArea();
        setResizePolicy(workArea, XmRESIZE_NONE);
        XtSetMappedWhenManaged(workArea, True);
    }
    applySize();

    if (GetVisibility() == VYRDlgShow && !hasStyle(VYRDlgCreateOnPointer) && !isDirty(Dirty::Position))
        chooseFirstPosition();
    if (DPOS{rect.x, rect.y} != unplaced || hasStyle(VYRDlgAtRightEdge))
        applyWindowPosition();
}

void l_VYRDlgDialog::measureWorkArea()
{
    if (hasContents()) {
        firstSizingPending = false;
        workAreaSize = layOutContents();
        x11::requestSize(workArea, workAreaSize);

        // Motif has made the client area as large as the row of buttons needs.
        const BSize client = x11::sizeOf(clientArea);
        if (client.width > workAreaSize.width)
            workAreaSize.width = minimumWorkAreaSize.width = client.width;
        if (client.height > workAreaSize.height)
            workAreaSize.height = minimumWorkAreaSize.height = client.height;
    } else if (workAreaSize == BSize{}) {
        const BSize client = x11::sizeOf(clientArea);
        workAreaSize = {std::max(emptyWorkAreaSize.width, client.width),
                        std::max(emptyWorkAreaSize.height, client.height)};
    } else {
        workAreaSize = x11::sizeOf(clientArea);
    }
}

void l_VYRDlgDialog::sizeAroundWorkArea()
{
    const BSize asked{rect.width, rect.height};
    measureWorkArea();

    // A size that the program has set is kept when it is larger.
    const BSize outer = x11::sizeOf(shell()), client = x11::sizeOf(clientArea);
    const BSize surround{outer.width - client.width, outer.height - client.height};
    rect.width = std::max({asked.width, workAreaSize.width + surround.width, menuBarRowWidth()});
    rect.height = std::max(asked.height, workAreaSize.height + surround.height);
    workAreaSize = {rect.width - surround.width, rect.height - surround.height};

    SetWorkAreaSize();
    tellLayoutOfWorkArea();
    SetWindowMinSize();
}

void l_VYRDlgDialog::chooseFirstPosition()
{
    std::optional<DPOS> chosen = settingsPriority ? rememberedPosition() : DPOS{rect.x, rect.y};
    if (chosen && fitsOnScreen(*chosen)) {
        rect.x = chosen->x;
        rect.y = chosen->y;
    } else if (l_VYRDlgWindow* document = documentWindow(); document && document->hasStyle(VYRDlgMDIDocument)) {
        placeInCornerOfMDIClient(*document);
    }
}

bool l_VYRDlgDialog::fitsOnScreen(DPOS point) const
{
    const int right = point.x + rect.width, bottom = point.y + rect.height;
    return right >= 0 && bottom >= 0 && right <= screenSize().width && bottom <= screenSize().height;
}

// ---- Later changes

void l_VYRDlgDialog::UserResize(int height, int width)
{
    const x11::Unmapped whileSized(widget);
    rect.width = width;
    rect.height = height;
    workAreaSize = x11::sizeOf(clientArea);
    if (isMDIChild()) {
        tellLayoutOfWorkArea();
        return;
    }

    // The size is the user's: nothing inside may ask the shell for another.
    setResizePolicy(clientArea, XmRESIZE_NONE);
    tellLayoutOfWorkArea();
    SetWorkAreaSize();
    setResizePolicy(clientArea, XmRESIZE_ANY);
}

void l_VYRDlgDialog::ObjectResize()
{
    const x11::Unmapped whileSized(widget);
    const BSize client = x11::sizeOf(clientArea);
    firstSizingPending = false;

    const int farMargin = hasMargin() ? 1 : 0;
    const BSize natural = layOutContents();
    workAreaSize = {std::max(natural.width - farMargin, minimumWorkAreaSize.width),
                    std::max(natural.height - farMargin, minimumWorkAreaSize.height)};
    rect.width += workAreaSize.width - client.width;
    rect.height += workAreaSize.height - client.height;

    if (!isMDIChild()) {
        SetWindowMinSize();
        SetWorkAreaSize();
    }
    x11::requestSize(clientArea, workAreaSize);
    placeStatusBar();
}

void l_VYRDlgDialog::followContents()
{
    BSize before, needed;
    layoutManager->getSize(before.width, before.height);
    layoutManager->updateSize(before.width, before.height, 1);
    layoutManager->getRequestedSize(needed.width, needed.height);

    const BSize area = x11::sizeOf(workArea);
    const int roomForFields = GetFirstEditable() ? MaxSizeOfChar().height : 0;
    const BSize growth{allowedGrowth(area.width, needed.width - before.width, minimumWorkAreaSize.width),
                       allowedGrowth(area.height, needed.height - before.height, minimumWorkAreaSize.height) +
                           roomForFields};
    layoutManager->adoptRequestedSize(before.width + growth.width, before.height + growth.height);
    workAreaSize = {area.width + growth.width, area.height + growth.height};
    rect.width += growth.width;
    rect.height += growth.height;

    // The minimum first, or the window manager would hold the dialog to the old one.
    resizeGuard = true;
    if (!keepsItsMinimumSize())
        SetWindowMinSize();
    applySize();
    x11::requestSize(workArea, workAreaSize);
    placeStatusBar();
    ModifyPowerInput();

    if (!isMDIChild())
        keepOnScreen();
    markDirty(Dirty::Size);
}

void l_VYRDlgDialog::keepOnScreen()
{
    const DPOS inside{pulledOnScreen(rect.x, rect.width, screenSize().width),
                      pulledOnScreen(rect.y, rect.height, screenSize().height)};
    if (inside != DPOS{rect.x, rect.y})
        SetRectPosition(inside.x, inside.y, 1, 0);
}

void l_VYRDlgDialog::GetMenuBarSize()
{
    menuBarSize = GetMenuBar() ? BSize{x11::sizeOf(GetMenuBar()->GetBaseWidget(0)).width, menuBarHeight} : BSize{};
}

// Motif's dialog widget grows for a menu bar that it gains, hidden or shown, and leaves the room of one that it loses
// to the client area. While it is shown, growing resizes the shell, and Xt takes the window manager's answer out of the
// queue before the window could see it: the dialog would go back to its former size at its next sizing and leave the
// bar over its first rows.
// A bar that comes back to a shown dialog, or a new bar after one that went, takes back the room that the client area
// got when the last bar went, and the dialog grows only by what is still missing. Otherwise every hide and show of the
// bar would make the dialog taller by the bar's height.
void l_VYRDlgDialog::changeMenuBarWidget(const std::function<void()>& change)
{
    if (!built || isMDIChild() || !x11::isLive(widget))
        return change();
    const KeepAlive acrossCallbacks(*this);
    const BSize before = x11::sizeOf(widget), clientBefore = x11::sizeOf(clientArea);
    const bool shown = XtIsManaged(widget) && !firstSizingPending, barWasThere = showsMenuBar();
    const bool takesRoomBack = shown && !barWasThere && clientHeightWithMenuBar > 0;
    if (takesRoomBack)
        x11::set(widget, XmNresizePolicy, XmRESIZE_NONE);
    change();
    if (!built || !x11::isLive(widget))
        return;
    if (takesRoomBack)
        x11::set(widget, XmNresizePolicy, XmRESIZE_ANY);
    const BSize after = x11::sizeOf(widget);
    rect.width += after.width - before.width;
    rect.height += after.height - before.height;
    if (firstSizingPending)
        return;
    const bool barIsThere = showsMenuBar();
    if (shown && barWasThere && !barIsThere && after.height == before.height)
        clientHeightWithMenuBar = clientBefore.height;
    if (barIsThere && clientHeightWithMenuBar > 0)
        takeBackMenuBarRoom(takesRoomBack);
    // Motif gives the bar the dialog's width, and the menus that do not fit are out of reach.
    if (rect.width < menuBarRowWidth()) {
        rect.width = menuBarRowWidth();
        applySize();
    }
    // As after any change of the contents.
    if (!keepsItsMinimumSize())
        SetWindowMinSize();
}

void l_VYRDlgDialog::takeBackMenuBarRoom(bool keptItsSize)
{
    const BSize client = x11::sizeOf(clientArea);
    const int missing = std::exchange(clientHeightWithMenuBar, 0) - client.height;
    if (keptItsSize && missing > 0) {
        rect.height += missing;
        applySize();
    } else if (!XtIsManaged(widget) && missing < 0) {
        // Hidden, the dialog has grown for the bar instead; it gives that back before it is shown.
        rect.height += missing;
        x11::requestSize(clientArea, {client.width, client.height + missing});
    }
}

bool l_VYRDlgDialog::keepsItsMinimumSize() const
{
    return name == "ClashDialog";
}

/// A bar that is being deleted has left the children already, and one that another replaces has left the window; each
/// still shows until its widget is taken away.
bool l_VYRDlgDialog::showsMenuBar() const
{
    if (menuBarRowWidth() > 0)
        return true;
    for (l_VYRDialog* child : childLetters())
        if (const Widget bar = child->IsAKindOf(Kind::BarMenu) ? child->GetBaseWidget(0) : nullptr;
            x11::isLive(bar) && XtIsManaged(bar))
            return true;
    return false;
}

int l_VYRDlgDialog::menuBarRowWidth() const
{
    const Widget bar = GetMenuBar() ? GetMenuBar()->GetBaseWidget(0) : nullptr;
    if (!x11::isLive(bar) || !XtIsManaged(bar) || !x11::isLive(widget))
        return 0;
    XtWidgetGeometry preferred{};
    XtQueryGeometry(bar, nullptr, &preferred);
    return preferred.width + x11::sizeOf(widget).width - x11::sizeOf(bar).width;
}

void l_VYRDlgDialog::SetRatioSize(float ratio)
{
    if (ratio >= 0)
        layoutManager->ratio = ratio;
}

float l_VYRDlgDialog::GetRatioSize() const
{
    return layoutManager->ratio;
}

void l_VYRDlgDialog::KeepRatio(int keep)
{
    layoutManager->keepRatio = keep;
}
