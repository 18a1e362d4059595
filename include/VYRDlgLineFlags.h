#pragma once

/// For the SetLine of combos and lists: the new lines replace those from the index on instead of going before them.
inline constexpr unsigned long VYRDlgReplaceLines = 0x80;
