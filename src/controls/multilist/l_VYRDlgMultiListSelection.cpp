// The selection, by program, mouse and keys.

#include "controls/multilist/l_VYRDlgMultiList.h"

#include "application/Actions.h"
#include "controls/editor/TextField.h"
#include "core/l_VYRDlgStatic.h"
#include "x11/Geometry.h"

#include <Xm/List.h>

#include <unordered_set>

namespace {

// The names of the actions do not say what their keys do. Motif delivers Prior and Next as osfPageUp and osfPageDown.
constexpr const char* windowedKeys = "s ~c <Key>osfUp: ListPrevItemCB()\n"
                                     "s ~c <Key>osfDown: ListNextItemCB()\n"
                                     "~s ~c <Key>osfUp: ListExtendPrevItemCB()\n"
                                     "~s ~c <Key>osfDown: ListExtendNextItemCB()\n"
                                     "<Key>Prior: ListPageDownCB()\n"
                                     "<Key>Next: ListPageUpCB()\n"
                                     "<Key>osfPageUp: ListPageDownCB()\n"
                                     "<Key>osfPageDown: ListPageUpCB()\n";

// Wraps a method and its fixed arguments as an Xt action procedure. The kind is checked before the
// cast, so the action does nothing in a widget of another dialog.
template <auto operation, auto... arguments>
void act(Widget list, XEvent*, String*, Cardinal*)
{
    if (l_VYRDialog* letter = l_VYRDialog::fromWidget(list); letter && letter->IsAKindOf(Kind::MultiList))
        (static_cast<l_VYRDlgMultiList*>(letter)->*operation)(arguments...);
}

constexpr int up = -1, down = 1;

// The true entries extend the selection and belong to the Shift arrows; the plain arrows run the
// Extend actions, which do not extend. In the same way the Next key runs ListPageUp, which turns
// the page down.
const ActionBinding keyActions[] = {
    {Action::ListNextItem, act<&l_VYRDlgMultiList::moveCurrentLine, down, true>},
    {Action::ListPrevItem, act<&l_VYRDlgMultiList::moveCurrentLine, up, true>},
    {Action::ListExtendNextItem, act<&l_VYRDlgMultiList::moveCurrentLine, down, false>},
    {Action::ListExtendPrevItem, act<&l_VYRDlgMultiList::moveCurrentLine, up, false>},
    {Action::ListPageUp, act<&l_VYRDlgMultiList::turnPage, down>},
    {Action::ListPageDown, act<&l_VYRDlgMultiList::turnPage, up>},
};

// Several lines may hold the same text; the first one counts, and none is returned if there is no
// such line.
int firstLineWith(const MultiListModel::Column& cells, const VYRUnicodeString& text)
{
    for (int line = 0; line < cells.size(); ++line)
        if (cells.view(line) == text.u16str())
            return line;
    return MultiListModel::none;
}

} // namespace

int l_VYRDlgMultiList::IsSelect(int column, const VYRUnicodeString& text) const
{
    return model.hasColumn(column) && model.column(column).size() == model.lineCount() &&
           model.isSelected(firstLineWith(model.column(column), text));
}

int l_VYRDlgMultiList::GetSelect(int* lines, int max) const
{
    if (!lines || max < 1)
        return 0;
    // These two lists get the whole array cleared first; in others the places beyond the returned
    // count stay as the caller left them.
    if (name == "MultiListProductFree" || name == "MultiListProductAttach")
        std::fill_n(lines, max, 0);
    const int count = std::min(max, model.selectedCount());
    std::copy_n(model.selectedLines().begin(), count, lines);
    return count;
}

// Returns the number of selected lines, not of texts written: with five selected and max 3, three
// texts are written and 5 is returned.
int l_VYRDlgMultiList::GetSelect(int column, VYRUnicodeString* texts, int max) const
{
    if (!texts || max < 1 || !model.hasColumn(column))
        return 0;
    int written = 0;
    for (const int line : model.selectedLines())
        if (written < max && model.column(column).cell(line))
            texts[written++] = model.column(column).text(line);
    return model.selectedCount();
}

// Changes the model and marks the display, but sends no notification.
void l_VYRDlgMultiList::ClearSelect()
{
    model.clearSelection();
    invalidate(Changed::Selection);
}

// In a multiple list the lines are added to the selection; in a single list the first one replaces
// it. If a multiple list already has exactly these lines in this order, nothing is changed or
// sent. In a read-only list the lines are deselected instead.
int l_VYRDlgMultiList::SetSelect(const int* lines, int count, int notify)
{
    if (!lines || count < 1)
        return 0;
    const std::span wanted(lines, isMultiple() ? count : 1);
    if (!isMultiple())
        model.clearSelection();
    else if (count == model.selectedCount() && std::ranges::equal(wanted, model.selectedLines()))
        return count;
    for (const int line : wanted)
        model.select(line, !readOnly);
    return endSetSelect(notify);
}

int l_VYRDlgMultiList::SetSelect(int column, const VYRUnicodeString* texts, int count, int notify)
{
    if (!model.hasColumn(column) || !texts || count < 1)
        return 0;
    const MultiListModel::Column& cells = model.column(column);
    if (!isMultiple()) {
        const int line = firstLineWith(cells, texts[0]);
        return SetSelect(&line, 1, notify);
    }

    // The set holds views into the caller's texts, which are needed only during this call. Every
    // line with one of the texts is selected, duplicates included.
    std::unordered_set<std::u16string_view> wanted;
    for (const VYRUnicodeString& text : std::span(texts, count))
        wanted.insert(text.u16str());
    for (int line = 0; line < cells.size(); ++line)
        if (wanted.contains(cells.view(line)))
            model.select(line, !readOnly);
    return endSetSelect(notify);
}

// The origin is stored even without a notification, as it is part of the recorded selection.
int l_VYRDlgMultiList::endSetSelect(int notify)
{
    invalidate(Changed::Selection);
    origin = Origin::Program;
    if (notify)
        sendSelection(origin);
    return model.selectedCount();
}

void l_VYRDlgMultiList::selectAllLines()
{
    ClearSelect();
    if (model.lineCount() == 0)
        return;
    selectRange(0, model.lineCount() - 1, !readOnly);
    endSetSelect(1);
}

void l_VYRDlgMultiList::SetReadOnlyMode(int on)
{
    // A change of mode is ignored while a cell is being edited. Switching to read-only drops the
    // selection, and switching back does not restore it.
    if (isEditing() || readOnly == (on != 0))
        return;
    readOnly = on;
    if (readOnly)
        ClearSelect();
}

void l_VYRDlgMultiList::selectOnly(int position)
{
    model.clearSelection();
    model.select(model.lineAt(position));
}

// Both ends are positions on display and may come in either order: 5 to 2 covers 2, 3, 4 and 5.
// Lines outside the range keep their state.
void l_VYRDlgMultiList::selectRange(int from, int to, bool on)
{
    for (int position = std::min(from, to); position <= std::max(from, to); ++position)
        model.select(model.lineAt(position), on);
}

/// False when the letter is dying afterwards.
bool l_VYRDlgMultiList::sendSelection(Origin how)
{
    // The origin is set before Advise, because SaveState writes it. A read-only list sends nothing
    // and still returns true.
    origin = how;
    selectionNotificationPending = false;
    return readOnly || Advise(sharedNotification<VYRDlgListSelectNotification>());
}

/// For keys. Advise would start the busy state, in which the keys that follow are dropped.
void l_VYRDlgMultiList::sendSelectionDirectly()
{
    const KeepAlive keep(*this);
    if (VYRDialog* sender = GetAPIObject(); sender && !readOnly && !dying)
        sender->SendNotification(sender, sharedNotification<VYRDlgListSelectNotification>());
}

// Connects the list or board of a column to the handlers below. Button 1 is handled by
// mouseButton1 alone, so the selection callbacks of Motif serve the keys. In a windowed list,
// listMultipleSelected leaves the selection alone and the translations lead to moveCurrentLine and
// turnPage instead. A board gets just the mouse and the wheel.
void l_VYRDlgMultiList::setColumnCallbacks(int column)
{
    const Widget body = views[column].body();
    listenToWheel(body);
    bindings.onEvent(body, ButtonPressMask | ButtonReleaseMask | Button1MotionMask, this,
                     &l_VYRDlgMultiList::mouseButton1);
    if (!XmIsList(body))
        return;

    bindings.onEvent(body, KeyPressMask, this, &l_VYRDlgMultiList::keyPressed);
    bindings.onEvent(body, KeyReleaseMask, this, &l_VYRDlgMultiList::SendDifferNotif);
    if (isMultiple())
        bindings.onCallback(body, XmNextendedSelectionCallback, this, &l_VYRDlgMultiList::listMultipleSelected);
    else
        bindings.onCallback(body, XmNbrowseSelectionCallback, this, &l_VYRDlgMultiList::listSingleSelected);
    if (isWindowed())
        textField::overrideTranslations(body, windowedKeys);
}

/// Motif does not see button 1: each of its lists has an anchor of its own, and a range may span columns and pages.
void l_VYRDlgMultiList::mouseButton1(Widget body, XEvent* event, Boolean* continueDispatch)
{
    // A motion event has no button field, so its type is tested first.
    if (event->type != MotionNotify && event->xbutton.button != Button1)
        return;
    *continueDispatch = False;
    if (columnOf(body) == none)
        return;

    if (event->type == ButtonPress)
        pressButton1(body, event->xbutton);
    else if (!_button1Pressed)
        return;
    else if (event->type == ButtonRelease)
        releaseButton1(event->xbutton);
    else if (XmIsList(body) && !_button1Pressed->repeatsClick && model.hasLine(currentLine)) {
        const int position = positionAt(event->xmotion.y);
        if (position != currentLine && model.hasLine(position))
            dragSelectionTo(position);
    }
}

void l_VYRDlgMultiList::pressButton1(Widget body, const XButtonEvent& event)
{
    // Taking the focus commits an open edit, whose callbacks may do anything.
    const KeepAlive keep(*this);
    const bool onList = XmIsList(body);
    focusColumn(columnOf(body));
    applyChanges();
    // Asked after the callbacks, which may have made the list read-only or taken it down.
    if (readOnly || !built)
        return;

    selectedColumn = columnOf(body);
    selectionNotificationPending = false;
    Press& press = _button1Pressed.emplace(Press{});
    press.repeatsClick = repeatsLastClick(event);
    // The icon labels handle their own clicks, so a press on the board itself is on empty ground
    // and clears the selection.
    if (!onList) {
        model.clearSelection();
        anchorLine = none;
        return applyChanges(Changed::Selection);
    }

    // A press on a partly visible row counts for the last full one, so it does not scroll the
    // list. With top 10 and 20 lines visible the limit is 29.
    const int position = std::min(positionAt(event.y), _topItemPosition + visibleLineCount - 1);
    const int line = model.lineAt(position);
    // The second press of a double click leaves the selection as the first click made it.
    if (press.repeatsClick || !model.hasLine(line))
        return;
    // A cell can be edited only if its line was selected before this press; releaseButton1
    // compares the place with this one.
    if (model.isSelected(line) && IsRowEditable(line))
        press.editCandidate = {line, selectedColumn};

    const bool extends = isMultiple() && (event.state & ShiftMask) && anchorLine != none;
    // Control keeps the other lines and toggles the pressed one: with 2, 3 and 4 selected, a press
    // on 3 leaves 2 and 4. Together with Shift the range is always selected.
    if (isMultiple() && (event.state & ControlMask)) {
        press.keptLines = model.selectedLines();
        press.selects = extends || !model.isSelected(line);
    }
    if (!extends)
        anchorLine = position;
    // listDBClick compares this with the later top position to see whether the list has scrolled.
    firstLineAtSelection = _topItemPosition;
    dragSelectionTo(position);
}

// Builds the selection anew from the kept lines and the range from the anchor, so a drag that
// turns back gives lines up again: anchor 3, dragged to 6 and back to 4, leaves 3 and 4. A press
// must be in progress.
void l_VYRDlgMultiList::dragSelectionTo(int position)
{
    currentLine = position;
    model.clearSelection();
    if (readOnly)
        return;
    for (const int line : _button1Pressed->keptLines)
        model.select(line);
    selectRange(isMultiple() && anchorLine != none ? anchorLine : position, position, _button1Pressed->selects);
    makeVisible(position);
    applyChanges(Changed::Selection);
}

void l_VYRDlgMultiList::releaseButton1(const XButtonEvent& event)
{
    // The press is taken out first, so callbacks set off below find no drag in progress.
    const Press press = *std::exchange(_button1Pressed, std::nullopt);
    const int position = std::min(positionAt(event.y), _topItemPosition + visibleLineCount - 1);
    // Press and release must both repeat the last click. Clearing it makes a third click start
    // afresh.
    if (press.repeatsClick && repeatsLastClick(event)) {
        lastClick = {};
        return listDBClick(position);
    }

    // The event filter makes up a release, without a time, when a drag leaves the list.
    const bool real = !event.send_event;
    lastClick = real ? Click{event.time, {event.x_root, event.y_root}} : Click{};
    constexpr unsigned modifiers = ShiftMask | ControlMask | Mod1Mask | Button2Mask | Button3Mask;
    // A plain click below the last line clears the selection.
    if (real && position >= model.lineCount() && !(event.state & modifiers))
        ClearSelect();

    const CellPlace clicked{model.lineAt(position), selectedColumn};
    // sendSelection stands first because it returns false when the letter is dying, and then no
    // member may be used. The edit needs a release on the cell noted at the press.
    if (sendSelection(Origin::Mouse) && real && clicked == press.editCandidate && model.isSelected(clicked.line) &&
        IsColumnEditable(clicked.column))
        EditCell(clicked.line, clicked.column, 1);
}

bool l_VYRDlgMultiList::repeatsLastClick(const XButtonEvent& event) const
{
    // Root coordinates are compared, so scrolling the list does not change the place of a click.
    return lastClick.place == DPOS{event.x_root, event.y_root} && isDoubleClickTime(lastClick.time, event);
}

bool l_VYRDlgMultiList::isDoubleClickTime(Time earlier, const XButtonEvent& event)
{
    // The server's time has 32 bits and wraps around; the cast keeps the difference right. From
    // 0xFFFFFFF0 to 0x10 it is 32 ms. An earlier time of 0 means there was no click.
    const auto elapsed = static_cast<std::uint32_t>(event.time - earlier);
    return earlier != 0 && !event.send_event && elapsed < static_cast<unsigned>(XtGetMultiClickTime(event.display));
}

void l_VYRDlgMultiList::listDBClick(int position)
{
    origin = Origin::Mouse;
    if (readOnly || model.selectedCount() == 0)
        return;
    // The click must land on the first selected line. If the list has scrolled since the press,
    // the same spot shows another line, so this is not required.
    if (model.lineAt(position) == model.selectedLines().front() || _topItemPosition != firstLineAtSelection)
        Advise(sharedNotification<VYRDlgListActivateNotification>());
}

/// An icon column takes no keys, so a text column takes them for it.
void l_VYRDlgMultiList::focusColumn(int column)
{
    // A column out of range gives no list, and the first managed text column takes its place.
    Widget list = column >= 0 && column < std::ssize(views) ? views[column].list.get() : nullptr;
    for (const ColumnWidgets& view : views)
        if (!list && view.list && XtIsManaged(view.form.get()))
            list = view.list;
    // Moving the focus makes an open editor commit by itself. With no list to move it to, the edit
    // has to be committed directly.
    if (list)
        XmProcessTraversal(list, XmTRAVERSE_CURRENT);
    else
        editorActivate();
}

/// Motif has not acted on the key yet, and will not tell when it scrolls the list.
void l_VYRDlgMultiList::keyPressed(Widget list, XEvent*)
{
    applyChanges();
    keyedList = list;
    // The list may scroll once Motif handles the key, so its first line is taken over by the next
    // applyChanges, at the latest in SendDifferNotif when the key is released.
    _needToSynchronizeTopItems = true;
    invalidate(Changed::FirstLine);
}

void l_VYRDlgMultiList::SendDifferNotif()
{
    applyChanges();
    // A multiple list sends on every key release; a single one only if listSingleSelected has left
    // a change pending.
    if (isMultiple())
        sendSelectionDirectly();
    else if (selectionNotificationPending)
        sendSelection(Origin::Keyboard);
}

void l_VYRDlgMultiList::listSingleSelected(Widget list, XmListCallbackStruct* call)
{
    if (!readOnly && model.lineCount() > 0) {
        selectedColumn = columnOf(list);
        currentLine = anchorLine = std::clamp(positionOfItem(call->item_position), 0, model.lineCount() - 1);
        selectOnly(currentLine);
        // The notification waits for the key release, after Motif is done with the key.
        selectionNotificationPending = true;
    }
    // Also done when the change was refused, since Motif has already moved its own highlight and
    // the display must match the model again.
    applyChanges(Changed::Selection);
}

/// A windowed list knows too little of the selection to change it; there only the key actions do.
void l_VYRDlgMultiList::listMultipleSelected(Widget list, XmListCallbackStruct* call)
{
    if (!readOnly && !isWindowed()) {
        selectedColumn = columnOf(list);
        currentLine = positionOfItem(call->item_position);
        // A single selected item starts a new range; with more, the anchor stays where the range
        // began.
        if (call->selected_item_count == 1)
            anchorLine = currentLine;
        model.clearSelection();
        for (const int item : std::span(call->selected_item_positions, call->selected_item_count))
            model.select(model.lineAt(positionOfItem(item)));
    }
    applyChanges(Changed::Selection);
}

void l_VYRDlgMultiList::moveCurrentLine(int step, bool extend)
{
    applyChanges();
    extend = extend && isMultiple();
    // Without a current line a plain step has nowhere to start, while an extending one may still
    // go on.
    if (!built || model.lineCount() == 0 || (currentLine == none && !extend))
        return;

    const int from = currentLine;
    // At either end of the list the current line stays where it is.
    if (model.hasLine(from + step))
        currentLine += step;
    if (!extend)
        anchorLine = currentLine;
    if (!readOnly && !extend) {
        selectOnly(currentLine);
    } else if (!readOnly && currentLine != from) {
        // Stepping onto an unselected line adds it; stepping onto a selected one drops the line
        // just left. With 3 to 5 selected and 5 current, a step up deselects 5, and a step down
        // selects 6.
        const bool grows = !model.isSelected(model.lineAt(currentLine));
        model.select(model.lineAt(grows ? currentLine : from), grows);
    }
    if (currentLine != none)
        makeVisible(currentLine);
    applyChanges(Changed::Selection);
    sendSelectionDirectly();
}

void l_VYRDlgMultiList::turnPage(int step)
{
    // Moves the view and leaves the selection and the current line alone. From top 5 with 20
    // visible lines, a page up would give -15 and stops at 0.
    scrollBarMoved(std::clamp(_topItemPosition + step * visibleLineCount, 0, lastFirstLine()), true);
}

void l_VYRDlgMultiList::headerPressed(Widget header, void*)
{
    // Set before the notification, as SaveState records it with the sort column. The notification
    // goes out even if the list does not sort itself.
    selectedColumn = columnOf(header);
    if (hasStyle(VYRDlgAutoSort) && model.lineCount() > 0 && selectedColumn != none) {
        model.toggleSort(selectedColumn);
        invalidate(Changed::Selection | Changed::Contents | Changed::Titles);
    }
    Advise(sharedNotification<VYRDlgListColumnActivateNotification>());
}

void l_VYRDlgMultiList::threeButtonSecondaryHandler(XButtonEvent* event)
{
    // Reset first, so a click right of the last separator leaves neither line nor column and sends
    // nothing.
    contextual = {};
    applyChanges();
    if (!event || !built || !XtIsRealized(mainForm.get()))
        return;
    const DPOS corner = x11::rootPositionOf(mainForm);
    for (const int column : model.shownColumns()) {
        // The first separator at or right of the pointer decides the column. With separators at
        // 100 and 200, a pointer at 101 still belongs to the first column and one at 150 to the
        // second.
        if (x11::get<Position>(views[column].separator, XmNx) >= event->x_root - corner.x - 1) {
            const int position = positionAt(event->y_root - corner.y - headerHeight);
            // Stored before SetContextualLine, which sends the notification. A click below the
            // last line still reports its column, with no line.
            contextual.column = column;
            return SetContextualLine(isVisible(position) && model.hasLine(position) ? model.lineAt(position) : none);
        }
    }
}

void l_VYRDlgMultiList::SetContextualLine(int line)
{
    contextual.line = line;
    Advise(sharedNotification<VYRDlgListContextualLineNotification>());
}
