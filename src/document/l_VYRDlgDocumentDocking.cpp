#include "document/l_VYRDlgDocument.h"

#include "VYRDlgDocumentProtected.h"
#include "core/Look.h"

#include <Xm/DrawingA.h>

void l_VYRDlgDocument::createDockBars()
{
    for (x11::WidgetRef& area : dockAreas) {
        area = x11::create(xmDrawingAreaWidgetClass, clientArea, "DockBar", look::colours());
        XtManageChild(area);
    }
}

Widget l_VYRDlgDocument::dockBarArea(Side side) const
{
    return dockAreas[side];
}

BSize l_VYRDlgDocument::layOutDockBar(Side)
{
    return {};
}

void l_VYRDlgDocument::addToolBar(l_VYRDlgToolBar* toolBar)
{
    toolBars.insertTail(toolBar);
    ToolBarChanged();
}

void l_VYRDlgDocument::removeToolBar(l_VYRDlgToolBar* toolBar)
{
    toolBars -= toolBar;
    ToolBarChanged();
}

void l_VYRDlgDocument::updateToolBarList()
{
    if (!firstSizingPending)
        Resize();
    announceToolBarConfiguration();
}

void l_VYRDlgDocument::announceToolBarConfiguration()
{
    if (AdvancedToolBarPositioning() && sToolBarViewEnhancement)
        publish(VYRDlgDocumentProtected::ToolbarConfigurationChanged());
}

void l_VYRDlgDocument::HideToolBars(unsigned char hide)
{
    if (std::exchange(hideToolBars, hide) != hide)
        HideToolBars1(hide);
}
