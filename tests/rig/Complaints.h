#pragma once

#include <string>

namespace rig {

/// From now on an X error or an Xt warning, both of which the toolkit ignores, fails the test.
void failOnComplaints();

/// Lets those pass that hold this text, such as "BadWindow".
void tolerate(const std::string& text);

} // namespace rig
