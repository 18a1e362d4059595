// Titles, cells, columns and their order. Nothing here touches a widget.

#include "controls/multilist/l_VYRDlgMultiList.h"

#include "application/SharedState.h"
#include "application/l_VYRInteractiveApplication.h"
#include "core/GlobalXResources.h"
#include "images/Icon.h"

#include <numeric>

namespace {

// Applies to width and height alike: an icon of 16 by 16 is kept, one of 16 by 17 is not.
constexpr int largestIcon = 16;

// Compares whole values, so a combination of flags is refused too. The setters then leave the old
// state alone.
bool isVisibility(unsigned long value)
{
    return value == VYRDlgShow || value == VYRDlgHide;
}

// Where this is false, writeCells does not measure the texts, and tallestExtent stays 0.
bool mixesFontHeights()
{
    using Application = l_VYRInteractiveApplication;
    return Application::IsJapanese || Application::IsChinese || Application::IsKorean;
}

// None, for want of a display or because the icon is too large, does not stop the write: the cell
// then has its text alone.
Pixmap cellIcon(const VYRString& name)
{
    const DlgVisual visual = applicationVisual();
    if (!visual.display)
        return None;
    const Icon icon = readIcon(name, visual, rgbOf(visual, GlobalXResources.editorBackground));
    return icon.width <= largestIcon && icon.height <= largestIcon ? icon.normal : None;
}

} // namespace

l_VYRDlgMultiList::l_VYRDlgMultiList(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope,
                                     unsigned long given)
    : l_VYRDlgControl(father, name, envelope, given)
{
    style |= given & (VYRDlgMultiSelection | VYRDlgAutoSort | VYRDlgWindowedDisplay);
    // A missing envelope counts as not replaying, so the name alone then turns the mode on.
    specialNameMode = name == "DesSupMultiList" && !(envelope && envelope->IsReplay());
}

l_VYRDlgMultiList::~l_VYRDlgMultiList()
{
    // The pointer is shared beyond this object and would otherwise still refer to it after its
    // end.
    if (DlgScrollBarOwner == this)
        DlgScrollBarOwner = nullptr;
    // Links run both ways, so each partner has to forget this list, or its next sort() would
    // follow a dead pointer. The loop never erases from the vector it walks, since Synchronize
    // refuses to link a list to itself.
    for (l_VYRDlgMultiList* other : synchronizedLists)
        std::erase(other->synchronizedLists, this);
}

void l_VYRDlgMultiList::SetColumnTitles(int count, const VYRUnicodeString* texts)
{
    if (!texts || count < 1)
        return;
    // Only ever grows: after five titles, a call with two replaces titles 0 and 1 and keeps the
    // other three.
    titles.resize(std::max<std::size_t>(titles.size(), count));
    std::copy_n(texts, count, titles.begin());
    titlesWereSet = true;
    invalidate(Changed::Titles);
}

void l_VYRDlgMultiList::GetColumnTitle(int column, VYRUnicodeString& text) const
{
    // Both tests are needed, since there may be more titles than columns or fewer.
    if (model.hasColumn(column) && column < std::ssize(titles))
        text = titles[column];
}

void l_VYRDlgMultiList::SetTitlesVisibility(unsigned long visibility)
{
    if (!isVisibility(visibility))
        return;
    titlesVisibility = visibility;
    invalidate(Changed::Titles);
}

// A negative column returns early, as it is below the column count, so callers have to test for it
// themselves. Adding columns may move the existing ones in memory; take references to a column
// only afterwards.
void l_VYRDlgMultiList::buildNewColumnsIfNecessary(int column)
{
    if (column < model.columnCount())
        return;
    model.addColumnsUpTo(column);
    editableColumns.resize(std::max<std::size_t>(editableColumns.size(), model.columnCount()));
    invalidate(Changed::NewColumns);
}

void l_VYRDlgMultiList::SetColumnVisibility(int column, unsigned long visibility)
{
    buildNewColumnsIfNecessary(column);
    if (column < 0 || !isVisibility(visibility))
        return;
    model.column(column).shown = visibility == VYRDlgShow;
    // The editor must not stay open over a column that is no longer shown.
    if (visibility == VYRDlgHide && column == modified.column)
        editorCancel();
    invalidate(Changed::ColumnVisibility);
}

unsigned long l_VYRDlgMultiList::GetColumnVisibility(int column) const
{
    if (!model.hasColumn(column))
        return 0;
    return model.column(column).shown ? VYRDlgShow : VYRDlgHide;
}

void l_VYRDlgMultiList::ReorderColumns(const int* order, int count, int start)
{
    if (!order || count < 1 || start < 0)
        return;
    std::vector<int> unchanged(model.columnCount());
    std::iota(unchanged.begin(), unchanged.end(), 0);
    std::vector<int> source = unchanged;
    // Turns places into sources: order {2, 0, 1} from start 0 gives source {1, 2, 0}. The loop
    // ends at the first entry that names a missing column, and later entries are not read.
    for (int index = 0; index < count && model.hasColumn(start + index) && model.hasColumn(order[index]); ++index)
        source[order[index]] = start + index;
    // Refuses an order that would lose or double a column. With three columns, order {1} alone
    // gives {0, 0, 2} and is ignored, while {1, 0} gives {1, 0, 2} and swaps the first two.
    // permute relies on this, as it moves each value out once.
    if (!std::ranges::is_permutation(source, unchanged))
        return;

    model.reorder(source);
    permute(titles, source);
    permute(editableColumns, source);
    permute(views, source);
    // An open edit follows its column: with source {1, 2, 0}, column 0 is found at place 2.
    if (model.hasColumn(modified.column))
        modified.column = static_cast<int>(std::ranges::find(source, modified.column) - source.begin());
    invalidate(Changed::ColumnOrder);
}

bool l_VYRDlgMultiList::isCapturingOrReplaying() const
{
    return GetAPIObject() && (GetAPIObject()->IsCapture() || GetAPIObject()->IsReplay());
}

// GetColumnItem undoes this under the same condition, so the two have to change together. The
// result may refer to the argument itself and must not outlive it.
const VYRUnicodeString& l_VYRDlgMultiList::storedForm(const VYRUnicodeString& text) const
{
    return text.IsNull() && GetAPIObject() && !isCapturingOrReplaying() ? MultiListModel::placeholder() : text;
}

int l_VYRDlgMultiList::SetColumnItems(int column, const VYRUnicodeString* texts, int count, int line,
                                      unsigned long mode)
{
    if (!texts || count < 1)
        return 0;
    return writeCells(column, std::span(texts, count), {}, line, mode);
}

int l_VYRDlgMultiList::SetColumnItem(int column, const VYRUnicodeString& text, const VYRString& icon, int line,
                                     unsigned long mode)
{
    // A windowed list takes the text alone and does not even read the icon.
    if (isWindowed())
        return SetColumnItems(column, &text, 1, line, mode);
    // The column becomes an icon column even when cellIcon returns None.
    return writeCells(column, {&text, 1}, {true, cellIcon(icon)}, line, mode);
}

int l_VYRDlgMultiList::SetColumnItem(int column, const VYRUnicodeString& text, VYRDlgCombo* combo, int line,
                                     unsigned long mode)
{
    return combo ? writeCells(column, {&text, 1}, {!isWindowed(), None, combo}, line, mode) : 0;
}

int l_VYRDlgMultiList::writeCells(int column, std::span<const VYRUnicodeString> texts, Attachment attachment, int line,
                                  unsigned long mode)
{
    if (column < 0)
        return 0;
    buildNewColumnsIfNecessary(column);
    MultiListModel::Column& target = model.column(column);
    // Once set, this stays set; later writes of plain text do not turn the column back.
    target.hasIcons |= attachment.needsBoard;

    std::vector<MultiListModel::Cell> cells;
    cells.reserve(texts.size());
    for (const VYRUnicodeString& text : texts) {
        // The cell refers to characters held by this column, so it can only be written into the
        // same one.
        cells.push_back(target.makeCell(storedForm(text), attachment.icon, attachment.combo));
        if (mixesFontHeights())
            target.tallestExtent = std::max(target.tallestExtent, extentOf(text, GlobalXResources.editorFont).height);
    }

    const bool replace = mode & VYRDlgReplaceLines;
    if (isEditing() && !replace && column == modified.column && line >= 0 && line <= modified.line)
        modified.line += static_cast<int>(cells.size());
    model.write(column, std::move(cells), line, replace);
    invalidate(Changed::Contents | Changed::Selection);
    return model.selectedCount();
}

void l_VYRDlgMultiList::GetColumnItem(int column, VYRUnicodeString& text, int line) const
{
    if (!model.hasColumn(column) || model.column(column).size() == 0)
        return;
    const MultiListModel::Column& cells = model.column(column);
    text = cells.text(cells.cell(line) ? line : cells.size() - 1);
    if (text == MultiListModel::placeholder() && GetAPIObject() && !isCapturingOrReplaying())
        text = VYRUnicodeString();
}

void l_VYRDlgMultiList::DelLine(const int* lines, int count)
{
    if (!lines || count < 1)
        return;
    // Comes first, because erasing lines would leave the edited cell's number pointing at another
    // line.
    editorCancel();
    model.erase(std::span(lines, count));
    invalidate(Changed::Contents | Changed::Selection);
}

void l_VYRDlgMultiList::Clear()
{
    editorCancel();
    model.clear();
    invalidate(Changed::Contents);
}

void l_VYRDlgMultiList::keepEqualColumnSizes()
{
    // The temporary text lives until pad() returns, so the reference from storedForm holds long
    // enough. Columns that were equal already cause no new drawing.
    if (model.pad(storedForm(VYRUnicodeString())))
        invalidate(Changed::Contents);
}

void l_VYRDlgMultiList::SetColumnSortMethod(int column, VYRDlgLstSortOrder method, VYRDlgMultiList::Comparison compare)
{
    buildNewColumnsIfNecessary(column);
    if (column >= 0)
        model.setSortMethod(column, method, compare);
}

void l_VYRDlgMultiList::SortColumn(int column)
{
    if (!model.hasColumn(column) || model.lineCount() == 0)
        return;
    // Brings a stale order up to date under the old sort column first. If all the texts of the new
    // column are equal, the second sort keeps that order, which must then be current.
    sort();
    model.toggleSort(column);
    sort();
}

void l_VYRDlgMultiList::sort()
{
    if (!model.needsSort())
        return;
    if (model.sortColumn() != none && model.lineCount() > 1 && theApplication())
        theApplication()->SetBusyCursor();
    // False means that the order stayed as it was, so the partners have nothing to take over.
    if (!model.sort())
        return;
    for (l_VYRDlgMultiList* other : synchronizedLists) {
        // An order only fits a list with as many lines; a partner of another length keeps its own.
        // The partner adopts it directly instead of calling its own sort(), so the order is not
        // sent back.
        if (other->model.lineCount() == model.lineCount()) {
            other->model.adoptOrder(model);
            other->invalidate(Changed::Contents | Changed::Selection);
        }
    }
}

void l_VYRDlgMultiList::Synchronize(l_VYRDlgMultiList* other)
{
    if (!other || other == this || std::ranges::count(synchronizedLists, other))
        return;
    // Must precede the call below, which calls back into this method: the link found there ends
    // the recursion. Linking sorts nothing by itself; the lists share an order from the next sort
    // on.
    synchronizedLists.push_back(other);
    other->Synchronize(this);
}
