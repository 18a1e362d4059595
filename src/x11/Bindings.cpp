#include "x11/Bindings.h"

#include "x11/WidgetRef.h"

#include <Xm/Protocols.h>

#include <unordered_map>
#include <utility>
#include <vector>

namespace x11 {

/// What Xt holds for one id, and what taking it off again needs.
struct Bindings::Binding {
    enum class Kind : unsigned char { Callback, Handler, Protocol };

    WidgetRef widget;
    Handler handler;
    Kind kind;
    const char* callback = nullptr;
    Atom protocols = None;
    Atom protocol = None;
};

namespace {

using Binding = Bindings::Binding;
using Table = std::unordered_map<Bindings::Id, Binding>;

// Xt is given an id, never an address: it goes on calling a copy of a list from which an entry was just removed.
Table& table()
{
    static auto& bindings = *[] {
        auto* made = new Table;
        made->reserve(4096); // A window of a few hundred controls, without growing step by step.
        return made;
    }();
    return bindings;
}

/// A function may take off its own binding, or any other, while it runs: those taken off meanwhile are destroyed only
/// once the outermost one has returned. A binding keeps its address when it leaves the table.
struct Running {
    int depth = 0;
    std::vector<Table::node_type> released;
};

Running& running()
{
    static auto& state = *new Running;
    return state;
}

class RunningScope {
public:
    RunningScope() { ++running().depth; }
    RunningScope(const RunningScope&) = delete;
    RunningScope& operator=(const RunningScope&) = delete;
    ~RunningScope()
    {
        if (--running().depth > 0)
            return;
        // Destroying a function may release further bindings; those go at once.
        const auto dead = std::exchange(running().released, {});
    }
};

XtPointer clientData(Bindings::Id id)
{
    return reinterpret_cast<XtPointer>(id);
}

void run(XtPointer client, Widget widget, void* data, Boolean* continueDispatch)
{
    const auto found = table().find(reinterpret_cast<Bindings::Id>(client));
    if (found == table().end())
        return;
    const RunningScope scope;
    found->second.handler(widget, data, continueDispatch);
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

void unbind(const Binding& binding, XtPointer client)
{
    switch (binding.kind) {
    case Binding::Kind::Callback:
        XtRemoveCallback(binding.widget, binding.callback, callbackTrampoline, client);
        break;
    case Binding::Kind::Handler:
        XtRemoveEventHandler(binding.widget, XtAllEvents, True, eventTrampoline, client);
        break;
    case Binding::Kind::Protocol:
        XmRemoveProtocolCallback(binding.widget, binding.protocols, binding.protocol, callbackTrampoline, client);
        break;
    }
}

void release(Bindings::Id id)
{
    auto node = table().extract(id);
    if (!node)
        return;
    if (isLive(node.mapped().widget))
        unbind(node.mapped(), clientData(id));
    if (running().depth > 0)
        running().released.push_back(std::move(node));
}

} // namespace

Bindings::Id Bindings::addCallback(Widget widget, const char* callback, Handler handler)
{
    const Id id = remember(Binding{widget, std::move(handler), Binding::Kind::Callback, callback});
    XtAddCallback(widget, callback, callbackTrampoline, clientData(id));
    return id;
}

Bindings::Id Bindings::addHandler(Widget widget, EventMask mask, EventOptions options, Handler handler)
{
    const Id id = remember(Binding{widget, std::move(handler), Binding::Kind::Handler});
    XtInsertEventHandler(widget, mask, options.nonMaskable, eventTrampoline, clientData(id),
                         options.first ? XtListHead : XtListTail);
    return id;
}

Bindings::Id Bindings::addProtocol(Widget shell, const char* protocol, Handler handler)
{
    const Atom protocols = XInternAtom(XtDisplay(shell), "WM_PROTOCOLS", False);
    const Atom atom = XInternAtom(XtDisplay(shell), protocol, False);
    const Id id = remember(Binding{shell, std::move(handler), Binding::Kind::Protocol, nullptr, protocols, atom});
    XmAddProtocolCallback(shell, protocols, atom, callbackTrampoline, clientData(id));
    return id;
}

Bindings::Id Bindings::remember(Binding&& binding)
{
    // An object that rebuilds its widgets again and again must not collect the bindings of the dead ones. Most objects
    // bind a few functions only, and need not look for them.
    if (ids.empty())
        ids.reserve(initialCapacity);
    else if (ids.size() == ids.capacity())
        removeFrom(nullptr);

    static Id lastId = 0;
    table().emplace(++lastId, std::move(binding));
    return ids.emplace_back(lastId);
}

void Bindings::remove(Id id)
{
    if (id && std::erase(ids, id))
        release(id);
}

void Bindings::removeFrom(Widget widget)
{
    std::erase_if(ids, [widget](Id id) {
        if (table().at(id).widget != widget)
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
