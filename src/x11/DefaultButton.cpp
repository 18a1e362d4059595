/*
 * Walks up from the leaving widget to its shell, clearing dynamic default buttons that lie inside
 * that widget.
 */
#include "x11/DefaultButton.h"

#include "x11/Private.h"

#include <Xm/BulletinBP.h>

namespace x11 {
namespace {

bool liesIn(Widget widget, Widget ancestor)
{
    while (widget && widget != ancestor)
        widget = XtParent(widget);
    // A widget lies in itself; a null one lies nowhere.
    return widget != nullptr;
}

} // namespace

void resignDefaultButton(Widget leaving)
{
    for (Widget above = XtParent(leaving); above && !XtIsShell(above); above = XtParent(above))
        if (XmIsBulletinBoard(above) && liesIn(BB_DynamicDefaultButton(above), leaving))
            _XmBulletinBoardSetDynDefaultButton(above, nullptr);
}

} // namespace x11
