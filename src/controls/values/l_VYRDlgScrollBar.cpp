/*
 * Puts an int range on a Motif scroll bar. Setters store the numbers and mark RangeAndValue dirty,
 * and update hands them to the widget together through applyRange. In the other direction the
 * widget's callbacks read XmNvalue back and pass it to modify or drag.
 */
#include "controls/values/l_VYRDlgScrollBar.h"

#include "VYRDlgScrollBar.h"

#include <Xm/ScrollBar.h>

l_VYRDlgScrollBar::l_VYRDlgScrollBar(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope,
                                     unsigned long given)
    : RangeControl(father, name, envelope, given)
{
    const unsigned long direction = given & (VYRDlgScrollBarHorizontal | VYRDlgScrollBarVertical);
    // Horizontal stands in when no direction is given. If both bits are given both are kept, and
    // Build, which asks for the horizontal one, makes a horizontal bar.
    style |= direction ? direction : VYRDlgScrollBarHorizontal;
}

void l_VYRDlgScrollBar::Build()
{
    if (father && beginBuild()) {
        constexpr int highlight = 2;
        adoptWidget(x11::create(xmScrollBarWidgetClass, father->GetBaseWidget(0), name,
                                documentLook().add(XmNtraversalOn, True, XmNnavigationType, XmTAB_GROUP,
                                                   XmNhighlightThickness, highlight, XmNorientation,
                                                   hasStyle(VYRDlgScrollBarHorizontal) ? XmHORIZONTAL : XmVERTICAL)));
        InstallFocusHandler();
        // Motif reports a step, a page or a jump through its own callback if one is set, and
        // through XmNvalueChangedCallback otherwise. Dragging is bound apart, as it leads to drag.
        for (const char* step :
             {XmNincrementCallback, XmNdecrementCallback, XmNpageIncrementCallback, XmNpageDecrementCallback,
              XmNtoTopCallback, XmNtoBottomCallback, XmNvalueChangedCallback})
            bindings.onCallback(widget, step, this, &l_VYRDlgScrollBar::scrollBarModify);
        bindings.onCallback(widget, XmNdragCallback, this, &l_VYRDlgScrollBar::scrollBarDrag);
        takePreferredSize(2 * highlight);
        markDirty(Dirty::Visibility | Dirty::RangeAndValue);
    }
    update(0);
}

void l_VYRDlgScrollBar::update(unsigned long flags)
{
    if (!built)
        return;
    takeDirty(Dirty::Title);
    if (takeDirty(Dirty::RangeAndValue))
        applyRange();
    l_VYRDlgControl::update(flags);
}

// Motif complains of values that do not fit each other, which the letter may hold. An empty range is not shown at all.
void l_VYRDlgScrollBar::applyRange()
{
    if (minimum >= maximum)
        return;
    // The slider takes up part of the range, so the value can reach only maximum - box: with 0 to
    // 100 and a box of 10 that is 90. A box of 150 is cut to 100, which leaves 0 as the only
    // position. The fields themselves keep what the caller gave.
    const auto box = static_cast<int>(std::clamp<long long>(boxSize, 1, static_cast<long long>(maximum) - minimum));
    x11::set(widget, XmNmaximum, maximum, XmNminimum, minimum, XmNvalue, std::clamp(value, minimum, maximum - box),
             XmNsliderSize, box);
}

int l_VYRDlgScrollBar::SetScrollPos(int newPosition, int notify)
{
    // A position outside the range is ignored, not moved to the nearest bound, and the caller gets
    // the unchanged value back.
    const bool taken = newPosition != value && newPosition >= minimum && newPosition <= maximum;
    return taken ? modify(newPosition, notify) : value;
}

void l_VYRDlgScrollBar::SetScrollRange(int newMinimum, int newMaximum)
{
    if (newMinimum == minimum && newMaximum == maximum)
        return;
    minimum = newMinimum;
    maximum = newMaximum;
    // The value stays as it is here; applyRange fits it to the new range when it shows it.
    invalidate(Dirty::RangeAndValue);
}

void l_VYRDlgScrollBar::GetScrollRange(int& minimumOut, int& maximumOut) const
{
    minimumOut = minimum;
    maximumOut = maximum;
}

void l_VYRDlgScrollBar::SetScrollBoxSize(int size)
{
    if (std::exchange(boxSize, size) != size)
        invalidate(Dirty::RangeAndValue);
}
