#pragma once

#include <cstdint>

/// What a letter still has to bring to its widgets. A class names its further bits itself, as Dirty::Bits constants.
namespace Dirty {
using Bits = std::uint32_t;

// Applied by l_VYRDialog::update.
inline constexpr Bits ResizeNotification = 0x2;
inline constexpr Bits Father = 0x4; ///< The widget has to move under the widget of a new father.
inline constexpr Bits Children = 0x8;
inline constexpr Bits Title = 0x10;
inline constexpr Bits Cursor = 0x20;
inline constexpr Bits Size = 0x100;
inline constexpr Bits Position = 0x200;
inline constexpr Bits Visibility = 0x400;
inline constexpr Bits Sensitivity = 0x800;
inline constexpr Bits Mnemonic = 0x4000;
inline constexpr Bits ContextualMenu = 0x20000;
inline constexpr Bits Layout = 0x40000;

// Set by l_VYRDialog and applied by the classes that show them.
inline constexpr Bits Accelerator = 0x8000;
inline constexpr Bits Icon = 0x10000;

// The bit of windows that l_VYRDialog has to know.
inline constexpr Bits WindowVisibility = 0x80000000; ///< Also has an unbuilt window built.
} // namespace Dirty
