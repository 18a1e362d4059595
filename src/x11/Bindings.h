#pragma once

#include <X11/Intrinsic.h>

#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace x11 {

/// Binds Xt callbacks and event handlers to members or lambdas, and takes them off again when it dies, so a widget
/// may outlive the object that listens to it. A bound function may delete that object.
///
///     bindings.onCallback(widget, XmNactivateCallback, this, &Button::pressed);
///     bindings.onEvent(widget, EnterWindowMask, [this](XEvent* event) { ... });
///
/// A member takes `()`, `(Data*)` or `(Widget, Data*)`, where Data is the callback's own structure or XEvent. A member
/// that handles events may take a further `Boolean* continueDispatch`. Lambdas take the same, with Data named as the
/// template argument of onCallback.
class Bindings {
public:
    using Id = std::uintptr_t;

    struct EventOptions {
        bool nonMaskable = false; ///< Also client messages, selection events and the like.
        bool first = false;       ///< Ahead of the handlers that the widget already has.
    };

    Bindings() = default;
    Bindings(const Bindings&) = delete;
    Bindings& operator=(const Bindings&) = delete;
    ~Bindings() { clear(); }

    template <class Data = void, class Function>
    Id onCallback(Widget widget, const char* callback, Function function)
    {
        return addCallback(widget, callback, adapt<Data>(function));
    }

    template <class Object, class Member>
    Id onCallback(Widget widget, const char* callback, Object* object, Member member)
    {
        return addCallback(widget, callback, adapt(object, member));
    }

    template <class Function>
    Id onEvent(Widget widget, EventMask mask, Function function, EventOptions options = {false, false})
    {
        return addHandler(widget, mask, options, adapt<XEvent>(function));
    }

    template <class Object, class Member>
    requires std::is_member_function_pointer_v<Member> Id onEvent(Widget widget, EventMask mask, Object* object,
                                                                  Member member, EventOptions options = {false, false})
    {
        return addHandler(widget, mask, options, adapt(object, member));
    }

    /// Listens on a shell for a window manager protocol such as "WM_DELETE_WINDOW".
    template <class Data = void, class Function>
    Id onProtocol(Widget shell, const char* protocol, Function function)
    {
        return addProtocol(shell, protocol, adapt<Data>(function));
    }

    /// Takes off one binding; 0 and ids that are already gone are accepted.
    void remove(Id id);
    /// Takes off all that this object has bound on one widget.
    void removeFrom(Widget widget);
    void clear();

    /// A bound function. One that copies as plain bytes and is small, as a member with its object is, lives in place;
    /// any other on the heap. Moving it leaves the source empty.
    class Handler {
    public:
        Handler() = default;
        template <class Function>
        explicit Handler(Function function)
        {
            if constexpr (sizeof(Function) <= sizeof(storage) && alignof(Function) <= alignof(void*) &&
                          std::is_trivially_copyable_v<Function>) {
                ::new (static_cast<void*>(storage)) Function(std::move(function));
                work = [](Work what, void* place, Widget widget, void* data, Boolean* go) {
                    if (what == Work::Call)
                        (*std::launder(static_cast<Function*>(place)))(widget, data, go);
                };
            } else {
                ::new (static_cast<void*>(storage)) Function*(new Function(std::move(function)));
                work = [](Work what, void* place, Widget widget, void* data, Boolean* go) {
                    Function* const held = *std::launder(static_cast<Function**>(place));
                    if (what == Work::Call)
                        (*held)(widget, data, go);
                    else
                        delete held;
                };
            }
        }
        Handler(Handler&& other) noexcept { take(other); }
        Handler& operator=(Handler&& other) noexcept
        {
            if (this != &other) {
                reset();
                take(other);
            }
            return *this;
        }
        ~Handler() { reset(); }

        void operator()(Widget widget, void* data, Boolean* continueDispatch)
        {
            work(Work::Call, storage, widget, data, continueDispatch);
        }

    private:
        /// One function both calls and destroys what is held, which keeps a binding to a single word beside it.
        enum class Work : unsigned char { Call, Destroy };

        void take(Handler& other)
        {
            std::memcpy(storage, other.storage, sizeof storage);
            work = std::exchange(other.work, nullptr);
        }
        void reset()
        {
            if (work)
                std::exchange(work, nullptr)(Work::Destroy, storage, nullptr, nullptr, nullptr);
        }

        alignas(void*) unsigned char storage[3 * sizeof(void*)];
        void (*work)(Work what, void* place, Widget, void* data, Boolean* continueDispatch) = nullptr;
    };

    struct Binding;

private:
    template <class Data, class Function>
    static Handler adapt(Function function)
    {
        return Handler(
            [function]([[maybe_unused]] Widget widget, [[maybe_unused]] void* data, [[maybe_unused]] Boolean* go) {
                if constexpr (std::is_invocable_v<Function, Widget, Data*, Boolean*>)
                    function(widget, static_cast<Data*>(data), go);
                else if constexpr (std::is_invocable_v<Function, Widget, Data*>)
                    function(widget, static_cast<Data*>(data));
                else if constexpr (std::is_invocable_v<Function, Data*>)
                    function(static_cast<Data*>(data));
                else
                    function();
            });
    }

    template <class Object, class Class, class Result>
    static Handler adapt(Object* object, Result (Class::*member)())
    {
        return adapt<void>([=] { (object->*member)(); });
    }

    template <class Object, class Class, class Result, class Data>
    static Handler adapt(Object* object, Result (Class::*member)(Data*))
    {
        return adapt<Data>([=](Data* data) { (object->*member)(data); });
    }

    template <class Object, class Class, class Result, class Data, class... Rest>
    static Handler adapt(Object* object, Result (Class::*member)(Widget, Data*, Rest...))
    {
        return adapt<Data>([=](Widget widget, Data* data, Rest... rest) { (object->*member)(widget, data, rest...); });
    }

    static constexpr std::uint32_t noSlot = ~std::uint32_t{0};
    static constexpr std::uint32_t firstPruning = 8;

    Id addCallback(Widget widget, const char* callback, Handler handler);
    Id addHandler(Widget widget, EventMask mask, EventOptions options, Handler handler);
    Id addProtocol(Widget shell, const char* protocol, Handler handler);
    Id remember(Binding&& binding);

    // This object's bindings are chained through their slots, newest first: an object needs no list of its own.
    std::uint32_t first = noSlot;
    std::uint32_t count = 0;
    std::uint32_t pruneAt = firstPruning;
};

} // namespace x11
