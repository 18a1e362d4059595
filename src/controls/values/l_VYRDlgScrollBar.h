/*
 * Declares the scroll bar as a RangeControl over int, with one notification type for a finished
 * change and another for a drag. This class adds the bounds and the box size to the value that it
 * inherits.
 */
#pragma once

#include "controls/values/RangeControl.h"

class l_VYRDlgScrollBar : public RangeControl<int, VYRDlgScrollBarModifyNotification, VYRDlgScrollBarDragNotification> {
public:
    l_VYRDlgScrollBar(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long style);

    bool IsAKindOf(unsigned long code) const override
    {
        return code == Kind::ScrollBar || l_VYRDlgControl::IsAKindOf(code);
    }
    void Build() override;
    void update(unsigned long flags) override;

    int SetScrollPos(int newPosition, int notify);
    int GetScrollPos() const { return value; }
    void SetScrollRange(int newMinimum, int newMaximum);
    void GetScrollRange(int& minimumOut, int& maximumOut) const;
    void SetScrollBoxSize(int size);
    int GetScrollBoxSize() const { return boxSize; }

private:
    /* The callbacks carry no argument here, so the new position is read from the widget, which has
       already moved. */
    void scrollBarModify() { modify(x11::get<int>(widget, XmNvalue), true); }
    void scrollBarDrag() { drag(x11::get<int>(widget, XmNvalue)); }
    void applyRange();

    /* Stored as given; applyRange makes them fit each other for the widget. */
    int minimum = 0, maximum = 100, boxSize = 10;
};
