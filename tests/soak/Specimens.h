#pragma once

#include <span>

class VYRDialog;

namespace soak {

/// An object with something in it, and with the children that its class is there for. Between them the specimens hold
/// every class that can be made.
struct Specimen {
    const char* name;
    VYRDialog* (*maker)(const char* name);

    VYRDialog* make() const { return maker(name); }
};

std::span<const Specimen> specimens();

/// The largest of them: a document with menus, a tool bar, a status bar and an MDI child.
VYRDialog* makeWorkbench(const char* name);

} // namespace soak
