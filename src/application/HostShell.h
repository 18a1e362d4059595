#pragma once

#include <X11/Intrinsic.h>

/// A program tells the toolkits that start later in its process which top-level widget it has, through the environment.
namespace hostShell {

/// The name of the variable, and of the message that wakes the loop at the end.
inline constexpr const char* Name = "MOLVEN4ODOTOP";

/// Null unless this very process has published a widget: the address that a parent process left means nothing here.
Widget published();
void publish(Widget shell);
void withdraw(Widget shell);

} // namespace hostShell
