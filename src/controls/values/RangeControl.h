/*
 * Stores the value of a control and notifies of its changes. `modify` and `drag` differ in the
 * notification they send, and both end in `take`. The record holds the style and then the value;
 * replaying it goes through the same two methods, so the notification is sent again.
 */
#pragma once

#include "controls/l_VYRDlgControl.h"
#include "core/Record.h"
#include "core/l_VYRDlgStatic.h"

#include <type_traits>

/// What scroll bar and slider have in common: one value, which the user modifies or drags, and its record.
template <class Value, class Modify, class Drag>
class RangeControl : public l_VYRDlgControl {
public:
    using l_VYRDlgControl::l_VYRDlgControl;

    int SaveState(VYRNotification* notification, VYRMarshal& stream) override
    {
        if (noSaveState || !record::is<Modify, Drag>(notification))
            return VYRRecordResult::NotSaved;
        SaveStyle(stream, IsA(), style);
        stream << value;
        return VYRRecordResult::Done;
    }

    int RestoreState(VYRNotification* notification, VYRMarshal& stream) override
    {
        if (!record::is<Modify, Drag>(notification))
            return VYRRecordResult::NotRestored;
        if (!beginRestore(stream))
            return VYRRecordResult::Done;
        // A failed read ends before the recorded value is used, and still answers Done.
        const auto recorded = stream.ReadValue<Value>();
        if (!record::wasRead(stream))
            return VYRRecordResult::Done;

        traceReplay(IsAKindOf(Kind::Slider) ? "VYRDlgSlider" : "VYRDlgScrollBar", record::nameOf(notification));
        // The value's type settles the conversion at compile time, since %d and %f each need an
        // argument of their own kind.
        if constexpr (std::is_integral_v<Value>)
            record::traceDetail("_currentValue= %d", recorded);
        else
            record::traceDetail("_currentValue= %f", recorded);
        if (record::is<Drag>(notification))
            drag(recorded);
        else
            modify(recorded, true);
        return VYRRecordResult::Done;
    }

protected:
    /// Answers the value that the callbacks have left.
    Value modify(Value newValue, bool notify)
    {
        return take(newValue, notify ? sharedNotification<Modify>() : nullptr);
    }
    void drag(Value newValue) { take(newValue, sharedNotification<Drag>()); }

    Value value = 0;

private:
    // `value` is set before Advise so that callbacks see the new one, and is read again afterwards
    // because a callback may have changed it. No range is applied here.
    Value take(Value newValue, VYRNotification* notification)
    {
        value = newValue;
        invalidate(Dirty::RangeAndValue);
        Advise(notification);
        return value;
    }
};
