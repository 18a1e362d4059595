#pragma once

#include <initializer_list>
#include <vector>

/// A list of values whose positions start at 1. It also works with range-for and the standard algorithms.
template <class T>
class VYRListVal {
public:
    using value_type = T;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    VYRListVal() = default;
    VYRListVal(std::initializer_list<T> values) : items(values) {}

    int Size() const { return static_cast<int>(items.size()); }
    /// A position outside 1 to Size() throws std::out_of_range.
    T& operator[](int position) { return items.at(position - 1); }
    const T& operator[](int position) const { return items.at(position - 1); }

    /// The position of the first equal value at or after `from`, or 0.
    int Locate(const T& value, int from = 1) const
    {
        for (int position = from < 1 ? 1 : from; position <= Size(); ++position)
            if (items[position - 1] == value)
                return position;
        return 0;
    }

    void Append(const T& value) { items.push_back(value); }
    /// The value ends up at `position`; a position outside the list means its nearer end.
    void InsertAt(int position, const T& value)
    {
        items.insert(position > Size() ? end() : begin() + (position < 1 ? 0 : position - 1), value);
    }

    /// Ignores a position outside the list.
    void RemovePosition(int position)
    {
        if (position >= 1 && position <= Size())
            items.erase(begin() + (position - 1));
    }
    /// Removes the first equal value and answers the position that it had, or 0.
    int RemoveValue(const T& value)
    {
        const int position = Locate(value);
        RemovePosition(position);
        return position;
    }
    /// Keeps the first of equal values and answers how many went.
    int RemoveDuplicates()
    {
        const int before = Size();
        for (int position = before; position > 1; --position)
            if (const int first = Locate(items[position - 1]); first != 0 && first < position)
                RemovePosition(position);
        return before - Size();
    }
    void RemoveAll() { items.clear(); }

    iterator begin() { return items.begin(); }
    iterator end() { return items.end(); }
    const_iterator begin() const { return items.begin(); }
    const_iterator end() const { return items.end(); }

    friend bool operator==(const VYRListVal& left, const VYRListVal& right) { return left.items == right.items; }

private:
    std::vector<T> items;
};
