#pragma once
#pragma GCC visibility push(default)

/// A check or radio button has no mark, and looks pressed in while it is checked.
inline constexpr unsigned long VYRDlgUseButtonLook = 0x100000;

#pragma GCC visibility pop
