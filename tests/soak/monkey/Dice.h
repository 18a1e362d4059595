#pragma once

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <random>
#include <string>

namespace soak {

class Dice {
public:
    explicit Dice(unsigned seed) : engine(seed) {}

    int below(std::size_t limit) { return static_cast<int>(engine() % limit); }
    /// From -reach to reach.
    int within(int reach) { return below(2 * reach + 1) - reach; }
    bool oneIn(int times) { return below(times) == 0; }
    auto among(const auto& choices) { return choices[below(std::size(choices))]; }

private:
    std::mt19937 engine;
};

/// What is about to be done, for whoever studies a failure.
inline void trace(const std::string& deed)
{
    std::fprintf(stderr, "> %s\n", deed.c_str());
}

} // namespace soak
