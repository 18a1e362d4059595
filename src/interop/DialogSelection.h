#pragma once

#include "VYRDlgICC.h"

#include <functional>
#include <string>

/// The selection DIALOG_ATOM, which the channel between clients and the inspection protocol share.
namespace dialogSelection {

void intern(Display* display);

/// Asks for the selection's value. Items of 32 bits arrive as four bytes each, and a value of no known format never
/// arrives. Without an owner there are no bytes.
void request(Widget requestor, Time time, std::function<void(Atom type, const std::string& bytes)> receive);

} // namespace dialogSelection
