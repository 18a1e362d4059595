// What the user does in a combo: dropping the list, choosing and typing.

#include "controls/combo/l_VYRDlgCombo.h"

#include "controls/editor/TextField.h"
#include "controls/lists/MotifList.h"
#include "core/DropDownArrow.h"
#include "core/WidgetToDestroy.h"
#include "core/l_VYRDlgStatic.h"
#include "windows/l_VYRDlgWindow.h"
#include "x11/Geometry.h"
#include "x11/Transfers.h"
#include "x11/Widgets.h"

// ---- The drop-down

void l_VYRDlgCombo::arrowPressed()
{
    if (dropDownOpen)
        return closeOwnDropDown();

    const KeepAlive keep(*this);
    dropDownOpen = true;
    XtPopup(shell, XtGrabNone);
    if (!built || !dropDownOpen)
        return CloseCombo();
    l_VYRDlgWindow::SetOpenCombo(this);
    openDropDownArrow = arrow;
}

void l_VYRDlgCombo::popupCombo()
{
    if (!Advise(sharedNotification<VYRDlgComboDropNotification>()) || !built)
        return;
    update(0);
    if (!built)
        return;
    sizeDropDown();
    if (list && GetComboItem(selection))
        motifList::selectOne(list, selection);
}

/// Puts the shell under the field, as wide as the combo at least.
void l_VYRDlgCombo::sizeDropDown()
{
    if (isPalette() && rowsAreStale)
        BuildGraphicList();
    rowsAreStale = false;

    const int characters = std::min(GetDropDownTextWidth(), INT16_MAX);
    const BSize size{std::max(pixelsPerCharacter * characters, rect.width), listHeight};
    const DPOS origin = x11::rootPositionOf(widget);
    const Widget contents = isPalette() ? paletteWindow.get() : XtParent(list.get());
    XtManageChild(contents);
    XtRealizeWidget(shell);
    // A dialog shell takes its place on the screen, like its size, from its child.
    x11::set(contents, XmNx, x11::toPosition(origin.x), XmNy, x11::toPosition(origin.y + fieldSize.height), XmNwidth,
             x11::toDimension(size.width), XmNheight, x11::toDimension(size.height));
    if (isPalette())
        fitRows();
    else
        motifList::scrollTo(list, motifList::firstLine(list));
}

// Xt calls this inside its pop-down, which the program's own calls and an idle step run outside any event: a combo
// hidden or disabled, a page changed, another window made.
void l_VYRDlgCombo::popdownCombo()
{
    const std::optional<DestructionHold> hold = holdOutsideDispatch();
    Advise(sharedNotification<VYRDlgComboCloseUpNotification>());
}

void l_VYRDlgCombo::CloseCombo()
{
    const KeepAlive keep(*this);
    dropDownOpen = false;
    if (openDropDownArrow == arrow)
        openDropDownArrow = nullptr;
    if (x11::isLive(shell))
        XtPopdown(shell);
}

void l_VYRDlgCombo::closeOwnDropDown()
{
    if (l_VYRDlgWindow::OpenCombo == this)
        l_VYRDlgWindow::SetOpenCombo(nullptr);
    dropDownOpen = false;
}

// ---- Choosing

bool l_VYRDlgCombo::choose(int index, bool notify)
{
    const KeepAlive keep(*this);
    if (GetComboItem(index))
        selection = index;
    markDirty(SelectionDirty);
    update(0);
    return notify ? Advise(sharedNotification<VYRDlgComboSelectNotification>()) : !dying;
}

void l_VYRDlgCombo::step(int direction)
{
    if (selection != noLine && GetComboItem(selection + direction))
        choose(selection + direction);
}

/// The keys browse through an open drop-down silently.
void l_VYRDlgCombo::listSelected(XmListCallbackStruct* call)
{
    const std::vector<int> selected = motifList::selectedLines(list);
    if (selected.empty())
        return;
    const KeepAlive keep(*this);
    const bool final =
        !dropsDown() || call->reason == XmCR_DEFAULT_ACTION || (call->event && call->event->type == ButtonRelease);
    if (final)
        l_VYRDlgWindow::SetOpenCombo(nullptr);
    choose(selected.front(), final);
}

// ---- Typing

void l_VYRDlgCombo::comboModifyVerify(XmTextVerifyCallbackStruct* change)
{
    if (programWrites || !change)
        return;
    if (holdsValues()) {
        const VYRUnicodeString candidate = textField::replaced(textField::contentOf(field), change->startPos,
                                                               change->endPos, textField::insertedBy(*change));
        double value = 0;
        change->doit = IsDouble(candidate.ConvertToChar(), &value, unit) != 0;
        if (!change->doit)
            return;
        typedValue = value;
    }
    modifiedByTyping = true;
    Advise(sharedNotification<VYRDlgEditModifyNotification>());
}

void l_VYRDlgCombo::entryChanged(bool losingFocus)
{
    // A field that nobody has typed in differs only while it is blank, or has not caught up with the program.
    const bool typed = std::exchange(modifiedByTyping, false);
    if (!typed && (losingFocus || fieldBlanked || isDirty(FieldDirty)))
        return;

    const VYRUnicodeString text = textField::contentOf(field);
    if (holdsValues() ? typedValue == fieldValue : text == fieldText)
        return;
    if (holdsValues())
        setFieldValue(typedValue);
    else
        fieldText = text;
    announceEntry(text);
}

/// Unless the callback chooses a line, the last one that equals the entry is selected.
void l_VYRDlgCombo::announceEntry(const VYRUnicodeString& text)
{
    selection = noLine;
    if (!Advise(sharedNotification<VYRDlgComboModifyNotification>()) || selection != noLine)
        return;
    selection = holdsValues() ? lineWith(fieldValue, Match::Last) : lineWith(text, Match::Last);
    invalidate(SelectionDirty);
}

// Motif gives the focus to the field that a middle click pastes into inside that paste. Selecting then would take the
// primary selection during a paste from it, and Xt frees its record of a selection that changes hands then, though
// other requests for it still use it. The first focus then only ends the initial selection.
void l_VYRDlgCombo::focus(XEvent* event)
{
    if (built && event->type == FocusIn && isEditable() && std::exchange(firstFocusPending, false) &&
        !x11::receivesTransfer(field))
        textField::selectToEndOfLine(field);
    l_VYRDlgControl::focus(event);
}
