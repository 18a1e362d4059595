#pragma once
#pragma GCC visibility push(default)

#include <cstdint>

// Style bits that every dialog object knows. The bits of a single class stand in that class's header.

/// A box or window places its children by their grid constraints instead of on alignment lines.
inline constexpr unsigned long VYRDlgGridLayout = 0x1;

inline constexpr unsigned long VYRDlgShow = 0x2;
inline constexpr unsigned long VYRDlgHide = 0x4;
inline constexpr unsigned long VYRDlgVisibilityMask = VYRDlgShow | VYRDlgHide;

inline constexpr unsigned long VYRDlgEnable = 0x8;
inline constexpr unsigned long VYRDlgDisable = 0x10;
inline constexpr unsigned long VYRDlgUndefined = 0x20;
inline constexpr unsigned long VYRDlgSensitivityMask = VYRDlgEnable | VYRDlgDisable | VYRDlgUndefined;

/// The object, or every field of a box, feeds the command line of the status bar.
inline constexpr unsigned long VYRDlgPowerInputLink = 0x100;

/// While the window is shown, the windows shown before it take no input.
inline constexpr unsigned long VYRDlgModal = 0x200;

/// The indicator of a check button keeps its size when the title is empty.
inline constexpr unsigned long VYRDlgFixedIndicator = 0x100000;

/// Nothing is looked up in catalogs for this object, so its setters always work.
inline constexpr unsigned long VYRDlgNoCatalogResources = 0x80000000;

// The state of check and radio buttons and items.
inline constexpr unsigned long VYRDlgChecked = 0x40000;
inline constexpr unsigned long VYRDlgUnchecked = 0x80000;

/// The answer of an operation that can fail. A failure is negative.
using VYRDlgResult = std::int32_t;
inline constexpr VYRDlgResult VYRDlgSuccess = 0;
inline constexpr VYRDlgResult VYRDlgFailure = static_cast<VYRDlgResult>(0x80004005);

/// Which edge of a child lies on an alignment line. A relative line moves in proportion to the size of its owner.
enum VYRDlgAttachment : int {
    VYRDlgAttachTopOrLeft = 1,
    VYRDlgAttachTopOrLeftRelative = 2,
    VYRDlgAttachRightOrBottom = 3,
    VYRDlgAttachRightOrBottomRelative = 4,
    VYRDlgAttachCenter = 5,
    VYRDlgAttachCenterRelative = 6,
};

/// The direction of an alignment line: a vertical line has an x position, a horizontal one a y position.
enum class Orientation { Vertical, Horizontal };

enum class Alignment { TopOrLeft, RightOrBottom, Center };

/// Where a child goes along a line, seen from the reference child.
enum class InsertionMode { After, Before };

/// What an icon is meant for. Every type is drawn alike.
enum VYRDlgIconType : int { VYRDlgPlainIcon, VYRDlgToolIcon };

/// Why the bell rings. Every type sounds alike.
enum VYRDlgBeepType : int { VYRDlgPlainBeep, VYRDlgInformationBeep, VYRDlgWarningBeep, VYRDlgErrorBeep };

#pragma GCC visibility pop
