#pragma once

#include <VYRDlgDialog.h>
#include <VYRDlgLabel.h>
#include <VYRSysWeakRef.h>

#include <functional>
#include <vector>

namespace gallery {

/// One dialog of the gallery. Each topic's file defines one Topic object, which adds itself to the list.
struct Topic {
    /// `fill` makes the contents of a dialog with a grid and a Close button. Lower ranks are listed first.
    Topic(int rank, const char* title, void (*fill)(VYRDlgDialog& dialog));

    static const std::vector<const Topic*>& all();

    int rank;
    const char* title;
    void (*fill)(VYRDlgDialog&);
};

// How an object sits in its cell.
using Grid = VYRDlgGridConstraints;
inline constexpr unsigned atLeft =
    Grid::AttachedToLeft | Grid::AttachedToTop | Grid::AttachedToBottom | Grid::ConstantHeight;
inline constexpr unsigned fullWidth = atLeft | Grid::AttachedToRight;
inline constexpr unsigned wholeCell = Grid::AttachedToAllSides;

struct Cell {
    short row, column;
    unsigned justification = atLeft;
    short columnSpan = 1, rowSpan = 1;
};

/// A new object in a cell of its father's grid. Its name is its title.
template <class Object>
Object& add(VYRDialog& father, const VYRString& name, Cell cell, unsigned long style = 0)
{
    auto& object = *new Object(&father, name, style);
    object.SetGridConstraints(cell.row, cell.column, cell.columnSpan, cell.rowSpan, cell.justification);
    return object;
}

/// A caption in the first column of a row, and a control of the same name in the second.
template <class Control>
Control& addRow(VYRDialog& father, short row, const char* caption, unsigned long style = 0)
{
    add<VYRDlgLabel>(father, VYRString(caption) + " caption", {row, 0}).SetTitle(caption);
    return add<Control>(father, caption, {row, 1, fullWidth}, style);
}

/// Calls a function whenever the sender sends that notification. The function may touch the sender.
void on(VYRCommand& sender, VYRNotification* notification, std::function<void()> function);

/// The same for a function that touches other objects too: it is not called once one of them has been deleted.
void on(VYRCommand& sender, VYRNotification* notification, std::vector<VYRWeak<VYRCommand>> touched,
        std::function<void()> function);

} // namespace gallery
