#pragma once

#include <random>
#include <string>
#include <vector>

namespace soak {

using Samples = std::vector<std::string>;

/// One reader of outside bytes.
struct Target {
    /// Sound inputs, from which the others are bred. It is called once, before any `read`.
    Samples (*samples)();
    /// Has the toolkit read the input and use what it read.
    void (*read)(const std::string& input);
};

extern const Target bitmaps, numbers, accelerators, catalogs, settings, records, inspection;

/// One random change. Most keep a JSON text well-formed, which changes of single bytes hardly ever do.
void mutate(std::string& input, const Samples& samples, std::mt19937& random);

/// The folder in which the toolkit looks for icons, catalogs and settings. It is emptied after each input.
const std::string& scratchFolder();
/// Writes a file there, and answers its path.
std::string writeFile(const std::string& name, const std::string& bytes);

} // namespace soak
