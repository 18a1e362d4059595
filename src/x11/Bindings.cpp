#include "x11/Bindings.h"

#include "x11/WidgetRef.h"

#include <Xm/Protocols.h>

#include <memory>
#include <unordered_map>

namespace x11 {
namespace {

struct Binding {
    WidgetRef widget;
    Bindings::Handler handler;
    std::function<void(Widget, XtPointer)> unbind;
};

// Xt is given an id, never an address: it goes on calling a copy of a list from which an entry was just removed.
auto& table()
{
    static auto& bindings = *new std::unordered_map<Bindings::Id, std::shared_ptr<Binding>>;
    return bindings;
}

XtPointer clientData(Bindings::Id id)
{
    return reinterpret_cast<XtPointer>(id);
}

void run(XtPointer client, Widget widget, void* data, Boolean* continueDispatch)
{
    const auto found = table().find(reinterpret_cast<Bindings::Id>(client));
    if (found == table().end())
        return;
    const auto keptWhileRunning = found->second;
    keptWhileRunning->handler(widget, data, continueDispatch);
}

void callbackTrampoline(Widget widget, XtPointer client, XtPointer data)
{
    Boolean unused = True;
    run(client, widget, data, &unused);
}

void eventTrampoline(Widget widget, XtPointer client, XEvent* event, Boolean* continueDispatch)
{
    run(client, widget, event, continueDispatch);
}

void release(Bindings::Id id)
{
    const auto node = table().extract(id);
    if (node && isLive(node.mapped()->widget))
        node.mapped()->unbind(node.mapped()->widget, clientData(id));
}

} // namespace

Bindings::Id Bindings::addCallback(Widget widget, const char* callback, Handler handler)
{
    const Id id = remember(widget, std::move(handler), [callback](Widget bound, XtPointer client) {
        XtRemoveCallback(bound, callback, callbackTrampoline, client);
    });
    XtAddCallback(widget, callback, callbackTrampoline, clientData(id));
    return id;
}

Bindings::Id Bindings::addHandler(Widget widget, EventMask mask, EventOptions options, Handler handler)
{
    const Id id = remember(widget, std::move(handler), [](Widget bound, XtPointer client) {
        XtRemoveEventHandler(bound, XtAllEvents, True, eventTrampoline, client);
    });
    XtInsertEventHandler(widget, mask, options.nonMaskable, eventTrampoline, clientData(id),
                         options.first ? XtListHead : XtListTail);
    return id;
}

Bindings::Id Bindings::addProtocol(Widget shell, const char* protocol, Handler handler)
{
    const Atom protocols = XInternAtom(XtDisplay(shell), "WM_PROTOCOLS", False);
    const Atom atom = XInternAtom(XtDisplay(shell), protocol, False);
    const Id id = remember(shell, std::move(handler), [=](Widget bound, XtPointer client) {
        XmRemoveProtocolCallback(bound, protocols, atom, callbackTrampoline, client);
    });
    XmAddProtocolCallback(shell, protocols, atom, callbackTrampoline, clientData(id));
    return id;
}

Bindings::Id Bindings::remember(Widget widget, Handler handler, std::function<void(Widget, XtPointer)> unbind)
{
    // An object that rebuilds its widgets again and again must not collect the bindings of the dead ones.
    if (ids.size() == ids.capacity())
        removeFrom(nullptr);

    static Id lastId = 0;
    table()[++lastId] = std::make_shared<Binding>(Binding{widget, std::move(handler), std::move(unbind)});
    return ids.emplace_back(lastId);
}

void Bindings::remove(Id id)
{
    if (std::erase(ids, id))
        release(id);
}

void Bindings::removeFrom(Widget widget)
{
    std::erase_if(ids, [widget](Id id) {
        if (table().at(id)->widget != widget)
            return false;
        release(id);
        return true;
    });
}

void Bindings::clear()
{
    for (const Id id : ids)
        release(id);
    ids.clear();
}

} // namespace x11
