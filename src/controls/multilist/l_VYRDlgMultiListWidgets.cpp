// Making the widgets, and their sizes.

#include "controls/multilist/l_VYRDlgMultiList.h"

#include "application/SharedState.h"
#include "controls/multilist/ColumnLook.h"
#include "core/Look.h"
#include "x11/Focus.h"
#include "x11/Geometry.h"
#include "x11/Memory.h"
#include "x11/Pointer.h"
#include "x11/String.h"
#include "x11/Widgets.h"

#include <X11/keysym.h>
#include <Xm/DrawingA.h>
#include <Xm/Form.h>
#include <Xm/List.h>
#include <Xm/PushB.h>
#include <Xm/ScrollBar.h>
#include <Xm/ScrolledW.h>
#include <Xm/Separator.h>

#include <cstdio>

using namespace multiList;

namespace {

constexpr int shadow = 2;
constexpr int headerMargin = 2;
constexpr int separatorWidth = 2;
constexpr int rightOfScrollBar = 3;
/// What a column has beyond the room for its characters.
constexpr int columnPadding = 9;
constexpr int textMargins = 4;
constexpr int iconWidth = 16;
/// Characters differ in width, so a column's first texts are measured beside its longest.
constexpr int measuredLines = 200;

Widget createForm(Widget parent, const std::string& name, x11::Args args)
{
    // The form starts with one pixel each way, since X allows no window of size zero, and gets its
    // real size from the layout later. Without a resize policy its children cannot change that
    // size.
    const Widget form = x11::create(xmFormWidgetClass, parent, name.c_str(),
                                    args.add(XmNbackground, GlobalXResources.editorBackground, XmNforeground,
                                             GlobalXResources.documentForeground, XmNmarginWidth, 0, XmNmarginHeight, 0,
                                             XmNresizePolicy, XmRESIZE_NONE, XmNwidth, 1, XmNheight, 1));
    l_VYRDialog::RemoveBulletinBoardCallback(form);
    return form;
}

/// For the children of the main form. Their sides hang on the form, not on each other, so any order can be laid out.
x11::Args strip()
{
    return x11::Args(XmNtopAttachment, XmATTACH_FORM, XmNbottomAttachment, XmATTACH_FORM, XmNleftAttachment,
                     XmATTACH_FORM, XmNrightAttachment, XmATTACH_OPPOSITE_FORM, XmNrightOffset, -1, XmNresizable,
                     False);
}

void placeStrip(Widget child, int x, int width)
{
    // The right side is attached to the form's left edge, and a negative offset leads to the right
    // of it. A strip at 100 with a width of 50 gets the offsets 100 and -150.
    x11::set(child, XmNleftOffset, x, XmNrightOffset, -(x + width));
}

} // namespace

void l_VYRDlgMultiList::Build()
{
    if (father && beginBuild()) {
        // What belonged to an earlier set of widgets is forgotten. With no views left,
        // manageNewColumns builds widgets for each column of the model.
        editor = nullptr;
        views.clear();
        _button1Pressed.reset();
        separatorDrag.reset();
        selectionNotificationPending = false;
        // rowHeight rests on this measure, so it has to be known before any size is computed.
        measuredTextHeight = extentOf("W", GlobalXResources.editorFont).height;

        createFrame();
        manageNewColumns();
        // Gives the header height that computeSize adds to that of the rows.
        applyTitles();
        computeSize();
        markDirty(Dirty::Visibility);
    }
    // Runs even when nothing was built just now, and so also brings pending changes to widgets
    // that exist already.
    update(0);
}

void l_VYRDlgMultiList::createFrame()
{
    adoptWidget(
        x11::create(xmDrawingAreaWidgetClass, father->GetBaseWidget(0), name,
                    look::colours().add(XmNmarginWidth, 0, XmNmarginHeight, 0, XmNresizePolicy, XmRESIZE_NONE)));
    InstallFocusHandler();
    bindings.onCallback(widget, XmNresizeCallback, [this] { applyChanges(Changed::VisibleSize); });

    vsb = x11::create(xmScrollBarWidgetClass, widget, "vsb", look::colours().add(XmNhighlightThickness, 2));
    // The width is read from the finished bar and then used for the other bars and for the layout,
    // so this bar is made first.
    scrollBarWidth = x11::sizeOf(vsb).width;
    for (const char* step : {XmNvalueChangedCallback, XmNincrementCallback, XmNdecrementCallback, XmNdragCallback,
                             XmNpageIncrementCallback, XmNpageDecrementCallback, XmNtoTopCallback, XmNtoBottomCallback})
        bindings.onCallback<XmScrollBarCallbackStruct>(vsb, step, [this](XmScrollBarCallbackStruct* call) {
            // A drag is still under way and counts as not final, which leaves the icon columns for
            // the end. Any other reason is a finished step.
            scrollBarMoved(call->value, call->reason != XmCR_DRAG);
        });

    mainSwindow = x11::create(xmScrolledWindowWidgetClass, widget, "mainSwindow",
                              look::colours().add(XmNscrollingPolicy, XmAUTOMATIC, XmNscrollBarDisplayPolicy,
                                                  XmAS_NEEDED, XmNscrolledWindowMarginWidth, 0,
                                                  XmNscrolledWindowMarginHeight, 0, XmNshadowThickness, shadow));
    for (const char* which : {XmNhorizontalScrollBar, XmNverticalScrollBar}) {
        // Room for a highlight would shift the columns whenever a bar appears.
        const Widget bar = x11::get<Widget>(mainSwindow, which);
        XmChangeColor(bar, GlobalXResources.documentBackground);
        x11::set(bar, XmNhighlightThickness, 0, XmNheight, scrollBarWidth - 2 * shadow);
    }
    // The form is always made as high as the clip window, so this bar has nothing to scroll. It is
    // kept out of sight and out of keyboard traversal; vsb scrolls the lines instead.
    x11::set(x11::get<Widget>(mainSwindow, XmNverticalScrollBar), XmNmappedWhenManaged, False, XmNtraversalOn, False);
    // Scrolling sideways takes the keyboard, which ends an open edit as leaving the editor does.
    const Widget sideways = x11::get<Widget>(mainSwindow, XmNhorizontalScrollBar);
    for (const char* step : {XmNincrementCallback, XmNdecrementCallback, XmNdragCallback, XmNpageIncrementCallback,
                             XmNpageDecrementCallback, XmNtoTopCallback, XmNtoBottomCallback})
        bindings.onCallback(sideways, step, [sideways] { XmProcessTraversal(sideways, XmTRAVERSE_CURRENT); });
    x11::set(clipWindow(), XmNbackground, GlobalXResources.editorBackground);
    bindings.onEvent(clipWindow(), StructureNotifyMask, [this](XEvent* event) {
        // By the time it is mapped, the clip window exists on the server and its key grabs can be
        // released.
        if (event->type == MapNotify)
            releasePagingKeys();
        applyChanges(Changed::VisibleSize);
    });

    mainForm = createForm(mainSwindow, "mainForm", {});
    listenToWheel(mainForm);
    // Scrolling sideways moves the form inside the clip window, and an open editor has to move
    // along.
    bindings.onEvent(mainForm, StructureNotifyMask, this, &l_VYRDlgMultiList::placeEditor);
    for (const Widget part : {mainForm.get(), mainSwindow.get(), vsb.get()})
        XtManageChild(part);
}

/// The clip window grabs these for itself, and they would never reach a list.
void l_VYRDlgMultiList::releasePagingKeys()
{
    const Widget clip = clipWindow();
    if (!clip)
        return;
    const Modifiers numLock = x11::numLockMask(XtDisplay(clip));
    const std::pair<KeySym, Modifiers> keys[] = {{XK_Next, 0}, {XK_Prior, 0},          {XK_Home, 0},
                                                 {XK_End, 0},  {XK_Home, ControlMask}, {XK_End, ControlMask}};
    for (const auto& [keysym, modifiers] : keys) {
        KeyCode* keycodes = nullptr;
        Cardinal count = 0;
        XtKeysymToKeycodeList(XtDisplay(clip), keysym, &keycodes, &count);
        const x11::XtMemory<KeyCode> owned(keycodes);
        // One keysym can lie on several keys. If there is none, the span is empty.
        for (const KeyCode keycode : std::span(keycodes, count)) {
            XtUngrabKey(clip, keycode, modifiers);
            // A grab applies to an exact set of modifiers, so the one for an active Num Lock has
            // to be released separately.
            XtUngrabKey(clip, keycode, modifiers | numLock);
        }
    }
}

void l_VYRDlgMultiList::manageNewColumns()
{
    // Titles may have been set for columns that have no cells yet: three titles ask for a column
    // with index 2. Afterwards titles and views are both as long as the model has columns, and the
    // other methods index them by column without checking.
    buildNewColumnsIfNecessary(static_cast<int>(titles.size()) - 1);
    titles.resize(model.columnCount());

    // A list that was built before it had anything in it has no width worth keeping.
    const bool wasBare = views.size() == 1 && views[0].list && x11::get<int>(views[0].list, XmNitemCount) == 0;
    // A width of 0 makes setColumnSize measure the column again.
    if (wasBare && model.columnCount() > 1)
        widthOf(0).pixels = 0;

    views.resize(model.columnCount());
    for (int column = 0; column < model.columnCount(); ++column) {
        // A column without a form is new. One that has its form but received icons later gets its
        // list replaced by a board.
        if (!views[column].form)
            buildColumn(column);
        else if (model.column(column).hasIcons && !views[column].board)
            rebuildGraphicColumn(column);
    }
}

void l_VYRDlgMultiList::buildColumn(int column)
{
    ColumnWidgets& view = views[column];
    view.form = createForm(mainForm, numbered("forms[%d]", column), strip());
    view.header = x11::create(
        xmPushButtonWidgetClass, view.form, numbered("header%d", column).c_str(),
        documentLook().add(XmNshadowThickness, shadow, XmNhighlightThickness, 0, XmNmarginWidth, 0, XmNmarginHeight,
                           headerMargin, XmNtraversalOn, False, XmNrecomputeSize, False, XmNresizable, False,
                           XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment,
                           XmATTACH_FORM, XmNbottomAttachment, XmATTACH_OPPOSITE_FORM, XmNbottomOffset, -1));
    XtManageChild(view.header);
    view.separator =
        x11::create(xmSeparatorWidgetClass, mainForm, numbered("sep[%d]", column).c_str(),
                    strip().add(XmNbackground, GlobalXResources.documentBackground, XmNorientation, XmVERTICAL));
    bindings.onCallback(view.header, XmNactivateCallback, this, &l_VYRDlgMultiList::headerPressed);
    bindings.onEvent(view.separator, ButtonPressMask | ButtonReleaseMask | Button1MotionMask | EnterWindowMask, this,
                     &l_VYRDlgMultiList::resizeColumn);

    if (model.column(column).hasIcons)
        rebuildGraphicColumn(column);
    else
        createList(column);
    // The form and the separator are not managed here. The arrangement bit leads to attachColumns,
    // which places them and manages those of shown columns, and the contents bit gets the new list
    // filled.
    markDirty(Changed::Arrangement | Changed::Contents);
}

void l_VYRDlgMultiList::createList(int column)
{
    // The list's own scroll bar lies beyond the form's right edge, out of sight.
    ColumnWidgets& view = views[column];
    // The window reaches beyond the form by just the width that its scroll bar is given below.
    // With no spacing in between, the list itself fills the visible width of the form.
    const Widget scrolled = x11::create(
        xmScrolledWindowWidgetClass, view.form, numbered("swin[%d]", column).c_str(),
        below(view.header).add(XmNrightOffset, -scrollBarWidth - 2 * shadow, XmNshadowThickness, 0, XmNspacing, 0));
    view.list = x11::create(xmListWidgetClass, scrolled, numbered("list[%d]", column).c_str(),
                            editorLook().add(XmNscrollBarDisplayPolicy, XmSTATIC, XmNvisibleItemCount, visibleLineCount,
                                             XmNshadowThickness, 0, XmNhighlightThickness, 1, XmNselectionPolicy,
                                             isMultiple() ? XmEXTENDED_SELECT : XmBROWSE_SELECT));
    x11::set(x11::get<Widget>(scrolled, XmNverticalScrollBar), XmNmappedWhenManaged, False, XmNwidth,
             scrollBarWidth + 2 * shadow);
    standBehind(view.list);
    setColumnCallbacks(column);
    XtManageChild(view.list);
    XtManageChild(scrolled);
}

int l_VYRDlgMultiList::columnOf(Widget part) const
{
    // Climbs from the given widget through its parents, so a header, a list or anything else
    // inside a column's form finds its column. A widget outside the columns gives none, and so
    // does a control that is not built.
    for (; built && part; part = XtParent(part))
        for (int column = 0; column < std::ssize(views); ++column)
            if (views[column].form == part || views[column].separator == part)
                return column;
    return none;
}

void l_VYRDlgMultiList::applyTitles()
{
    int tallest = 0;
    for (int column = 0; column < model.columnCount(); ++column) {
        // A blank stands in for a missing title, so that the header still has a label with a
        // height.
        const VYRUnicodeString shown = titles[column].IsNull() ? " " : titles[column];
        x11::set(views[column].header, XmNlabelString, x11::String(shown));
        tallest = std::max(tallest, extentOf(shown, GlobalXResources.documentFont).height);
    }
    // Shadow and margin count above and below the text: a tallest title of 14 makes a header of
    // 22. Hidden headers keep one pixel, because a widget cannot be 0 high.
    headerHeight = titlesWereSet && titlesVisibility == VYRDlgShow ? tallest + 2 * (shadow + headerMargin) : 1;
    // The bottom of a header is attached to the top of its form, so the negative offset is its
    // height. The lists hang below the headers and follow. Headers are of equal height so that the
    // rows of different columns stay level.
    for (const ColumnWidgets& view : views)
        x11::set(view.header, XmNbottomOffset, -headerHeight);
}

void l_VYRDlgMultiList::attachColumns()
{
    int x = 0;
    for (int column = 0; column < model.columnCount(); ++column) {
        ColumnWidgets& view = views[column];
        const bool shown = model.column(column).shown;
        if (shown) {
            const int width = setColumnSize(column);
            if (width != x11::sizeOf(view.form).width)
                view.boardTop = none;
            // Strips are placed from left to right, and hidden columns take no room. Widths of 100
            // and 50 put the first separator at 100 and the second column at 102.
            placeStrip(view.form, x, width);
            placeStrip(view.separator, x + width, separatorWidth);
            x += width + separatorWidth;
        }
        // Managing comes after placing, so a column that reappears does not show up at its old
        // place first.
        x11::setManaged(view.form, shown);
        x11::setManaged(view.separator, shown);
    }
}

void l_VYRDlgMultiList::setBeforeBuild(int& setting, int value)
{
    // These settings shape the first size of the control. A value below 1 and a call after
    // building are ignored without notice.
    if (value < 1 || built)
        return;
    setting = value;
    invalidate(Changed::VisibleSize);
}

l_VYRDlgMultiList::Width& l_VYRDlgMultiList::widthOf(int column)
{
    // The vector grows on demand and does not shrink. The column must not be negative, and the
    // reference is good only until a later call makes the vector grow.
    widths.resize(std::max(widths.size(), static_cast<std::size_t>(column) + 1));
    return widths[column];
}

void l_VYRDlgMultiList::SetColumnTextWidth(int column, int characters)
{
    if (column < 0)
        return;
    // Dropping the pixel width makes setColumnSize work it out anew from the number of characters.
    widthOf(column) = {characters, 0};
    invalidate(Changed::TextWidths);
}

int l_VYRDlgMultiList::GetColumnTextWidth(int column) const
{
    if (m_dwCharacterWidth == 0)
        return 0;
    const int pixels = GetColumnPixelWidth(column);
    // Undoes the sum of setColumnSize, rounded to the nearest character. With characters 7 pixels
    // wide, 10 of them make a column of 79, and (79 + 3 - 9) / 7 gives 10 again. A negative width
    // is passed on as it is.
    return pixels < 0 ? pixels : (pixels + m_dwCharacterWidth / 2 - columnPadding) / m_dwCharacterWidth;
}

void l_VYRDlgMultiList::SetColumnPixelWidth(int column, int pixels)
{
    if (column >= 0)
        widthOf(column) = {0, pixels};
}

int l_VYRDlgMultiList::GetColumnPixelWidth(int column) const
{
    return column >= 0 && column < std::ssize(widths) ? widths[column].pixels : none;
}

/// Gives the column a pixel width unless it has one, and answers it.
int l_VYRDlgMultiList::setColumnSize(int column)
{
    Width& width = widthOf(column);
    // A width that has been worked out is kept, so longer texts that come later do not widen the
    // column. It is measured again only after its pixels have been set below 1.
    if (width.pixels < 1) {
        int room =
            width.characters > 0 ? x11::toDimension(width.characters) * m_dwCharacterWidth : naturalWidth(column);
        // The title has to fit even if fewer characters were asked for. Five characters of 7
        // pixels need 35, but a title of 60 makes the column 69 wide.
        if (MaxSizeOfChar().width != 0)
            room = std::max(room, textWidth(titles[column]));
        width.pixels = room + columnPadding;
    }
    return x11::toDimension(width.pixels);
}

int l_VYRDlgMultiList::computeMinWidth(int column) const
{
    const MultiListModel::Column& cells = model.column(column);
    const int widest = std::max(textWidth(titles[column]), textWidth(cells.longestText()));
    // If neither the title nor the longest text has a width, the column's present width is taken,
    // or 0 if it has none.
    return (widest > 0 ? widest + textMargins : std::max(GetColumnPixelWidth(column), 0)) +
           (cells.hasIcons ? iconWidth : 0);
}

int l_VYRDlgMultiList::naturalWidth(int column) const
{
    const MultiListModel::Column& cells = model.column(column);
    int width = computeMinWidth(column);
    // Only the first lines are measured, which limits the cost for long columns. The longest text
    // is already counted in computeMinWidth, wherever it stands.
    for (int line = 0; line < std::min(cells.size(), measuredLines); ++line)
        width = std::max(width, textWidth(cells.text(line)) + textMargins + (cells.hasIcons ? iconWidth : 0));
    // A column with nothing to measure gets the room of the whole visible text width.
    return width > 0 ? width : visibleTextWidth * m_dwCharacterWidth;
}

int l_VYRDlgMultiList::totalColumnsWidth()
{
    int total = 0;
    for (const int column : model.shownColumns())
        total += setColumnSize(column) + separatorWidth;
    return total;
}

/// The width of the first visibleColumnCount columns, or else of the first visibleTextWidth characters.
int l_VYRDlgMultiList::preferredColumnsWidth()
{
    int sum = 0, characters = 0, counted = 0;
    for (const int column : model.shownColumns()) {
        const int width = setColumnSize(column);
        sum += width + separatorWidth;
        // If visibleColumnCount is below 1 this is not reached, and the characters decide.
        if (++counted == visibleColumnCount)
            break;
        const int own =
            std::max(titles[column].GetLengthInChar(), model.column(column).longestText().GetLengthInChar());
        characters += own;
        if (visibleColumnCount < 1 && characters > visibleTextWidth) {
            // The last column is counted in part. For 20 visible characters and columns of 15 and
            // 10, with widths of 100 and 80, the sum is 184 and half of the second column is too
            // much: 184 - 39 = 145. The division is sound, since only a column with characters of
            // its own can push the count over the limit.
            const double cutOff = static_cast<double>(characters - visibleTextWidth) / own;
            return sum - static_cast<int>(cutOff * (width - separatorWidth) + 0.5);
        }
    }
    return sum;
}

void l_VYRDlgMultiList::computeSize()
{
    const int columns = preferredColumnsWidth();
    const int besideScrollBar = scrollBarWidth + scrollBarSpacing();
    rect.width = x11::toDimension(columns + 2 * shadow + besideScrollBar + rightOfScrollBar);
    // If not all columns fit into the preferred width, a horizontal scroll bar will appear, and
    // its height is added so that it does not cover rows.
    rect.height = x11::toDimension(headerHeight + x11::toDimension(visibleLineCount) * rowHeight() + listMargins +
                                   2 * shadow + (columns < totalColumnsWidth() ? besideScrollBar + 2 * shadow : 0));
    x11::requestSize(widget, {rect.width, rect.height});
    markDirty(Dirty::Size);
}

void l_VYRDlgMultiList::resizeBaseWgt()
{
    const BSize size = x11::sizeOf(widget);
    // Must come first, because resizeClipArea reads the size of this window. The columns follow,
    // so that their widths are settled before they are added up.
    x11::configure(mainSwindow,
                   {0, 0, size.width - scrollBarWidth - scrollBarSpacing() - rightOfScrollBar, size.height});
    attachColumns();
    resizeClipArea();
}

/// Makes the form as high as the clip window will be, so that the scrolled window never scrolls it vertically.
void l_VYRDlgMultiList::resizeClipArea()
{
    const BSize outer = x11::sizeOf(mainSwindow);
    BSize inner{outer.width - 2 * shadow, outer.height - 2 * shadow};
    // The horizontal bar appears when the columns are wider than the window, and takes its height
    // from the form. A window of 300 by 200 leaves 296 by 196; with columns of 400, a bar of 15
    // and a spacing of 4, the form becomes 400 by 177.
    if (const int columns = totalColumnsWidth(); columns > inner.width) {
        const Widget bar = x11::get<Widget>(mainSwindow, XmNhorizontalScrollBar);
        inner.width = columns;
        inner.height -= x11::sizeOf(bar).height + scrollBarSpacing();
    }
    x11::requestSize(mainForm, inner);
}

void l_VYRDlgMultiList::setVerticalScrollBarPosition(int redraw)
{
    if (!built)
        return;
    x11::configure(vsb, {x11::sizeOf(widget).width - scrollBarWidth - rightOfScrollBar, headerHeight, scrollBarWidth,
                         bodyHeight() + 2 * shadow});
    DlgScrollBarOwner = this;
    // With redraw at 0 the bar is only placed, which is how applyOwnChanges calls it in the middle
    // of its work. An open edit keeps the lines from being scrolled here.
    if (redraw && !isEditing()) {
        scrollBarMoved(_topItemPosition, true);
        DlgScrollBarOwner = nullptr;
    }
}

void l_VYRDlgMultiList::updateNumberOfVisibleLineCount()
{
    const std::vector<int> shown = model.shownColumns();
    const auto hasIcons = [this](int column) { return model.column(column).hasIcons; };
    // The division drops a row that would be visible only in part.
    int count = (bodyHeight() - listMargins) / rowHeight();
    // The check for an empty list is needed because all_of is true when there are no columns.
    if (!specialNameMode && !shown.empty() && std::ranges::all_of(shown, hasIcons)) {
        constexpr int boardMargins = 5;
        count = (x11::sizeOf(vsb).height - scrollBarWidth - boardMargins) / rowHeight() - 1;
    }
    // At least one line is kept however small the control is, since a scroll bar slider must not
    // have size 0.
    visibleLineCount = std::max(count, 1);
}

// The tallest text of all columns, hidden ones included, sets one height for all rows.
// buildStandardColumn makes up the difference in lists whose own text is lower.
int l_VYRDlgMultiList::rowHeight() const
{
    int tallest = measuredTextHeight;
    for (int column = 0; column < model.columnCount(); ++column)
        tallest = std::max(tallest, model.column(column).tallestExtent);
    return tallest + rowSpacing;
}

int l_VYRDlgMultiList::bodyHeight() const
{
    // Reads the form's present size, so it is right only after resizeClipArea has sized the form
    // and applyTitles has set the header height.
    return x11::sizeOf(mainForm).height - headerHeight;
}

int l_VYRDlgMultiList::scrollBarSpacing() const
{
    return x11::get<Dimension>(mainSwindow, XmNspacing);
}

Widget l_VYRDlgMultiList::clipWindow() const
{
    return x11::get<Widget>(mainSwindow, XmNclipWindow);
}

BSize l_VYRDlgMultiList::extentOf(const VYRUnicodeString& text, XmRenderTable font)
{
    Dimension width = 0, height = 0;
    // Without a font or a text the extent stays 0 by 0, which is why callers treat a width of 0 as
    // nothing to measure.
    if (font && !text.IsNull())
        XmStringExtent(font, x11::String(text), &width, &height);
    return {width, height};
}

int l_VYRDlgMultiList::textWidth(const VYRUnicodeString& text)
{
    return extentOf(text, GlobalXResources.editorFont).width;
}

void coutXY(Widget widget)
{
    if (!x11::isLive(widget) || !XtIsRealized(widget))
        return;
    const x11::PointerState pointer = x11::queryPointer(XtDisplay(widget));
    const DPOS origin = x11::rootPositionOf(widget);
    // The position is relative to the widget's own corner, and negative when the pointer is to the
    // left of it or above it.
    std::printf("  x = %d, y = %d\n", pointer.x - origin.x, pointer.y - origin.y);
    // Flushed so that the line appears at once, even if the output goes to a pipe or a file.
    std::fflush(stdout);
}

void coutWH(Widget widget)
{
    if (!x11::isLive(widget))
        return;
    const BSize size = x11::sizeOf(widget);
    std::printf("  Widget %s : w=%d, h=%d\n", XtName(widget), size.width, size.height);
    std::fflush(stdout);
}
