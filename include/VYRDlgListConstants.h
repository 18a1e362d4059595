#pragma once
#pragma GCC visibility push(default)

// What the controls that hold lines have in common.

/// A style: several lines can be selected, with Shift and Ctrl.
inline constexpr unsigned long VYRDlgMultiSelection = 0x40000;

// The mode of an operation that writes at an existing line.
inline constexpr unsigned long VYRDlgInsertLines = 0;
/// What does not fit is appended.
inline constexpr unsigned long VYRDlgReplaceLines = 0x80;

#pragma GCC visibility pop
