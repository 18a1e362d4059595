// Xt keeps one record for each selection, and a request of this program that waits for another's answer points to
// it. When the selection passes straight from one widget of this program to another, Xt makes a new record and frees
// the old one at once, and that request's answer or time-out then reads freed memory. When the old owner gives the
// selection up first, Xt keeps the record. So every passage between two widgets of this program goes through a
// disown: the old owner is told that it lost the selection, as Xt would have told it, and the new one takes it.

#include "x11/Passed.h"
#include "x11/WidgetRef.h"

#include <X11/Intrinsic.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace x11 {
namespace {

struct Owner {
    Display* display;
    Atom selection;
    WidgetRef widget; // null once Xt has destroyed it
    Time since = CurrentTime;
};

auto& owners()
{
    static auto& known = *new std::vector<Owner>;
    return known;
}

Owner& ownerOf(Display* display, Atom selection)
{
    auto& known = owners();
    const auto entry = std::ranges::find_if(
        known, [&](const Owner& each) { return each.display == display && each.selection == selection; });
    return entry != known.end() ? *entry : known.emplace_back(Owner{display, selection, {}, CurrentTime});
}

/// The server refuses a change older than the last one, so such a taker would fail and the holder must keep it.
bool isBefore(Time time, Time since)
{
    return time != CurrentTime && since != CurrentTime && static_cast<int32_t>(static_cast<uint32_t>(time - since)) < 0;
}

/// Gives the selection up on behalf of its present owner in this program, unless that is the widget taking it.
void releaseFromOther(Widget taker, Atom selection, Time time)
{
    const Owner& owner = ownerOf(XtDisplay(taker), selection);
    const Widget holder = owner.widget;
    if (holder && holder != taker && isLive(holder) && !isBefore(time, owner.since))
        XtDisownSelection(holder, selection, time);
}

void remember(Widget taker, Atom selection, Time time, Boolean taken)
{
    if (!taken)
        return;
    Owner& owner = ownerOf(XtDisplay(taker), selection);
    owner.widget = taker;
    owner.since = time;
}

template <typename Function>
Function* xt(const char* name)
{
    return passedTo<Function>(name, "libXt.so.6");
}

} // namespace
} // namespace x11

extern "C" [[gnu::visibility("default")]] Boolean XtOwnSelection(Widget widget, Atom selection, Time time,
                                                                 XtConvertSelectionProc convert,
                                                                 XtLoseSelectionProc lose, XtSelectionDoneProc done)
{
    using Own = Boolean(Widget, Atom, Time, XtConvertSelectionProc, XtLoseSelectionProc, XtSelectionDoneProc);
    static Own* const own = x11::xt<Own>("XtOwnSelection");
    x11::releaseFromOther(widget, selection, time);
    const Boolean taken = own(widget, selection, time, convert, lose, done);
    x11::remember(widget, selection, time, taken);
    return taken;
}

extern "C" [[gnu::visibility("default")]] Boolean
XtOwnSelectionIncremental(Widget widget, Atom selection, Time time, XtConvertSelectionIncrProc convert,
                          XtLoseSelectionIncrProc lose, XtSelectionDoneIncrProc done,
                          XtCancelConvertSelectionProc cancel, XtPointer closure)
{
    using Own = Boolean(Widget, Atom, Time, XtConvertSelectionIncrProc, XtLoseSelectionIncrProc,
                        XtSelectionDoneIncrProc, XtCancelConvertSelectionProc, XtPointer);
    static Own* const own = x11::xt<Own>("XtOwnSelectionIncremental");
    x11::releaseFromOther(widget, selection, time);
    const Boolean taken = own(widget, selection, time, convert, lose, done, cancel, closure);
    x11::remember(widget, selection, time, taken);
    return taken;
}
