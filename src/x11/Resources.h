#pragma once

#include <Xm/Xm.h>

#include <algorithm>
#include <type_traits>
#include <vector>

namespace x11 {

/// Widens a resource value to what Xt passes. Owners (String, WidgetRef, Pixmap, ...) give their handle.
template <class T>
XtArgVal argumentValue(const T& value)
{
    if constexpr (requires { value.get(); })
        return argumentValue(value.get());
    else if constexpr (std::is_null_pointer_v<T>)
        return 0;
    else if constexpr (std::is_pointer_v<std::decay_t<T>>)
        return reinterpret_cast<XtArgVal>(value);
    else {
        static_assert(std::is_integral_v<T> || std::is_enum_v<T>, "not a resource value");
        return static_cast<XtArgVal>(value);
    }
}

/// Resource names and values in pairs, for when they depend on conditions. It owns nothing: a String that it names must
/// outlive its use.
class Args {
public:
    Args() = default;
    template <class... Pairs>
    explicit Args(const char* name, const Pairs&... rest)
    {
        list.reserve((sizeof...(rest) + 1) / 2);
        add(name, rest...);
    }

    template <class T, class... Pairs>
    Args& add(const char* name, const T& value, const Pairs&... rest)
    {
        list.push_back({name, argumentValue(value)});
        if constexpr (sizeof...(rest) > 0)
            add(rest...);
        return *this;
    }

    ArgList data() const { return const_cast<ArgList>(list.data()); }
    Cardinal size() const { return static_cast<Cardinal>(list.size()); }

private:
    std::vector<Arg> list;
};

/// Sets resources: `set(widget, XmNlabelString, String(title), XmNwidth, 80)`. A null widget is left alone.
template <class... Pairs>
void set(Widget widget, const Pairs&... pairs)
{
    const Args args(pairs...);
    if (widget)
        XtSetValues(widget, args.data(), args.size());
}

/// Reads one resource; T must be its exact type. Answers `missing` for a null widget or one that lacks the resource.
template <class T>
T get(Widget widget, const char* resource, T missing = T{})
{
    Arg arg{resource, reinterpret_cast<XtArgVal>(&missing)};
    if (widget)
        XtGetValues(widget, &arg, 1);
    return missing;
}

/// Creates an unmanaged widget of a class, with resources in pairs or as one Args.
template <class... Pairs>
Widget create(WidgetClass widgetClass, Widget parent, const char* name, const Pairs&... pairs)
{
    const Args args(pairs...);
    return XtCreateWidget(name, widgetClass, parent, args.data(), args.size());
}

/// The same through one of Motif's XmCreate functions.
template <class Name, class... Pairs>
Widget create(Widget (*creator)(Widget, Name, ArgList, Cardinal), Widget parent, const char* name,
              const Pairs&... pairs)
{
    const Args args(pairs...);
    return creator(parent, const_cast<Name>(name), args.data(), args.size());
}

/// X sizes are 16-bit, and 0 is an error.
constexpr Dimension toDimension(int size)
{
    return static_cast<Dimension>(std::clamp(size, 1, 32767));
}

constexpr Position toPosition(int coordinate)
{
    return static_cast<Position>(std::clamp(coordinate, -32768, 32767));
}

} // namespace x11
