#pragma once

#include <X11/Intrinsic.h>

#include <functional>

class VYRDialog;
class VYRDlgDialog;
class VYRDlgDocument;
class VYRInteractiveApplication;

/// An application on the desktop that DISPLAY names, driven from the one thread. Each thing is made at its first use.
namespace soak {

VYRInteractiveApplication* application();
Display* display();
/// Two shown windows that stay, to hold what comes and goes. The document has an MDI client.
VYRDlgDialog* hostDialog();
VYRDlgDocument* hostDocument();

/// Handles events and idle work until none is left.
void settle();
/// The same until a condition holds. When that takes half a minute, the process aborts.
void settleUntil(const std::function<bool()>& condition);
/// Shows an object, and waits until a window is on the screen.
void show(VYRDialog* object);
void destroy(VYRDialog* object);

/// Aborts, saying what was expected, unless it holds.
void require(bool holds, const char* expected);

} // namespace soak
