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
    /// The slot of the owner's binding made before this one.
    std::uint32_t next = ~std::uint32_t{0};
    /// Counts the uses of the slot, so that the id of a binding that is gone never reaches its successor. It wraps
    /// after sixteen million uses of one slot, and skips 0.
    std::uint32_t generation : 24 = 1;
    Kind kind : 8 = Kind::Free;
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
        return binding.kind != Binding::Kind::Free && static_cast<Bindings::Id>(binding.generation) == id >> 32
                   ? &binding
                   : nullptr;
    }

    /// The slot must hold a binding.
    Binding& inSlot(std::uint32_t slot) { return at(slot); }
    static Bindings::Id idOf(const Binding& binding, std::uint32_t slot)
    {
        return static_cast<Bindings::Id>(binding.generation) << 32 | slot;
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
        return idOf(binding, slot);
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
    binding->next = ~std::uint32_t{0};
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
    if (count >= pruneAt) {
        removeFrom(nullptr);
        if (count >= pruneAt)
            pruneAt *= 2;
    }
    binding.next = first;
    const Id id = table().add(std::move(binding));
    first = static_cast<std::uint32_t>(id);
    ++count;
    return id;
}

void Bindings::remove(Id id)
{
    if (!id || !table().find(id))
        return;
    for (std::uint32_t* link = &first; *link != noSlot; link = &table().inSlot(*link).next) {
        if (*link == static_cast<std::uint32_t>(id)) {
            *link = table().inSlot(*link).next;
            --count;
            release(id);
            return;
        }
    }
}

void Bindings::removeFrom(Widget widget)
{
    std::uint32_t* link = &first;
    while (*link != noSlot) {
        const std::uint32_t slot = *link;
        Binding& binding = table().inSlot(slot);
        if (binding.widget != widget) {
            link = &binding.next;
            continue;
        }
        *link = binding.next;
        --count;
        release(Table::idOf(binding, slot));
    }
}

void Bindings::clear()
{
    // Released bindings leave the chain first: what their functions do when destroyed cannot reach it.
    std::uint32_t slot = std::exchange(first, noSlot);
    count = 0;
    while (slot != noSlot) {
        const Binding& binding = table().inSlot(slot);
        const Id id = Table::idOf(binding, slot);
        slot = binding.next;
        release(id);
    }
}

} // namespace x11
