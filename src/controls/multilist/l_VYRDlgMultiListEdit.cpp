// Editing a cell in place.

#include "controls/multilist/l_VYRDlgMultiList.h"

#include "controls/editor/TextField.h"
#include "controls/multilist/ColumnLook.h"
#include "core/WidgetToDestroy.h"
#include "core/l_VYRDlgStatic.h"
#include "x11/Focus.h"
#include "x11/Geometry.h"
#include "x11/String.h"

#include <X11/keysym.h>
#include <Xm/List.h>
#include <Xm/ScrolledW.h>
#include <Xm/Text.h>

using namespace multiList;

namespace {

// Opens a text field over one cell of the list and writes what was typed back to the model.
// EditCell checks and scrolls, createEditor builds the field, and placeEditor keeps it on the
// cell. The edit ends in editorActivate, which stores the text and notifies, or in editorCancel,
// which drops it; both go through closeEditor. They share editor, the open field, and modified,
// the cell it stands for, which must be set before createEditor runs.
constexpr int editorBorder = 1;

void setFlag(std::vector<char>& flags, int index, bool value, bool filler)
{
    if (index < 0)
        return;
    flags.resize(std::max(flags.size(), static_cast<std::size_t>(index) + 1), filler);
    flags[index] = value;
}

// An index with no entry counts as set, so a list whose flags were never touched is editable
// throughout.
bool isSetOrMissing(const std::vector<char>& flags, int index)
{
    return index < 0 || index >= std::ssize(flags) || flags[index];
}

// Adds up offsets parent by parent. The outer widget must be inner itself or one of its ancestors,
// since nothing else ends the loop.
DPOS positionWithin(Widget inner, Widget outer)
{
    DPOS sum;
    for (; inner != outer; inner = XtParent(inner))
        sum = {sum.x + x11::get<Position>(inner, XmNx), sum.y + x11::get<Position>(inner, XmNy)};
    return sum;
}

} // namespace

void l_VYRDlgMultiList::SetColumnEditable(int column, int editable)
{
    setFlag(editableColumns, column, editable, false);
}

void l_VYRDlgMultiList::SetRowEditable(int line, int editable)
{
    setFlag(editableLines, line, editable, true);
}

int l_VYRDlgMultiList::IsColumnEditable(int column) const
{
    return isSetOrMissing(editableColumns, column);
}

int l_VYRDlgMultiList::IsRowEditable(int line) const
{
    return isSetOrMissing(editableLines, line);
}

// The cell outlives a committed edit, so a receiver of the cell notification can ask here which
// cell changed. The arguments are written even when the result is 0.
int l_VYRDlgMultiList::GetModifiedCell(int& line, int& column) const
{
    line = modified.line;
    column = modified.column;
    return line >= 0 && column >= 0;
}

void l_VYRDlgMultiList::EditCell(int line, int column, int start)
{
    if (readOnly || isEditing() || !model.hasColumn(column))
        return;
    // The column must be shown, contain this line and have as many cells as the order has lines.
    if (const auto& cells = model.column(column);
        !cells.cell(line) || !cells.shown || cells.size() != model.orderSize())
        return;
    // This point is reached only with no editor open, so a zero start forgets the last edited cell
    // and closes nothing.
    if (!start) {
        modified = {};
        selectedColumn = none;
        return;
    }
    // During replay no field opens; the new text comes from the record through restoreCellModify.
    if (!built || (GetAPIObject() && GetAPIObject()->IsReplay()))
        return;

    applyChanges();
    if (!isVisible(model.positionOf(line)))
        scrollTo(model.positionOf(line));
    // An editor out of sight could not take the keyboard, and what the user typed would go to another column.
    if (XtIsManaged(views[column].form.get()))
        XmScrollVisible(mainSwindow, views[column].form, 0, 0);
    modified = {line, column};
    selectedColumn = column;
    createEditor();
}

void l_VYRDlgMultiList::createEditor()
{
    const Widget field =
        x11::create(xmTextWidgetClass, widget, "Edit",
                    editorLook().add(XmNborderWidth, editorBorder, XmNmarginWidth, 1, XmNmarginHeight, 0,
                                     XmNshadowThickness, 0, XmNhighlightThickness, 0, XmNcolumns, 1));
    VYRUnicodeString text;
    GetColumnItem(modified.column, text, modified.line);
    textField::setContent(field, text);

    // Set before placeEditor, which moves the field through this member. The content is already in
    // place before the commit callbacks are bound.
    editor = field;
    for (const char* commit : {XmNactivateCallback, XmNlosingFocusCallback})
        bindings.onCallback(field, commit, this, &l_VYRDlgMultiList::editorActivate);
    bindings.onEvent(field, KeyPressMask, this, &l_VYRDlgMultiList::editorKeyPressed);
    showSelection();
    placeEditor();
    XtManageChild(field);
    // An unrealized field has no window yet to raise or to give the focus to.
    if (!XtIsRealized(field))
        return;
    XRaiseWindow(XtDisplay(field), XtWindow(field));
    XmProcessTraversal(field, XmTRAVERSE_CURRENT);
    textField::selectToEndOfLine(field);
}

/// The editor lies over the columns, not in one, so it outlives their labels. It has to follow its cell.
void l_VYRDlgMultiList::placeEditor()
{
    if (!built || !isEditing())
        return;
    const Widget clip = clipWindow(), form = views[modified.column].form;
    const DPOS view = positionWithin(clip, widget), corner = positionWithin(form, widget);
    // The field is cut to the part of the column inside the clip window. A column at 80 with width
    // 100 in a view starting at 100 gives left 100, right 180 and, without the two borders, width
    // 78.
    const int left = std::max(corner.x, view.x);
    const int right = std::min(corner.x + x11::sizeOf(form).width, view.x + x11::sizeOf(clip).width);
    const int position = model.positionOf(modified.line);

    // Out of view, the field is parked above the top edge and stays managed, so the edit goes on
    // and the field returns when its cell does.
    const bool inView = isVisible(position) && left < right;
    const int y = inView ? corner.y + headerHeight + (position - _topItemPosition) * rowHeight() : -2 * rowHeight();
    x11::configure(editor, {left, y, right - left - 2 * editorBorder, rowHeight()});
}

/// Motif would pass Return and Escape on to the dialog, which would close.
void l_VYRDlgMultiList::editorKeyPressed(Widget, XEvent* event, Boolean* continueDispatch)
{
    const KeySym key = x11::translateKey(event->xkey.display, event->xkey.keycode, 0);
    const bool commits = key == XK_Return || key == XK_KP_Enter;
    // Other keys leave continueDispatch alone and reach the text field as usual.
    if (!commits && key != XK_Escape && key != XK_Cancel)
        return;
    *continueDispatch = False;
    if (commits)
        editorActivate();
    else
        editorCancel();
}

void l_VYRDlgMultiList::editorActivate()
{
    // Callers such as focusColumn and resizeColumn need not know whether an edit is open; without
    // one this does nothing.
    if (!built || !isEditing())
        return;
    // Read before closeEditor, which clears editor. The cell in modified survives the closing and
    // is used below.
    const VYRUnicodeString text = textField::contentOf(editor);
    closeEditor();
    if (!model.column(modified.column).cell(modified.line))
        return;
    model.setText(modified.column, modified.line, text);

    // Only a windowed list sorts again: elsewhere the line stays where the user sees it.
    ColumnWidgets& view = views[modified.column];
    if (isWindowed()) {
        invalidate(Changed::Contents);
    } else if (view.list) {
        // Null text is shown as a blank, while the model keeps the null.
        const x11::String shown(text.IsNull() ? " " : text);
        XmString item = shown;
        XmListReplaceItemsPosUnselected(view.list, &item, 1, itemAt(model.positionOf(modified.line)));
    } else {
        buildGraphicColumn(modified.column);
    }
    Advise(sharedNotification<VYRDlgListCellModifyNotification>());
}

// Unlike a commit, this resets modified, so the dropped edit leaves no cell behind.
void l_VYRDlgMultiList::editorCancel()
{
    if (!isEditing())
        return;
    closeEditor();
    modified = {};
    selectedColumn = none;
}

void l_VYRDlgMultiList::closeEditor()
{
    // The member is cleared and the bindings are removed before the focus moves. Otherwise losing
    // the focus would commit the same edit a second time.
    const Widget field = std::exchange(editor, nullptr);
    bindings.removeFrom(field);
    destroyWidgetLater(field);
    // The focus goes back to the column only if the field still holds it; if the user has moved it
    // elsewhere, it stays there.
    if (built && XmGetFocusWidget(field) == field)
        focusColumn(modified.column);
    // Highlighting depends on whether an edit is open, as in colourLabels, so it has to be drawn
    // again.
    invalidate(Changed::Selection);
}
