/*
 * Draws a notebook tab on a plain push button: Motif shows the label and reports the press, and
 * Paint() adds the icon and the outline in the colours of the parent. The setters change the
 * button's resources or the state that Paint() reads. The margins set here must leave room for the
 * icon, since the button knows nothing of it.
 */
#include "boxes/l_VYRDlgPageTitle.h"

#include "core/Look.h"
#include "core/WidgetToDestroy.h"
#include "core/l_VYRDialog.h"
#include "x11/Geometry.h"
#include "x11/String.h"

#include <Xm/ManagerP.h>
#include <Xm/PushB.h>

namespace {

constexpr int margin = 4;

struct Segment {
    int x1, y1, x2, y2;
};

void draw(Widget widget, GC gc, std::initializer_list<Segment> segments)
{
    for (const auto& [x1, y1, x2, y2] : segments)
        XDrawLine(XtDisplay(widget), XtWindow(widget), gc, x1, y1, x2, y2);
}

} // namespace

l_VYRDlgPageTitle::l_VYRDlgPageTitle(Widget parent, const char* name, std::function<void()> selected)
{
    Build(parent, name);
    bindings.onCallback(button, XmNactivateCallback, std::move(selected));
}

l_VYRDlgPageTitle::l_VYRDlgPageTitle(Widget parent) : filler(true)
{
    Build(parent, "unusedLabel");
    x11::set(button, XmNlabelString, x11::String(""), XmNtraversalOn, False);
    // The height is that of a text tab without an icon: characters 14 high give 22.
    x11::resize(button, fillerWidth, l_VYRDialog::m_dwCharacterHeight + 2 * margin);
}

l_VYRDlgPageTitle::~l_VYRDlgPageTitle()
{
    // The deletion may come from within the button's own callback, so the widget must not go at
    // once.
    destroyWidgetLater(button);
}

void l_VYRDlgPageTitle::Build(Widget parent, const char* name)
{
    // Motif would draw and erase a highlight where the outline is.
    button = x11::create(XmCreatePushButton, parent, name,
                         look::colours().add(XmNrenderTable, GlobalXResources.documentFont, XmNmarginWidth, margin,
                                             XmNmarginHeight, margin, XmNshadowThickness, 0, XmNborderWidth, 0,
                                             XmNhighlightThickness, 0, XmNfillOnArm, False));
    standBehind(button);
    XtManageChild(button);
}

void l_VYRDlgPageTitle::SetLabel(const VYRUnicodeString& text)
{
    x11::set(button, XmNlabelString, x11::String(text));
    hasText = !text.IsNull();
    UpdateMarginHeight();
}

void l_VYRDlgPageTitle::SetIcon(const VYRString& name)
{
    if (!button)
        return;
    icon = readIcon(name, button);
    // An icon 16 wide is drawn from 4 to 20. With a left margin of 20 on top of the general 4, the
    // text begins at 24.
    x11::set(button, XmNmarginLeft, icon ? icon.width + margin : 0);
    UpdateMarginHeight();
    // Zero width and height mean the whole window, and True asks for an Expose event, so that
    // label, icon and outline are all drawn afresh.
    if (XtIsRealized(button.get()))
        XClearArea(XtDisplay(button.get()), XtWindow(button.get()), 0, 0, 0, 0, True);
}

void l_VYRDlgPageTitle::UpdateMarginHeight()
{
    // The text already gives the button its height, so only what the icon has beyond that is
    // shared between top and bottom. With an icon of 20 and characters of 14 the margin is 6 / 2 +
    // 4 = 7, and 14 + 2 * 7 leaves 4 pixels above and below the icon. A very low icon could make
    // the margin negative, hence the lower bound.
    const int overhang = icon ? icon.height - (hasText ? l_VYRDialog::m_dwCharacterHeight : 0) : 0;
    x11::set(button, XmNmarginHeight, std::max(0, overhang / 2 + margin));
}

void l_VYRDlgPageTitle::SetActive(bool value)
{
    if (std::exchange(active, value) != value)
        Paint();
}

void l_VYRDlgPageTitle::Paint()
{
    const Widget tab = button;
    if (!x11::isLive(tab) || !XtIsRealized(tab))
        return;
    // The cast requires the parent to be a Motif manager, whose shadow colours then match the
    // frame around the pages.
    const XmManagerPart& parent = reinterpret_cast<XmManagerWidget>(XtParent(tab))->manager;
    const GC light = parent.top_shadow_GC, dark = parent.bottom_shadow_GC;
    const auto [w, h] = x11::sizeOf(tab);

    paintIcon();
    draw(tab, light, {{0, h - 1, w, h - 1}, {0, h - 2, w, h - 2}});
    if (filler)
        return;

    const int topEnd = active ? w - 3 : w - 4;
    draw(tab, light, {{0, h, 0, 2}, {1, h, 1, 2}, {0, 2, 2, 0}, {1, 3, 3, 1}, {2, 0, topEnd, 0}, {2, 1, topEnd, 1}});
    // Wipes out the base line drawn above, but for the two pixels of the left edge, so it has to
    // come after it.
    if (active)
        draw(tab, parent.background_GC, {{2, h - 1, w - 3, h - 1}, {2, h - 2, w - 3, h - 2}});
    draw(tab, dark, {{w - 3, 0, w, 3}, {w - 3, 1, w - 1, 3}, {w - 2, 2, w - 2, h - 3}, {w - 1, 2, w - 1, h - 3}});
}

void l_VYRDlgPageTitle::paintIcon() const
{
    // Needs a realized button, which Paint() has checked. An insensitive tab without a disabled
    // image keeps the normal one.
    const Widget tab = button;
    const Pixmap image = XtIsSensitive(tab) || !icon.disabled ? icon.normal : icon.disabled;
    if (!image)
        return;
    const x11::OwnedGC gc = x11::createGC(XtDisplay(tab), XtWindow(tab), GCGraphicsExposures);
    XCopyArea(XtDisplay(tab), image, XtWindow(tab), gc, 0, 0, icon.width, icon.height, margin, margin);
}
