// A Motif list cannot show icons, so an icon column is a board with labels for the visible lines.

#include "controls/multilist/l_VYRDlgMultiList.h"

#include "controls/multilist/ColumnLook.h"
#include "core/l_VYRDlgStatic.h"
#include "x11/Geometry.h"
#include "x11/String.h"

#include <Xm/BulletinB.h>
#include <Xm/Label.h>

using namespace multiList;

namespace {

// Shows icon columns as boards of label widgets and handles clicks on those labels.
// rebuildGraphicColumn swaps a column's list for an empty board, and buildGraphicColumn fills the
// board with labels for the visible positions, starting at _topItemPosition. Labels do not scroll:
// boardTop remembers the position they were built for, and showIconColumns builds them anew when
// it differs. A click passes from the label to GmouseButton1, which changes the selection through
// selectByIcon and then sends it.
constexpr int labelMargin = 3;
constexpr int iconLabelWidth = 22;

// Returns a copy, because the board's own array changes as children come and go. Xt may keep a
// destroyed child in that array for a while, so dying ones are left out; buildGraphicColumn relies
// on this to see just its new labels.
std::vector<Widget> childrenOf(Widget board)
{
    const auto* children = x11::get<WidgetList>(board, XmNchildren);
    std::vector<Widget> live(children, children + x11::get<Cardinal>(board, XmNnumChildren));
    std::erase_if(live, [](Widget child) { return !x11::isLive(child); });
    return live;
}

/// The number after "ico_" or "lab_".
int positionOfLabel(Widget label)
{
    // Both prefixes have four characters, so "lab_12" gives 12. A name pattern of another length
    // in createLabels would break the colouring.
    return std::atoi(XtName(label) + 4);
}

} // namespace

void l_VYRDlgMultiList::rebuildGraphicColumn(int column)
{
    ColumnWidgets& view = views[column];
    // The list's parent goes with it. Clearing view.list first lets the calls below treat the
    // column as a board.
    if (const Widget list = std::exchange(view.list, nullptr)) {
        XtUnmanageChild(XtParent(list));
        XtDestroyWidget(XtParent(list));
    }
    view.board = x11::create(
        xmBulletinBoardWidgetClass, view.form, numbered("bboard[%d]", column).c_str(),
        below(view.header)
            .add(XmNwidth, 100, XmNheight, 100, XmNmarginWidth, 0, XmNmarginHeight, 0, XmNresizePolicy, XmRESIZE_NONE));
    RemoveBulletinBoardCallback(view.board);
    setColumnCallbacks(column);
    // The event filter tells only the list that was placed last.
    if (specialNameMode)
        bindings.onEvent(view.board, ExposureMask, [this](Widget board, XEvent*) { onExpose(columnOf(board)); });
    XtManageChild(view.board);
    // The board is still empty here; its labels come with a later build.
    markDirty(Changed::Arrangement | Changed::Contents);
}

void l_VYRDlgMultiList::showIconColumns()
{
    for (int column = 0; column < std::ssize(views); ++column) {
        const ColumnWidgets& view = views[column];
        // A board is built again only if its labels start at another position than the list does.
        // In specialNameMode it must also have been exposed once, which onExpose records.
        if (view.board && view.boardTop != _topItemPosition && (view.boardWasExposed || !specialNameMode))
            buildGraphicColumn(column);
    }
}

// Labels are replaced as a whole, not moved, since their names and click handlers hold the
// position they were made for.
void l_VYRDlgMultiList::buildGraphicColumn(int column)
{
    ColumnWidgets& view = views[column];
    std::vector<Widget> labels = childrenOf(view.board);
    XtUnmanageChildren(labels.data(), labels.size());
    std::ranges::for_each(labels, XtDestroyWidget);

    view.boardTop = _topItemPosition;
    for (int position = _topItemPosition; isVisible(position); ++position)
        createLabels(column, position);
    // Colours are set before the labels are managed, so they first appear with the right
    // highlight. Managing them in one call spares the board a layout per label.
    colourLabels(column);
    labels = childrenOf(view.board);
    XtManageChildren(labels.data(), labels.size());
}

void l_VYRDlgMultiList::createLabels(int column, int position)
{
    // A position is a place in the displayed order, and lineAt turns it into a line of the model.
    // Positions past the last line have no cell and get no label.
    const MultiListModel::Cell* cell = model.column(column).cell(model.lineAt(position));
    if (!cell)
        return;
    const auto createLabel = [&](const char* pattern, int x, int width, x11::Args args) {
        const Widget label =
            x11::create(xmLabelWidgetClass, views[column].board, numbered(pattern, position).c_str(),
                        args.add(XmNx, x, XmNy, firstRowY + (position - _topItemPosition) * rowHeight(), XmNwidth,
                                 x11::toDimension(width), XmNheight, rowHeight(), XmNrecomputeSize, False, XmNalignment,
                                 XmALIGNMENT_BEGINNING, XmNmarginWidth, labelMargin, XmNmarginHeight, 0));
        standBehind(label);
        listenToWheel(label);
        // The column is looked up at the time of the press, but the position is fixed when the
        // label is made.
        bindings.onEvent(label, ButtonPressMask, [this, position](Widget pressed, XEvent* event) {
            GmouseButton1(columnOf(pressed), position, event->xbutton);
        });
    };

    // With an icon the text starts at 22 and gets the rest of the width: 78 in a column of 100.
    // Without one it takes the full width.
    const int textX = cell->icon ? iconLabelWidth : 0;
    if (cell->icon)
        createLabel("ico_%d", 0, iconLabelWidth,
                    editorLook().add(XmNlabelType, XmPIXMAP, XmNlabelPixmap, cell->icon, XmNlabelInsensitivePixmap,
                                     cell->icon));
    const x11::String text(model.column(column).text(model.lineAt(position)));
    createLabel("lab_%d", textX, setColumnSize(column) - textX, editorLook().add(XmNlabelString, text));
}

// Selected lines swap paper and ink. While a cell is being edited no label is highlighted.
void l_VYRDlgMultiList::colourLabels(int column)
{
    const Pixel paper = GlobalXResources.editorBackground, ink = GlobalXResources.editorForeground;
    for (const Widget label : childrenOf(views[column].board)) {
        const bool highlighted = !isEditing() && model.isSelected(model.lineAt(positionOfLabel(label)));
        x11::set(label, XmNbackground, highlighted ? ink : paper, XmNforeground, highlighted ? paper : ink);
    }
}

void l_VYRDlgMultiList::onExpose(int column)
{
    if (!built || column < 0 || column >= std::ssize(views) || !views[column].board)
        return;
    // The first exposure builds the labels; from then on showIconColumns looks after the board.
    if (!std::exchange(views[column].boardWasExposed, true))
        buildGraphicColumn(column);
    setVerticalScrollBarPosition(0);
}

void l_VYRDlgMultiList::onScrollStop()
{
    if (built)
        showIconColumns();
}

void l_VYRDlgMultiList::GmouseButton1(int column, int position, const XButtonEvent& event)
{
    if (event.button != Button1 || readOnly || isEditing() || column == none || !model.hasLine(position))
        return;
    // Tested before the selection changes, so a double click activates what the first click
    // selected.
    if (position == currentLine && isDoubleClickTime(lastTitleClickTime, event)) {
        if (model.selectedCount() > 0)
            Advise(sharedNotification<VYRDlgListActivateNotification>());
        return;
    }
    lastTitleClickTime = event.time;
    selectedColumn = column;
    // Shift needs a selection and an anchor to extend from; without them the click leaves the
    // selection as it is.
    if (isMultiple() && (event.state & ShiftMask) && (model.selectedCount() == 0 || anchorLine == none))
        return;

    focusColumn(column);
    selectByIcon(column, position, event.state);
    // The anchor moves after selectByIcon has used the old one. With the anchor at 2, a Shift
    // click on 5 selects 2 to 5, and the next range starts at 5.
    currentLine = anchorLine = position;
    applyChanges(Changed::Selection);
    sendSelection(Origin::Mouse);
}

// Shift adds the range to the selection, and without Control the other lines are dropped. A click
// on a selected line deselects it, unless its cell is editable: then it stays selected and the
// editor opens.
void l_VYRDlgMultiList::selectByIcon(int column, int position, unsigned state)
{
    if (isMultiple() && (state & ShiftMask))
        return selectRange(anchorLine, position);

    const int line = model.lineAt(position);
    // Read before clearSelection, which would make every line look unselected.
    const bool wasSelected = model.isSelected(line);
    const bool edits = wasSelected && IsColumnEditable(column) && IsRowEditable(line);
    if (!isMultiple() || !(state & ControlMask))
        model.clearSelection();
    model.select(line, !wasSelected || edits);
    if (edits)
        EditCell(line, column, 1);
}
