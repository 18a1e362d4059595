/*
 * Keeps the tool bars of one dock bar in docking order, moves their widgets in and out, and
 * handles drawing and the pointer. Docking and removal change the entries and then leave the
 * placing to a layout, which the owning document starts. That layout fills `separators` and
 * `thickness`, from which the expose handler draws and the pointer handlers find their targets. A
 * list shared by all dock bars holds those alive.
 */
#include "toolbars/l_VYRDlgDockBar.h"

#include "application/l_VYRInteractiveApplication.h"
#include "core/Look.h"
#include "core/l_VYRDlgRsc.h"
#include "document/l_VYRDlgDocument.h"
#include "toolbars/l_VYRDlgToolBar.h"
#include "x11/Focus.h"
#include "x11/Geometry.h"
#include "x11/Painter.h"
#include "x11/Widgets.h"

#include <X11/cursorfont.h>
#include <Xm/DrawingA.h>
#include <algorithm>

namespace {

// Used for painting the logo and for hitting it, which have to agree.
constexpr int logoTop = 2;

} // namespace

BRect screenRectOf(Widget widget)
{
    Position x = 0, y = 0;
    if (widget)
        XtTranslateCoords(widget, 0, 0, &x, &y);
    return rectAt({x, y}, x11::sizeOf(widget));
}

namespace {

std::vector<l_VYRDlgDockBar*>& dockBars()
{
    // Built at the first call, so it exists for a dock bar made at any time, even during static
    // initialisation.
    static std::vector<l_VYRDlgDockBar*> alive;
    return alive;
}

} // namespace

l_VYRDlgDockBar::l_VYRDlgDockBar(l_VYRDlgDocument* owner) : owner(owner)
{
    dockBars().push_back(this);
}

// Placeholders are entries too, but their tool bars may belong to another bar by now. Only those
// that still point here are cleared, which leaves none with a dangling `dockBar`.
l_VYRDlgDockBar::~l_VYRDlgDockBar()
{
    for (const Entry& entry : bars)
        if (entry.toolBar->dockBar == this)
            entry.toolBar->dockBar = nullptr;
    std::erase(dockBars(), this);
}

const std::vector<l_VYRDlgDockBar*>& l_VYRDlgDockBar::sDockBarList()
{
    return dockBars();
}

// The index counts placeholders as well, so GetDockedCount is no upper limit for it. With A, a
// placeholder and C the count is 2, yet C has index 2.
l_VYRDlgToolBar* l_VYRDlgDockBar::GetDockedControlBar(int index) const
{
    if (index < 0 || index >= static_cast<int>(bars.size()) || bars[index].isPlaceholder)
        return nullptr;
    return bars[index].toolBar;
}

int l_VYRDlgDockBar::GetDockedCount() const
{
    return static_cast<int>(std::ranges::count(bars, false, &Entry::isPlaceholder));
}

int l_VYRDlgDockBar::GetDockedVisibleCount() const
{
    return static_cast<int>(std::ranges::count_if(
        bars, [](const Entry& entry) { return !entry.isPlaceholder && entry.toolBar->GetVisibility() == VYRDlgShow; }));
}

int l_VYRDlgDockBar::GetDockableFrameCount() const
{
    return static_cast<int>(std::ranges::count_if(bars, [](const Entry& entry) {
        return !entry.isPlaceholder && entry.toolBar->GetVisibility() == VYRDlgShow &&
               entry.toolBar->IsADockableFrame();
    }));
}

void l_VYRDlgDockBar::Create(Widget parent, unsigned alignment, int barId)
{
    style = alignment;
    id = barId;
    // A second call changes the alignment and the id but keeps the widgets, with the names and
    // callbacks of the first.
    if (inner)
        return;

    const VYRString side = edgeWithId(id) ? edgeWithId(id)->name : "Float";
    const auto createArea = [this](Widget above, const VYRString& name, int shadow) {
        x11::Args args = look::colours().add(XmNmarginWidth, 0, XmNmarginHeight, 0, XmNwidth, 1, XmNheight, 1);
        // A floating frame's bar takes part in keyboard traversal from the start. An edge's areas
        // begin without it, and layOutRows turns it on once the bar has entries.
        args.add(XmNresizePolicy, XmRESIZE_NONE, XmNshadowThickness, shadow, XmNtraversalOn, !owner);
        // An empty bar is no stop for the Tab key.
        return x11::create(xmDrawingAreaWidgetClass, above, name, args.add(XmNnavigationType, XmNONE));
    };
    outer = createArea(parent, VYRString("DockBar3D") + side, 1);
    inner = createArea(outer, VYRString("DockBar") + side, 0);
    bindings.onCallback(outer, XmNexposeCallback, this, &l_VYRDlgDockBar::expose3DDockBar);
    bindings.onCallback(outer, XmNresizeCallback, this, &l_VYRDlgDockBar::resize3DDockBar);
    bindings.onCallback(inner, XmNexposeCallback, this, &l_VYRDlgDockBar::exposeDockBar);
    bindings.onCallback(inner, XmNinputCallback, this, &l_VYRDlgDockBar::inputDockBar);
    bindings.onEvent(inner, EnterWindowMask | LeaveWindowMask | PointerMotionMask, this, &l_VYRDlgDockBar::changeCursor,
                     {.first = true});
    XtManageChild(inner);
    XtManageChild(outer);
}

BRect l_VYRDlgDockBar::innerRect() const
{
    return screenRectOf(inner);
}

// ---- The tool bars

std::vector<l_VYRDlgDockBar::Entry>::iterator l_VYRDlgDockBar::FindBar(const l_VYRDlgToolBar* toolBar)
{
    return std::ranges::find(bars, toolBar, &Entry::toolBar);
}

l_VYRDlgDockBar::ToolBars l_VYRDlgDockBar::shownToolBars(bool dockableFrames) const
{
    ToolBars shown;
    for (const auto& [toolBar, isPlaceholder] : bars)
        if (!isPlaceholder && toolBar->built && toolBar->IsActuallyVisible() &&
            toolBar->IsADockableFrame() == dockableFrames)
            shown.push_back(toolBar);
    return shown;
}

// The steps run in a fixed order: enter the tool bar here, move its widget, switch its `dockBar`,
// and then let the previous bar go. A tool bar that comes back finds its placeholder and thereby
// its old turn; a new one goes to the end.
void l_VYRDlgDockBar::DockControlBar(l_VYRDlgToolBar* toolBar)
{
    if (!toolBar || toolBar->dockBar == this)
        return;
    toolBar->barStyle = style & Align::Any;
    if (const auto entry = FindBar(toolBar); entry != bars.end())
        entry->isPlaceholder = false;
    else
        bars.push_back({toolBar, false});

    adoptWidgetOf(*toolBar);
    // A field that gave up the keys on the way may have had the application delete the tool bar.
    if (toolBar->dying)
        return;
    // `dockBar` already points here when the previous bar removes its entry, since that removal
    // can start a layout of the previous owner. Passing false lets an edge keep a placeholder.
    if (l_VYRDlgDockBar* previous = std::exchange(toolBar->dockBar, this))
        previous->RemoveControlBar(toolBar, false);
    toolBar->dockBarChanged();
}

/// A field of the tool bar that has the keyboard focus keeps it.
void l_VYRDlgDockBar::adoptWidgetOf(l_VYRDlgToolBar& toolBar)
{
    const Widget moved = toolBar.GetBaseWidget(0);
    if (!x11::isLive(moved))
        return;
    // Both are noted before the move, because afterwards the widget answers with its new shell.
    const x11::WidgetRef focused = x11::focusWidget(moved);
    const Widget oldShell = x11::shellOf(moved);
    l_VYRDialog::ReparentWidget(moved, inner, 1);
    if (!focused)
        return;
    // Needed only when the move has crossed from one shell to another, as between a document and a
    // floating frame.
    if (x11::shellOf(focused) != oldShell)
        XmProcessTraversal(oldShell, XmTRAVERSE_CURRENT);
    XtSetKeyboardFocus(x11::shellOf(focused), focused);
    XmProcessTraversal(focused, XmTRAVERSE_CURRENT);
}

// A tool bar that is not listed is ignored. A bar without an owner erases the entry even when
// `remove` is false, so floating frames keep no placeholders.
void l_VYRDlgDockBar::RemoveRef(l_VYRDlgToolBar* toolBar, bool remove)
{
    const auto entry = FindBar(toolBar);
    if (entry == bars.end())
        return;
    if (remove || !owner)
        bars.erase(entry);
    else
        entry->isPlaceholder = true;
}

void l_VYRDlgDockBar::RemoveControlBar(l_VYRDlgToolBar* toolBar, bool remove)
{
    RemoveRef(toolBar, remove);
    if (owner)
        owner->RecalcLayout();
}

// ---- Drawing

const Icon& l_VYRDlgDockBar::ReadBmpLogo()
{
    // Read once, at the first call, and kept for the rest of the run; a logo set on the
    // application later is not picked up. The application's own name goes before the resource, and
    // an empty icon results when both are null.
    static const Icon logo = [] {
        const VYRString& own = theApplication()->GetApplicationLogo();
        const VYRString name = own.IsNull() ? l_VYRDlgRsc::GetString("DefaultLogo.icon.Motif", "") : own;
        const DlgVisual visual = applicationVisual();
        return name.IsNull() ? Icon() : readIcon(name, visual, rgbOf(visual, GlobalXResources.documentBackground));
    }();
    return logo;
}

// The logo stands at the right end. In an inner area 500 wide, a logo of 40 by 20 is hit for x
// above 460 and for y from 2 to 21.
bool l_VYRDlgDockBar::PtInLogo(BPoint point) const
{
    return hasLogo() && point.x > x11::sizeOf(inner).width - ReadBmpLogo().width && point.y >= logoTop &&
           point.y < ReadBmpLogo().height + logoTop;
}

void l_VYRDlgDockBar::resize3DDockBar()
{
    const auto [width, height] = x11::sizeOf(outer);
    // Leaves one pixel on each side for the border. Below 3 the inner area would shrink to
    // nothing, and X refuses windows of zero width or height.
    if (width >= 3 && height >= 3)
        x11::configure(inner, {1, 1, width - 2, height - 2});
    x11::repaint(outer);
    x11::repaint(inner);
}

void l_VYRDlgDockBar::expose3DDockBar()
{
    // The first expose sets `exposed`, and with it availableLength changes from unlimited to the
    // real length. Rows laid out before then have to be laid out again; later exposes only draw.
    if (!std::exchange(exposed, true) && owner && !bars.empty())
        owner->RecalcLayout();
    if (x11::isLive(outer))
        x11::Painter(outer).border();
}

void l_VYRDlgDockBar::exposeDockBar()
{
    if (!x11::isLive(inner))
        return;
    x11::Painter painter(inner);
    const BSize size = x11::sizeOf(inner);
    if (const Icon& logo = ReadBmpLogo(); hasLogo() && size.height > logo.height && thickness != 0)
        painter.copy(logo.normal, {logo.width, logo.height}, {size.width - logo.width, logoTop});
    for (const BRect& separator : separators)
        painter.bevel(separator, 2);
}

// ---- The pointer

void l_VYRDlgDockBar::changeCursor(XEvent* event)
{
    // Motion and crossing events have the same members up to the coordinates, so reading
    // `xmotion.subwindow` below is valid for both.
    const BPoint pointer = event->type == MotionNotify ? BPoint{event->xmotion.x, event->xmotion.y}
                                                       : BPoint{event->xcrossing.x, event->xcrossing.y};
    Cursor cursor = None;
    // The tool bars would inherit it.
    if (event->type == LeaveNotify || event->xmotion.subwindow != None)
        cursor = None;
    else if (PtInLogo(pointer))
        cursor = URLCursor();
    else if (const int separator = separatorAt(pointer); separator >= 0)
        cursor = x11::fontCursor(XtDisplay(inner.get()),
                                 movesSideways(separator) ? XC_sb_h_double_arrow : XC_sb_v_double_arrow);
    x11::defineCursor(inner, cursor);
}

void l_VYRDlgDockBar::inputDockBar(XmDrawingAreaCallbackStruct* call)
{
    // Motif reports key presses through the input callback too, and a bar without an owner has
    // neither separators to drag nor a logo to click.
    if (!owner || !call->event || (call->event->type != ButtonPress && call->event->type != ButtonRelease))
        return;
    const XButtonEvent& button = call->event->xbutton;
    if (button.button != Button1)
        return;

    // Keeps the owner until this function returns, whatever the drag or the click sets off.
    const l_VYRDialog::KeepAlive keep(*owner);
    if (button.type == ButtonPress) {
        // A separator reacts when the button goes down, the logo when it is released.
        if (const int separator = separatorAt({button.x, button.y}); separator >= 0)
            dragSeparator(separator, {button.x_root, button.y_root});
    } else if (PtInLogo({button.x, button.y}) && static_cast<std::uint32_t>(button.time) < lastBusyTimestamp) {
        x11::defineCursor(inner, None);
        owner->ClickOnLogo();
    }
}
