#pragma once

#include "x11/WidgetRef.h"

#include <algorithm>
#include <vector>

/// The text widgets that take what is typed in an MDI document while no text has the focus. The last one wins, and a
/// widget leaves the list when it is destroyed.
class FocusThieves {
public:
    /// A widget that is in the list already keeps its place.
    void add(Widget text)
    {
        remove(nullptr);
        if (!contains(text))
            texts.emplace_back(text);
    }
    void remove(Widget text) { std::erase(texts, text); }
    bool contains(Widget text) const { return std::ranges::count(texts, text, &x11::WidgetRef::get) != 0; }

    /// Null when there is none.
    Widget last()
    {
        remove(nullptr);
        return texts.empty() ? nullptr : texts.back().get();
    }

private:
    std::vector<x11::WidgetRef> texts;
};

inline FocusThieves _focusThieves;
