#pragma once
#pragma GCC visibility push(default)

// All values are pixels.

/// Width comes before height here, unlike in the operations that take four ints.
struct DRECT {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const DRECT&) const = default;
};

struct DPOS {
    int x = 0, y = 0;
    constexpr bool operator==(const DPOS&) const = default;
};

/// A point, as a rule on the root window.
struct BPoint {
    int x = 0, y = 0;
    constexpr bool operator==(const BPoint&) const = default;
};

struct BRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    constexpr bool operator==(const BRect&) const = default;
};

struct BSize {
    int width = 0, height = 0;
    constexpr bool operator==(const BSize&) const = default;
};

#pragma GCC visibility pop
