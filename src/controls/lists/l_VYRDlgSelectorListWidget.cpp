// The Motif list: what it shows, and what the user does in it.

#include "controls/lists/l_VYRDlgSelectorList.h"

#include "controls/editor/TextField.h"
#include "controls/lists/Lines.h"
#include "controls/lists/MotifList.h"
#include "core/l_VYRDlgStatic.h"

#include <Xm/List.h>

namespace {

// Goes into the control's rect alone; the Motif list is created with the measured height, without
// it.
constexpr int extraHeight = 3;
constexpr int mostColumns = 1000;

/// The first line in view when the user last selected one line, in whichever list.
int firstLineAtSelection = 0;

} // namespace

// Without a father, or when beginBuild refuses, no widget is made, and the update at the end
// returns at once because built is still false.
void l_VYRDlgSelectorList::Build()
{
    if (father && beginBuild()) {
        createList();
        listen();
        // All parts are marked, so that the update that ends Build fills the new list with the
        // lines and the selection set before it existed.
        markDirty(Dirty::Visibility | Dirty::Size | LinesDirty | SelectionDirty);
    }
    update(0);
}

void l_VYRDlgSelectorList::createList()
{
    const Widget parent = father->GetBaseWidget(0);
    // The width is measured on a row of letters M, one for each visible column. The cap keeps a
    // huge visibleWidth from building an equally huge string: 5000 columns are measured as 1000.
    const BSize size =
        motifList::measure(parent, "pipopipo", visibleHeight, std::string(std::min(visibleWidth, mostColumns), 'M'),
                           motifList::Bar::Vertical);
    rect.width = size.width;
    rect.height = size.height + extraHeight;

    list = motifList::create(parent, name,
                             x11::Args(XmNlistSizePolicy, visibleHeight > 1 ? XmCONSTANT : XmVARIABLE,
                                       XmNselectionPolicy, isMultiple() ? XmEXTENDED_SELECT : XmBROWSE_SELECT, XmNwidth,
                                       size.width, XmNheight, size.height));
    // The scrolled window around the list becomes the control's own widget, so position, size and
    // visibility apply to the list and its scroll bars together.
    adoptWidget(XtParent(list.get()));
    standBehind(list);
}

void l_VYRDlgSelectorList::listen()
{
    using Self = l_VYRDlgSelectorList;
    InstallFurtifHelpHandler(list);
    InstallFocusHandler(list);
    // Motif calls the selection callback that belongs to the list's selection policy, so this
    // choice must match the policy given in createList.
    if (isMultiple())
        bindings.onCallback(list, XmNextendedSelectionCallback, this, &Self::listMultipleSelected);
    else
        bindings.onCallback(list, XmNbrowseSelectionCallback, this, &Self::listSingleSelected);
    bindings.onCallback(list, XmNdefaultActionCallback, this, &Self::listDBClickCB);
    // Registered as first, so that pressedLine is noted before the list itself acts on the press.
    bindings.onEvent(list, ButtonPressMask, this, &Self::notePress, {.first = true});
    // This takes dragging with button 1 away from the list's own translation. Motion hands the
    // event back to the list's action, so selecting by dragging still works.
    textField::overrideTranslations(list, "<Btn1Motion>: Motion()");

    // A scrolled window chooses a size for itself when it appears, and only then knows how many lines fit.
    bindings.onEvent(widget, StructureNotifyMask, [this](XEvent* event) {
        if (event->type == MapNotify)
            invalidate(Dirty::Size);
    });
}

void l_VYRDlgSelectorList::update(unsigned long flags)
{
    if (!built)
        return;
    const KeepAlive keep(*this);
    // Lines go in before the selection, because the selection is set by position and those
    // positions must exist.
    applyLines();
    if (takeDirty(SelectionDirty))
        applySelection();

    // Scrolling comes last, for it depends on the size.
    keepDirty(dirtyFlags & (FirstLineDirty | FirstColumnDirty));
    l_VYRDlgControl::update(flags);
    keepDirty(dirtyFlags & (FirstLineDirty | FirstColumnDirty));
    // Scrolling flags are not taken until the list is realized, so a first line asked for earlier
    // waits for a later update. The base update has run in between, which is why built is tested
    // again.
    if (built && XtIsRealized(list.get()))
        applyScrolling();
}

void l_VYRDlgSelectorList::applyLines()
{
    const auto textOf = [this](int line) { return lines[line].text; };
    if (isDirty(LinesDirty))
        motifList::refill(list, GetLineCount(), textOf);
    else if (isDirty(AppendedLinesDirty))
        motifList::fillUp(list, GetLineCount(), textOf);
    // Both flags are taken together, since a refill brings in the appended lines too. New lines
    // can change the size, so Dirty::Size is set for the base update that follows.
    if (takeDirty(LinesDirty | AppendedLinesDirty))
        markDirty(Dirty::Size);
}

void l_VYRDlgSelectorList::applySelection()
{
    const std::vector<int> selected = selectedLines(isMultiple() ? selectedCount : 1);
    if (!isMultiple())
        return motifList::selectOne(list, selected.empty() ? noLine : selected.front());
    motifList::selectWhere(list, [this](int line) { return IsSelect(line); });
    if (!selected.empty())
        XmListSetBottomPos(list, selected.back() + 1);
}

void l_VYRDlgSelectorList::applyScrolling()
{
    if (takeDirty(FirstColumnDirty)) {
        const auto bar = x11::get<Widget>(widget, XmNhorizontalScrollBar);
        const long farthest = x11::get<int>(bar, XmNmaximum) - x11::get<int>(bar, XmNsliderSize);
        // The column becomes pixels, and a scroll bar's value cannot pass its maximum less its
        // slider. Column 10 at 8 pixels asks for 80; with a maximum of 200 and a slider of 150 the
        // list scrolls to 50.
        if (bar && XtIsManaged(bar))
            XmListSetHorizPos(list, static_cast<int>(std::min(long{firstColumn} * m_dwEditorCharacterWidth, farthest)));
    }
    if (takeDirty(FirstLineDirty) && firstLine < GetLineCount())
        motifList::scrollTo(list, firstLine);
}

// ---- The view

int l_VYRDlgSelectorList::GetFirstLine()
{
    // While a request is pending the list still shows the old place, so the requested line is the
    // answer. Otherwise the list is asked, for the user may have scrolled it.
    if (built && !isDirty(FirstLineDirty))
        firstLine = motifList::firstLine(list);
    return firstLine;
}

int l_VYRDlgSelectorList::SetFirstLine(int line)
{
    // A negative line changes nothing. A line past the end is accepted here and tested in
    // applyScrolling.
    if (line >= 0) {
        firstLine = line;
        invalidate(FirstLineDirty);
    }
    return firstLine;
}

int l_VYRDlgSelectorList::SetFirstColumn(int column)
{
    if (column >= 0) {
        firstColumn = column;
        invalidate(FirstColumnDirty);
    }
    return firstColumn;
}

// Returns 0 and leaves the bounds alone for a list that is not built, a line past the end or a
// line scrolled out of view. The bounds are relative to the list.
int l_VYRDlgSelectorList::GetItemRect(int line, DRECT& bounds) const
{
    Position x = 0, y = 0;
    Dimension width = 0, height = 0;
    if (!built || line >= GetLineCount() || !XmListPosToBounds(list, line + 1, &x, &y, &width, &height))
        return 0;
    bounds = {x, y, width, height};
    return 1;
}

// ---- Input

int l_VYRDlgSelectorList::lineAt(int x, int y, Window window) const
{
    if (!built || !XtIsRealized(list.get()))
        return noLine;
    // The event may have come to another window, and its coordinates then mean nothing to the list
    // until they are translated.
    if (Window child = None; window != XtWindow(list.get()))
        XTranslateCoordinates(XtDisplay(list.get()), window, XtWindow(list.get()), x, y, &x, &y, &child);
    // XmListYToPos also counts from 1, with 0 for no item, so the result is checked against the
    // lines before it is used.
    const int line = XmListYToPos(list, x11::toPosition(y)) - 1;
    return lineRules::has(lines, line) ? line : noLine;
}

void l_VYRDlgSelectorList::threeButtonSecondaryHandler(XButtonEvent* event)
{
    contextualLine = lineAt(event->x, event->y, event->window);
}

void l_VYRDlgSelectorList::notePress(XEvent* press)
{
    const XButtonEvent& button = press->xbutton;
    if (button.button != Button1)
        return;
    dragGesture.begin(button, DragGesture::From::Press);
    pressedLine = lineAt(button.x, button.y, button.window);
}

void l_VYRDlgSelectorList::Motion(XEvent* event)
{
    XtCallActionProc(list, "ListButtonMotion", event, nullptr, 0);
    VYRNotification* notification = dragGesture.follow(event, list, GetAPIObject());
    if (!notification)
        return;
    // By now the pointer may be over another line, so what is dragged is the line that was
    // pressed.
    if (pressedLine != noLine)
        contextualLine = pressedLine;
    Advise(notification);
}

// The widget's selection replaces the control's. Clearing first drops the lines that the user has
// just deselected.
void l_VYRDlgSelectorList::takeSelectionOfList()
{
    dragGesture.end();
    unselectAll();
    for (const int line : motifList::selectedLines(list))
        select(line);
}

void l_VYRDlgSelectorList::listSingleSelected()
{
    takeSelectionOfList();
    // Kept for listDBClick, which compares it to see whether the list has scrolled since this
    // selection.
    firstLineAtSelection = GetFirstLine();
    for (const int line : selectedLines(1))
        contextualLine = line;
    Advise(sharedNotification<VYRDlgListSelectNotification>());
}

void l_VYRDlgSelectorList::listMultipleSelected()
{
    takeSelectionOfList();
    Advise(sharedNotification<VYRDlgListSelectNotification>());
}

void l_VYRDlgSelectorList::listDBClickCB(XmListCallbackStruct* call)
{
    // Key events have these fields in the same places.
    if (call && call->event)
        listDBClick(call->event->xbutton.x, call->event->xbutton.y, call->event->xbutton.window);
}

/// The first click may have scrolled the list, and so have brought another line under the second.
void l_VYRDlgSelectorList::listDBClick(int x, int y, Window window)
{
    const std::vector<int> selected = selectedLines(1);
    if (!selected.empty() && (lineAt(x, y, window) == selected.front() || GetFirstLine() != firstLineAtSelection))
        Advise(sharedNotification<VYRDlgListActivateNotification>());
}
