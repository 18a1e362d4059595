// Xt keeps one record for each selection, and a request of this program that waits for another's answer points to
// it. Xt replaces that record, and frees the old one, in two cases: when the selection passes straight from one widget
// of this program to another (at once), and when a widget takes it while Xt is answering a request of this program
// from a widget that holds it (once that answer is done). That waiting request's answer or time-out then reads freed
// memory. So every passage between two widgets of this program goes through a disown, which Xt survives: the old
// owner is told that it lost the selection, as Xt would have told it, and the new one takes it. And a widget that
// takes the selection while the program asks for it, as a paste's own notifications may, takes it once the asking is
// over: until then it is told that it holds it, and the selection still gives the old owner's value.

#include "x11/Passed.h"
#include "x11/WidgetRef.h"

#include <X11/Intrinsic.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <utility>

namespace x11 {
namespace {

/// A take that waits for the end of the asking.
struct Take {
    WidgetRef widget; // null once Xt has destroyed it
    Time time;
    std::function<Boolean()> own;
    std::function<void()> lose;
};

struct Owner {
    Display* display;
    Atom selection;
    WidgetRef widget; // null once Xt has destroyed it
    Time since = CurrentTime;
    int asking = 0; // calls of this program for the selection's value under way
    std::optional<Take> postponed;
};

/// A deque, since an entry must stay where it is while the program asks for its selection and others are added.
auto& owners()
{
    static auto& known = *new std::deque<Owner>;
    return known;
}

Owner& ownerOf(Display* display, Atom selection)
{
    auto& known = owners();
    const auto entry = std::ranges::find_if(
        known, [&](const Owner& each) { return each.display == display && each.selection == selection; });
    return entry != known.end() ? *entry
                                : known.emplace_back(Owner{display, selection, {}, CurrentTime, 0, std::nullopt});
}

template <typename Function>
Function* xt(const char* name)
{
    return passedTo<Function>(name, "libXt.so.6");
}

void disown(Widget widget, Atom selection, Time time)
{
    static auto* const xtDisown = xt<void(Widget, Atom, Time)>("XtDisownSelection");
    xtDisown(widget, selection, time);
}

/// The server refuses a change older than the last one, so such a taker would fail and the holder must keep it.
bool isBefore(Time time, Time since)
{
    return time != CurrentTime && since != CurrentTime && static_cast<int32_t>(static_cast<uint32_t>(time - since)) < 0;
}

/// Gives the selection up on behalf of its present owner in this program, unless that is the widget taking it.
void releaseFromOther(Owner& owner, Widget taker, Time time)
{
    const Widget holder = owner.widget;
    if (holder && holder != taker && isLive(holder) && !isBefore(time, owner.since))
        disown(holder, owner.selection, time);
}

Boolean take(Owner& owner, Widget taker, Time time, const std::function<Boolean()>& own)
{
    releaseFromOther(owner, taker, time);
    const Boolean taken = own();
    if (taken) {
        owner.widget = taker;
        owner.since = time;
    }
    return taken;
}

/// A later taker replaces an earlier one that is still waiting, which has then lost the selection.
Boolean postpone(Owner& owner, Take taker)
{
    if (owner.postponed && owner.postponed->widget && owner.postponed->widget != taker.widget)
        owner.postponed->lose();
    owner.postponed = std::move(taker);
    return True;
}

Boolean own(Widget widget, Atom selection, Time time, std::function<Boolean()> own, std::function<void()> lose)
{
    Owner& owner = ownerOf(XtDisplay(widget), selection);
    if (owner.asking > 0)
        return postpone(owner, Take{WidgetRef(widget), time, std::move(own), std::move(lose)});
    return take(owner, widget, time, own);
}

/// Counts the program's request for a selection while Xt works on it: when a widget of the program holds the
/// selection, Xt answers inside the call.
class Asking {
public:
    Asking(Widget requestor, Atom selection) : owner(ownerOf(XtDisplay(requestor), selection)) { ++owner.asking; }
    Asking(const Asking&) = delete;
    Asking& operator=(const Asking&) = delete;
    ~Asking()
    {
        if (--owner.asking == 0 && owner.postponed)
            takePostponed();
    }

private:
    void takePostponed()
    {
        const Take taker = *std::exchange(owner.postponed, std::nullopt);
        if (taker.widget && !take(owner, taker.widget, taker.time, taker.own))
            taker.lose();
    }

    Owner& owner;
};

} // namespace
} // namespace x11

extern "C" [[gnu::visibility("default")]] Boolean XtOwnSelection(Widget widget, Atom selection, Time time,
                                                                 XtConvertSelectionProc convert,
                                                                 XtLoseSelectionProc lose, XtSelectionDoneProc done)
{
    using Own = Boolean(Widget, Atom, Time, XtConvertSelectionProc, XtLoseSelectionProc, XtSelectionDoneProc);
    static Own* const xtOwn = x11::xt<Own>("XtOwnSelection");
    return x11::own(
        widget, selection, time, [=] { return xtOwn(widget, selection, time, convert, lose, done); },
        [=] {
            Atom lost = selection;
            if (lose)
                lose(widget, &lost);
        });
}

extern "C" [[gnu::visibility("default")]] Boolean
XtOwnSelectionIncremental(Widget widget, Atom selection, Time time, XtConvertSelectionIncrProc convert,
                          XtLoseSelectionIncrProc lose, XtSelectionDoneIncrProc done,
                          XtCancelConvertSelectionProc cancel, XtPointer closure)
{
    using Own = Boolean(Widget, Atom, Time, XtConvertSelectionIncrProc, XtLoseSelectionIncrProc,
                        XtSelectionDoneIncrProc, XtCancelConvertSelectionProc, XtPointer);
    static Own* const xtOwn = x11::xt<Own>("XtOwnSelectionIncremental");
    return x11::own(
        widget, selection, time, [=] { return xtOwn(widget, selection, time, convert, lose, done, cancel, closure); },
        [=] {
            Atom lost = selection;
            if (lose)
                lose(widget, &lost, closure);
        });
}

/// A widget that gives the selection up before its postponed take is done takes nothing.
extern "C" [[gnu::visibility("default")]] void XtDisownSelection(Widget widget, Atom selection, Time time)
{
    x11::Owner& owner = x11::ownerOf(XtDisplay(widget), selection);
    if (owner.postponed && owner.postponed->widget == widget)
        owner.postponed.reset();
    x11::disown(widget, selection, time);
}

extern "C" [[gnu::visibility("default")]] void XtGetSelectionValue(Widget widget, Atom selection, Atom target,
                                                                   XtSelectionCallbackProc callback, XtPointer closure,
                                                                   Time time)
{
    using Get = void(Widget, Atom, Atom, XtSelectionCallbackProc, XtPointer, Time);
    static Get* const xtGet = x11::xt<Get>("XtGetSelectionValue");
    const x11::Asking asking(widget, selection);
    xtGet(widget, selection, target, callback, closure, time);
}

extern "C" [[gnu::visibility("default")]] void XtGetSelectionValues(Widget widget, Atom selection, Atom* targets,
                                                                    int count, XtSelectionCallbackProc callback,
                                                                    XtPointer* closures, Time time)
{
    using Get = void(Widget, Atom, Atom*, int, XtSelectionCallbackProc, XtPointer*, Time);
    static Get* const xtGet = x11::xt<Get>("XtGetSelectionValues");
    const x11::Asking asking(widget, selection);
    xtGet(widget, selection, targets, count, callback, closures, time);
}

extern "C" [[gnu::visibility("default")]] void XtGetSelectionValueIncremental(Widget widget, Atom selection,
                                                                              Atom target,
                                                                              XtSelectionCallbackProc callback,
                                                                              XtPointer closure, Time time)
{
    using Get = void(Widget, Atom, Atom, XtSelectionCallbackProc, XtPointer, Time);
    static Get* const xtGet = x11::xt<Get>("XtGetSelectionValueIncremental");
    const x11::Asking asking(widget, selection);
    xtGet(widget, selection, target, callback, closure, time);
}

extern "C" [[gnu::visibility("default")]] void XtGetSelectionValuesIncremental(Widget widget, Atom selection,
                                                                               Atom* targets, int count,
                                                                               XtSelectionCallbackProc callback,
                                                                               XtPointer* closures, Time time)
{
    using Get = void(Widget, Atom, Atom*, int, XtSelectionCallbackProc, XtPointer*, Time);
    static Get* const xtGet = x11::xt<Get>("XtGetSelectionValuesIncremental");
    const x11::Asking asking(widget, selection);
    xtGet(widget, selection, targets, count, callback, closures, time);
}
