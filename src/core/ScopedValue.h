#pragma once

#include <type_traits>
#include <utility>

/// Gives a variable a value for one scope, and then the value that it had before.
template <class T>
class ScopedValue {
public:
    ScopedValue(T& variable, std::type_identity_t<T> value) : variable(variable), before(std::exchange(variable, value))
    {
    }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { variable = before; }

private:
    T& variable;
    T before;
};
