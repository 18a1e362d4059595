// Bringing the model to the widgets, and scrolling.

#include "controls/multilist/l_VYRDlgMultiList.h"

#include "controls/multilist/ColumnLook.h"
#include "core/ScopedValue.h"
#include "x11/String.h"

#include <Xm/ListP.h>

using namespace multiList;

namespace {

constexpr int linesPerWheelTick = 3;

/// Compound strings in the array that Motif takes.
class Items {
public:
    explicit Items(int count) { strings.reserve(count); }
    // The destructor frees the strings, so a copy of this object would free them a second time.
    Items(const Items&) = delete;
    Items& operator=(const Items&) = delete;
    // The list widget keeps copies of its own, so the strings can go as soon as putInto has
    // returned.
    ~Items() { std::ranges::for_each(strings, XmStringFree); }

    void add(const char* text) { strings.push_back(XmStringCreateLocalized(text)); }
    /// A list of nothing but empty items would have rows of no height.
    void addCell(const VYRUnicodeString& text) { add(text.IsNull() ? " " : text.ConvertToChar()); }

    void putInto(Widget list)
    {
        const int count = static_cast<int>(strings.size());
        // This way serves fillWindow: while the number of visible lines stays the same, a page and
        // the next have equally many items. buildStandardColumn empties its list first and so
        // takes the way below.
        if (count > 0 && count == x11::get<int>(list, XmNitemCount)) {
            // Replacing does not flicker, but it leaks memory while anything is selected.
            XmListDeselectAllItems(list);
            return XmListReplaceItemsPosUnselected(list, strings.data(), count, 1);
        }
        XmListDeleteAllItems(list);
        // Position 0 appends at the end. The Unselected call does not compare the new items with
        // the selected ones, so equal texts do not become selected by themselves; selectItems sets
        // the marks later.
        XmListAddItemsUnselected(list, strings.data(), count, 0);
    }

private:
    std::vector<XmString> strings;
};

/// Marks the items in the list's own records: XmListSelectPos takes quadratic time, and setting XmNselectedPositions
/// reads beyond an array. A list that shows them already is left alone, and so keeps the range that its keys extend.
void selectItems(Widget widget, std::span<const int> items, int anchorItem, int currentItem)
{
    XmListPart& list = reinterpret_cast<XmListWidget>(widget)->list;
    // The item numbers must ascend, as showSelection collects them, for the binary search to work.
    // Numbers past the end of the list are dropped: {2, 5, 9} in a list of 7 items becomes {2, 5}.
    items = items.first(std::ranges::upper_bound(items, list.itemCount) - items.begin());
    const std::span shown(list.selectedPositions, list.selectedPositionCount);
    if (std::ranges::equal(shown, items))
        return;

    const auto mark = [&list](int item, bool selected) {
        // Items count from 1 but the records from 0. The check is for old selected positions that
        // may lie beyond the end of a list that has become shorter.
        if (item <= list.itemCount)
            list.InternalList[item - 1]->selected = list.InternalList[item - 1]->last_selected = selected;
    };
    for (const int item : shown)
        mark(item, false);
    for (const int item : items)
        mark(item, true);
    // Turns an item number into a record index and keeps it within the list. Item 0 and anything
    // below it gives index 0, as does an empty list.
    const auto indexOf = [&list](int item) { return std::max(std::min(item, list.itemCount) - 1, 0); };
    list.StartItem = list.OldStartItem = indexOf(anchorItem);
    list.EndItem = list.OldEndItem = list.LastHLItem = indexOf(currentItem);

    // Rebuilds the list's selected items from the marks, so it has to follow them. The span of
    // shown positions looks into the list's own array and must not be used after this call.
    XmListUpdateSelectedList(widget);
    // Setting the marks by hand draws nothing, so the list is told to repaint itself. Before it is
    // realized there is no window to paint.
    if (XtIsRealized(widget))
        XtClass(widget)->core_class.expose(widget, nullptr, nullptr);
}

} // namespace

void l_VYRDlgMultiList::update(unsigned long flags)
{
    if (!built)
        return;
    applyChanges();
    l_VYRDlgControl::update(flags);
}

void l_VYRDlgMultiList::applyChanges(Dirty::Bits bits)
{
    // Applying changes resizes widgets, and their resize callbacks and events lead back here. Such
    // a nested call only records its bits instead of laying everything out again halfway through.
    if (!built || applyingChanges)
        return keepDirty(bits);
    markDirty(bits);
    const ScopedValue applying(applyingChanges, true);
    applyOwnChanges();
}

// The order matters. Views must exist for the columns before titles are set, titles give the
// header height, the layout gives the body height, and from that follows the number of visible
// lines. Only then can lists be filled, scrolled and marked as selected, in that order.
void l_VYRDlgMultiList::applyOwnChanges()
{
    if (!isDirty(Changed::Anything))
        return;
    manageNewColumns();
    keepEqualColumnSizes();

    const int visibleBefore = visibleLineCount;
    if (isDirty(Changed::Titles | Changed::NewColumns))
        applyTitles();
    const bool rearranged = takeDirty(Changed::Arrangement | Changed::VisibleSize);
    if (rearranged)
        resizeBaseWgt();
    setVerticalScrollBarPosition(0);
    // Comes after the scroll bar is placed, because a control with nothing but icon columns
    // derives its line count from the bar's height.
    updateNumberOfVisibleLineCount();

    const bool refilled = takeDirty(Changed::Contents);
    if (refilled) {
        sort();
        // With an empty model both lines become -1.
        currentLine = std::min(currentLine, model.lineCount() - 1);
        anchorLine = std::min(anchorLine, model.lineCount() - 1);
    }
    for (int column = 0; column < model.columnCount(); ++column) {
        if (refilled || visibleLineCount != visibleBefore)
            views[column].boardTop = none;
        if (refilled && views[column].list)
            buildStandardColumn(column);
    }

    if (takeDirty(Changed::FirstLine))
        applyFirstLine();
    // Scrolling to the present position is not idle: it limits the position to the new range,
    // fills windowed lists and resets the scroll bar.
    if (rearranged || refilled)
        scrollTo(_topItemPosition);
    // takeDirty stands first so that the bit is cleared even when a refill alone would be reason
    // enough.
    if (takeDirty(Changed::Selection) || refilled)
        showSelection();
}

void l_VYRDlgMultiList::buildStandardColumn(int column)
{
    const Widget list = views[column].list;
    const MultiListModel::Column& cells = model.column(column);
    // Motif makes a row as high as the list's tallest item, so a column with lower text gets extra
    // spacing to keep its rows level with the others. With a row height of 22, a row spacing of 2
    // and an own tallest text of 14, it gets 6.
    if (const int tallest = cells.tallestExtent; tallest > 0 || rowHeight() != measuredTextHeight + rowSpacing)
        x11::set(list, XmNlistSpacing, rowHeight() - rowSpacing - (tallest > 0 ? tallest : measuredTextHeight));
    // A windowed list gets its items from fillWindow, which the scrollTo after a refill calls.
    if (isWindowed())
        return;

    Items items(cells.size());
    for (int position = 0; position < cells.size(); ++position)
        items.addCell(cells.text(model.lineAt(position)));
    XmListDeleteAllItems(list);
    items.putInto(list);
}

/// The list holds the visible page, a page before and after it, and last the longest text.
void l_VYRDlgMultiList::fillWindow(int column)
{
    const Widget list = views[column].list;
    const MultiListModel::Column& cells = model.column(column);
    if (model.lineCount() == 0)
        return XmListDeleteAllItems(list);

    // With 10 visible lines and position 50 on top, items 1 to 30 hold positions 40 to 69, and
    // item 31 the longest text.
    Items items(3 * visibleLineCount + 1);
    for (int item = 1; item <= 3 * visibleLineCount; ++item)
        items.add(cells.text(model.lineAt(positionOfItem(item))).ConvertToChar());
    items.addCell(cells.longestText());
    items.putInto(list);
}

void l_VYRDlgMultiList::showSelection()
{
    std::vector<int> items;
    const int first = isWindowed() ? _topItemPosition : 0;
    const int end = isWindowed() ? first + visibleLineCount : model.lineCount();
    // While an edit is open the vector stays empty, which takes the marks off the lists. A
    // windowed control looks at the visible page alone.
    for (int position = first; position < end && !isEditing() && model.selectedCount() > 0; ++position)
        if (model.isSelected(model.lineAt(position)))
            items.push_back(itemAt(position));

    for (int column = 0; column < std::ssize(views); ++column) {
        if (const Widget list = views[column].list) {
            selectItems(list, items, itemAt(anchorLine), itemAt(currentLine));
            // The location cursor is where the keys go on from.
            if (isVisible(currentLine) && model.hasLine(currentLine))
                XmListSetKbdItemPos(list, itemAt(currentLine));
            else if (isWindowed())
                XmListSetKbdItemPos(list, itemAt(_topItemPosition));
        } else {
            colourLabels(column);
        }
    }
}

// Outside windowed mode this is just the position counted from 1. In windowed mode the top
// position is always item visibleLineCount + 1: with 10 lines and top 50, position 50 is item 11.
// The result is valid only until the next scroll.
int l_VYRDlgMultiList::itemAt(int position) const
{
    return position + 1 + (isWindowed() ? visibleLineCount - _topItemPosition : 0);
}

int l_VYRDlgMultiList::positionOfItem(int item) const
{
    return item - itemAt(0);
}

// A point above the widget gives the position before the top one, which lets a drag scroll
// upwards; the strip between 0 and firstRowY counts as the first row. The result is not limited to
// the model: it can be -1 or lie past the last line.
int l_VYRDlgMultiList::positionAt(int y) const
{
    return _topItemPosition + (y < 0 ? -1 : std::max(y - firstRowY, 0) / rowHeight());
}

bool l_VYRDlgMultiList::isVisible(int position) const
{
    return position >= _topItemPosition && position < _topItemPosition + visibleLineCount;
}

void l_VYRDlgMultiList::SetFirstLine(int line)
{
    if (line == GetFirstLine())
        return;
    requestedFirstLine = std::max(line, 0);
    applyChanges(Changed::FirstLine);
}

void l_VYRDlgMultiList::applyFirstLine()
{
    // The place that the list reached by itself is taken over first, so that a line asked for
    // explicitly has the last word.
    if (std::exchange(_needToSynchronizeTopItems, false) && keyedList)
        followList(keyedList);

    const std::optional<int> line = std::exchange(requestedFirstLine, std::nullopt);
    // A windowed control takes the line as a position. Otherwise it is a line of the model, whose
    // position depends on the sorting.
    if (line && isWindowed())
        scrollTo(*line);
    else if (line && model.hasLine(*line))
        scrollTo(std::min(model.positionOf(*line), lastFirstLine() - 1));
}

void l_VYRDlgMultiList::followList(Widget list)
{
    // Takes over the top item that the list has moved to by itself. With 10 visible lines and top
    // 50, a list that now starts at item 14 means position 53.
    if (const int top = x11::get<int>(list, XmNtopItemPosition); top > 0 && top != itemAt(_topItemPosition))
        scrollTo(positionOfItem(top));
}

void l_VYRDlgMultiList::scrollTo(int position, bool final)
{
    position = std::clamp(position, 0, lastFirstLine());
    // The new position is stored before anything is shown, because itemAt and fillWindow count
    // from it. It also ends the round between synchronized lists: one that is told of a position
    // it already has does nothing.
    const bool moved = std::exchange(_topItemPosition, position) != position;
    showFirstLine(final);
    if (moved)
        for (l_VYRDlgMultiList* other : synchronizedLists)
            other->MoveVerticalScrollbar(position);
}

void l_VYRDlgMultiList::makeVisible(int position)
{
    // Scrolls no further than needed. With 10 lines and top 0, position 12 gives top 3 and so
    // becomes the last visible row.
    if (!isVisible(position))
        scrollTo(position < _topItemPosition ? position : position - visibleLineCount + 1);
}

void l_VYRDlgMultiList::showFirstLine(bool final)
{
    for (int column = 0; column < std::ssize(views); ++column) {
        const Widget list = views[column].list;
        if (list && isWindowed())
            fillWindow(column);
        if (list && x11::get<int>(list, XmNtopItemPosition) != itemAt(_topItemPosition))
            XmListSetPos(list, itemAt(_topItemPosition));
    }
    // After refilling, the same items stand for other lines, so the marks and the location cursor
    // have to be set anew.
    if (isWindowed())
        showSelection();
    // While the slider is being dragged, the icon columns wait for the final position.
    if (final)
        showIconColumns();
    resetScrollBar();
    placeEditor();
}

void l_VYRDlgMultiList::scrollBarMoved(int value, bool final)
{
    // Pending changes can shorten the model, so the value is checked against the range that holds
    // after them.
    applyChanges();
    if (built && value <= lastFirstLine())
        scrollTo(value, final);
}

void l_VYRDlgMultiList::MoveVerticalScrollbar(int position)
{
    if (!built)
        _topItemPosition = position;
    else if (position != _topItemPosition)
        scrollBarMoved(position, true);
}

void l_VYRDlgMultiList::resetScrollBar()
{
    // Motif wants the slider to fit between minimum and maximum, so the maximum is at least one
    // page: 4 lines with room for 10 give a slider that fills the bar. The values are set in one
    // call because they must agree with each other.
    x11::set(vsb, XmNminimum, 0, XmNmaximum, std::max(model.lineCount(), visibleLineCount), XmNsliderSize,
             visibleLineCount, XmNpageIncrement, visibleLineCount, XmNvalue, _topItemPosition);
}

/// Motif's own wheel actions would scroll one column.
void l_VYRDlgMultiList::listenToWheel(Widget target)
{
    const auto turned = [this](Widget, XEvent* event, Boolean* continueDispatch) {
        const unsigned button = event->xbutton.button;
        if (button != Button4 && button != Button5)
            return;
        *continueDispatch = False;
        // The target is limited before the call, since scrollBarMoved ignores values past the end
        // and the last tick would then do nothing. The release of a wheel button is swallowed too,
        // but does not scroll.
        const int wanted = _topItemPosition + (button == Button4 ? -linesPerWheelTick : linesPerWheelTick);
        if (event->type == ButtonPress)
            scrollBarMoved(std::clamp(wanted, 0, lastFirstLine()), true);
    };
    bindings.onEvent(target, ButtonPressMask | ButtonReleaseMask, turned, {false, true});
}
