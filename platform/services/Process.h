#pragma once

#include <string>
#include <vector>

// The layer's process-wide state is made on first use and never destroyed (`static auto& state = *new State`), so
// that it serves static constructors and destructors of other libraries too.

namespace platform {

/// Empty when the variable is unset.
std::string environmentText(const char* name);
/// 0 when the variable is unset or no number.
int environmentNumber(const char* name);
/// On for any value but "" and "0".
bool environmentSwitch(const char* name);

/// The non-empty pieces of a list joined by ":".
std::vector<std::string> splitList(const std::string& list);

/// The path made absolute, its links resolved as far as it exists, and "." and ".." taken out of the rest, without a
/// "/" at the end. It is written without std::filesystem, which start-up would otherwise load page by page for this.
std::string resolvedPath(const std::string& path);

/// Writes one line on standard error that names the file.
void reportFileProblem(const std::string& file, const std::string& problem);

} // namespace platform
