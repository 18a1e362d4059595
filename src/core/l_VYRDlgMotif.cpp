#include "core/l_VYRDlgMotif.h"

#include "VYRDlgMotif.h"
#include "x11/Resources.h"

#include <Xm/DrawingA.h>

namespace {
constexpr int defaultSize = 200;
}

l_VYRDlgMotif::l_VYRDlgMotif(l_VYRDialog* father, const VYRString& name, VYRDlgMotif* envelope, unsigned long style)
    : l_VYRDlgBlackBox(father, name, envelope, style)
{
    rect.width = rect.height = defaultSize;
    markDirty(Dirty::Size);
}

void l_VYRDlgMotif::Build()
{
    if (beginBuild()) {
        // The layout sizes the area, which by default would shrink around the client's widgets.
        adoptWidget(x11::create(xmDrawingAreaWidgetClass, father->GetBaseWidget(0), name, XmNmarginWidth, 0,
                                XmNmarginHeight, 0, XmNresizePolicy, XmRESIZE_NONE));
        announceBuild();
    }
    update(0);
}

void l_VYRDlgMotif::update(unsigned long flags)
{
    if (built && takeDirty(Dirty::Visibility))
        applyVisibility();
    l_VYRDlgBlackBox::update(flags);
}

Widget l_VYRDlgMotif::GetBaseWidget(int which) const
{
    return which != 0 && contextualMenuFatherWidget ? contextualMenuFatherWidget.get() : widget;
}

void l_VYRDlgMotif::SetContextualMenuFatherWidget(Widget target)
{
    contextualMenuFatherWidget = target;
}
