#pragma once

#include "VYRDlgGeometry.h"
#include "VYRUnicodeString.h"
#include "x11/Resources.h"

#include <functional>

/// What the controls that are built on an XmList have in common. Lines count from 0, and each call takes a time in
/// proportion to their number at most.
namespace motifList {

/// More would not fit into the 16 bits of a height.
inline constexpr int mostRows = 1000;

/// A managed list in an unmanaged scrolled window, in the toolkit's colours.
Widget create(Widget parent, const char* name, x11::Args resources);
/// Gives the bars of a scrolled window the document's colours.
void colourScrollBars(Widget scrolledWindow);
/// Whether a measured list counts the room of a vertical scroll bar, which a list of many lines shows.
enum class Bar { Hidden, Vertical };
/// The size that a list of so many rows would like, with one line of that text.
BSize measure(Widget parent, const char* name, int rows, const std::string& text, Bar bar = Bar::Hidden);

int lineCount(Widget list);
int firstLine(Widget list);
int visibleLineCount(Widget list);
std::vector<int> selectedLines(Widget list);

using TextOfLine = std::function<VYRUnicodeString(int line)>;
/// Appends lines until there are `count`.
void fillUp(Widget list, int count, const TextOfLine& textOf);
/// Replaces all lines and keeps the view where it is.
void refill(Widget list, int count, const TextOfLine& textOf);

/// Selects one line alone and scrolls it into view, or none for -1.
void selectOne(Widget list, int line);
void selectWhere(Widget list, const std::function<bool(int line)>& isSelected);
/// As far as the lines allow.
void scrollTo(Widget list, int line);

} // namespace motifList
