#include "x11/Bindings.h"

#include "x11/WidgetRef.h"

#include <Xm/Protocols.h>

#include <memory>
#include <utility>
#include <vector>

namespace x11 {

/// What Xt holds for one id, and what taking it off again needs.
struct Bindings::Binding {
    enum class Kind : unsigned char { Free, Callback, Handler, Protocol };

    Binding() = default;
    Binding(Widget on, Handler function, Kind kind) : widget(on), handler(std::move(function)), kind(kind) {}

    WidgetRef widget;
    Handler handler;
    union {
        const char* callback = nullptr;
        Atom protocol;
    };
    /// Counts the uses of the slot, so that the id of a binding that is gone never reaches its successor.
    std::uint32_t generation = 1;
    Kind kind = Kind::Free;
};

namespace {

using Binding = Bindings::Binding;

// Xt is given an id, never an address: it goes on calling a copy of a list from which an entry was just removed. An id
// holds the slot in its low half and the slot's generation in its high half, so it is never 0.
//
// Slots come in blocks that never move, and a window of a few hundred controls binds thousands of functions: one
// allocation per block keeps that cheap, and the slots of taken-off bindings are used again.
class Table {
public:
    Binding* find(Bindings::Id id)
    {
        const auto slot = static_cast<std::uint32_t>(id);
        if (slot >= count)
            return nullptr;
        Binding& binding = at(slot);
        return binding.kind != Binding::Kind::Free && binding.generation == id >> 32 ? &binding : nullptr;
    }

    Bindings::Id add(Binding&& made)
    {
        std::uint32_t slot;
        if (!free.empty()) {
            slot = free.back();
            free.pop_back();
        } else {
            if (count % blockSize == 0)
                blocks.push_back(std::make_unique<Binding[]>(blockSize));
            slot = count++;
        }
        Binding& binding = at(slot);
        made.generation = binding.generation;
        binding = std::move(made);
        return Bindings::Id{binding.generation} << 32 | slot;
    }

    /// The binding must no longer be running: its function is destroyed here.
    void recycle(Bindings::Id id)
    {
        const auto slot = static_cast<std::uint32_t>(id);
        Binding& binding = at(slot);
        // Destroying the function may take off further bindings, so the slot is in order first.
        const Bindings::Handler dead = std::move(binding.handler);
        binding.widget = {};
        free.push_back(slot);
    }

private:
    static constexpr std::uint32_t blockSize = 256;

    Binding& at(std::uint32_t slot) { return blocks[slot / blockSize][slot % blockSize]; }

    std::vector<std::unique_ptr<Binding[]>> blocks;
    std::uint32_t count = 0;
    std::vector<std::uint32_t> free;
};

Table& table()
{
    static auto& bindings = *new Table;
    return bindings;
}

/// A function may take off its own binding, or any other, while it runs: those taken off meanwhile are destroyed only
/// once the outermost one has returned. A binding keeps its address when it leaves the table.
struct Running {
    int depth = 0;
    std::vector<Bindings::Id> released;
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
        for (const Bindings::Id id : std::exchange(running().released, {}))
            table().recycle(id);
    }
};

XtPointer clientData(Bindings::Id id)
{
    return reinterpret_cast<XtPointer>(id);
}

void run(XtPointer client, Widget widget, void* data, Boolean* continueDispatch)
{
    Binding* const binding = table().find(reinterpret_cast<Bindings::Id>(client));
    if (!binding)
        return;
    const RunningScope scope;
    binding->handler(widget, data, continueDispatch);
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
        XmRemoveProtocolCallback(binding.widget, XInternAtom(XtDisplay(binding.widget), "WM_PROTOCOLS", False),
                                 binding.protocol, callbackTrampoline, client);
        break;
    case Binding::Kind::Free:
        break;
    }
}

void release(Bindings::Id id)
{
    Binding* const binding = table().find(id);
    if (!binding)
        return;
    if (isLive(binding->widget))
        unbind(*binding, clientData(id));
    binding->kind = Binding::Kind::Free;
    if (++binding->generation == 0)
        binding->generation = 1;
    if (running().depth > 0)
        running().released.push_back(id);
    else
        table().recycle(id);
}

} // namespace

Bindings::Id Bindings::addCallback(Widget widget, const char* callback, Handler handler)
{
    Binding binding(widget, std::move(handler), Binding::Kind::Callback);
    binding.callback = callback;
    const Id id = remember(std::move(binding));
    XtAddCallback(widget, callback, callbackTrampoline, clientData(id));
    return id;
}

Bindings::Id Bindings::addHandler(Widget widget, EventMask mask, EventOptions options, Handler handler)
{
    Binding binding(widget, std::move(handler), Binding::Kind::Handler);
    const Id id = remember(std::move(binding));
    XtInsertEventHandler(widget, mask, options.nonMaskable, eventTrampoline, clientData(id),
                         options.first ? XtListHead : XtListTail);
    return id;
}

Bindings::Id Bindings::addProtocol(Widget shell, const char* protocol, Handler handler)
{
    const Atom protocols = XInternAtom(XtDisplay(shell), "WM_PROTOCOLS", False);
    const Atom atom = XInternAtom(XtDisplay(shell), protocol, False);
    Binding binding(shell, std::move(handler), Binding::Kind::Protocol);
    binding.protocol = atom;
    const Id id = remember(std::move(binding));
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

    return ids.emplace_back(table().add(std::move(binding)));
}

void Bindings::remove(Id id)
{
    if (id && std::erase(ids, id))
        release(id);
}

void Bindings::removeFrom(Widget widget)
{
    std::erase_if(ids, [widget](Id id) {
        if (const Binding* binding = table().find(id); binding && binding->widget != widget)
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
