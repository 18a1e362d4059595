/*
 * Swaps the child removal procedure in the shared class records of composite widgets, and puts
 * Xt's back on destruction. The change reaches every widget of a covered class, not just one
 * parent.
 */
#include "x11/RemovalFromTheEnd.h"

#include <X11/IntrinsicP.h>

#include <algorithm>

namespace x11 {
namespace {

/// Read before any class is covered. A subclass that Xt makes ready later copies its removal from its superclass.
XtWidgetProc removalOfXt()
{
    static const XtWidgetProc removal = [] {
        XtInitializeWidgetClass(compositeWidgetClass);
        return compositeClassRec.composite_class.delete_child;
    }();
    return removal;
}

void removeFromTheEnd(Widget child)
{
    CompositePart& parent = reinterpret_cast<CompositeWidget>(XtParent(child))->composite;
    // The test comes before the decrement, so the unsigned counter ends cleanly at 0 and an empty
    // list is skipped.
    for (Cardinal position = parent.num_children; position-- > 0;)
        if (parent.children[position] == child) {
            // With 5 children and the child at position 3, one pointer moves down and the count
            // becomes 4.
            std::copy(parent.children + position + 1, parent.children + parent.num_children,
                      parent.children + position);
            --parent.num_children;
            return;
        }
}

bool isComposite(WidgetClass widgetClass)
{
    while (widgetClass && widgetClass != compositeWidgetClass)
        widgetClass = widgetClass->core_class.superclass;
    return widgetClass != nullptr;
}

} // namespace

void RemovalFromTheEnd::cover(WidgetClass parentClass)
{
    if (!isComposite(parentClass))
        return;
    const XtWidgetProc xt = removalOfXt();
    for (WidgetClass each = parentClass;; each = each->core_class.superclass) {
        XtWidgetProc& removal = reinterpret_cast<CompositeWidgetClass>(each)->composite_class.delete_child;
        // A class covered before no longer matches, so it is not recorded twice.
        if (removal == xt) {
            removal = removeFromTheEnd;
            changed.push_back(&removal);
        }
        if (each == compositeWidgetClass)
            return;
    }
}

RemovalFromTheEnd::~RemovalFromTheEnd()
{
    for (Removal* removal : changed)
        *removal = removalOfXt();
}

} // namespace x11
