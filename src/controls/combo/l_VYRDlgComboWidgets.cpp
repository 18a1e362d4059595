// The widgets of each shape, their sizes, and the update.

#include "controls/combo/l_VYRDlgCombo.h"

#include "application/Actions.h"
#include "controls/editor/TextField.h"
#include "controls/lists/MotifList.h"
#include "core/Look.h"
#include "core/ScopedValue.h"
#include "core/WidgetToDestroy.h"
#include "images/Icon.h"
#include "menus/l_VYRDlgMenu.h"
#include "x11/Geometry.h"
#include "x11/String.h"
#include "x11/Widgets.h"

#include <Xm/ArrowB.h>
#include <Xm/BulletinB.h>
#include <Xm/DialogS.h>
#include <Xm/Form.h>
#include <Xm/PushB.h>
#include <Xm/RowColumnP.h>
#include <Xm/Text.h>

namespace {

// Caps only the height that Build chooses itself. A visibleHeight set beforehand is bounded in
// listRows instead.
constexpr int mostLinesByDefault = 12;
constexpr int border = 2;
constexpr int extraWidth = 5;
constexpr int extraListHeight = 3;
constexpr int extraOptionHeight = 2;

// Xt passes an action nothing but the widget, so the combo is looked up from it. On a widget that
// belongs to some other dialog the key does nothing.
template <void (l_VYRDlgCombo::*step)()>
void stepAction(Widget field, XEvent*, String*, Cardinal*)
{
    if (auto* combo = dynamic_cast<l_VYRDlgCombo*>(l_VYRDialog::fromWidget(field)))
        (combo->*step)();
}

const ActionBinding upAction{Action::ComboUp, stepAction<&l_VYRDlgCombo::VYRDlgComboUp>};
const ActionBinding downAction{Action::ComboDown, stepAction<&l_VYRDlgCombo::VYRDlgComboDown>};

void highlightAll(Widget field, XmHighlightMode mode)
{
    XmTextSetHighlight(field, 0, XmTextGetLastPosition(field), mode);
}

} // namespace

// ---- Building

void l_VYRDlgCombo::Build()
{
    // Without a father nothing is made, and update returns at once as long as the combo is not
    // built.
    if (!father || !beginBuild())
        return update(0);

    if (visibleHeight == unset)
        visibleHeight = lines.empty() ? mostLinesByDefault : std::min(GetLineCount(), mostLinesByDefault);
    if (isOptionMenu())
        createOptionMenu();
    else if (dropsDown())
        createDropDown();
    else
        createAlwaysDown();
    measure();
    // measure has just taken the list's height, so update need not take it a second time.
    takeDirty(SizesDirty);
    markDirty(Dirty::Visibility | Dirty::Size | Dirty::Sensitivity | LinesDirty | SelectionDirty);
    // A text or value given before the widgets existed is shown now. If the selection names a
    // line, applySelection replaces it during the update below.
    if (fieldValue != 0 || !fieldText.IsNull())
        showField();

    // An empty option menu has nothing to take its size from.
    const bool borrowsLine = isOptionMenu() && lines.empty();
    // The borrowed line becomes one button bearing the combo's name, because LinesDirty is already
    // marked. It must last until measureOptionMenu has run; Clear then takes it away, while the
    // measured size stays in rect.
    if (borrowsLine)
        lines.push_back({.text = name});
    const KeepAlive keep(*this);
    update(0);
    if (borrowsLine) {
        measureOptionMenu(extraOptionHeight);
        Clear();
    }
}

/// A shell keeps for good the sensitivity that its parent had when it was made, unless it is told otherwise.
x11::Args l_VYRDlgCombo::shellResources()
{
    const DlgVisual visual = applicationVisual();
    // X refuses a window whose depth or colormap does not suit its visual, so the three are passed
    // together.
    return look::colours().add(XmNvisual, visual.visual, XmNdepth, visual.depth, XmNcolormap, visual.colormap,
                               XmNancestorSensitive, True);
}

void l_VYRDlgCombo::createAlwaysDown()
{
    adoptWidget(x11::create(xmFormWidgetClass, father->GetBaseWidget(0), name + "Form",
                            look::colours().add(XmNresizePolicy, XmRESIZE_NONE)));
    createField(x11::Args(XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment,
                          XmATTACH_FORM));
    // Both edges are pinned: a form that is ever too small would give the field a height that has wrapped round.
    x11::set(field, XmNbottomAttachment, XmATTACH_OPPOSITE_FORM, XmNbottomOffset, -fieldSize.height);
    createList(widget, x11::Args(XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, fieldSize.height, XmNleftAttachment,
                                 XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM, XmNbottomAttachment, XmATTACH_FORM));
    XtManageChild(XtParent(list.get()));
    InstallFocusHandler(list);
}

void l_VYRDlgCombo::createDropDown()
{
    // Without margins or a resize policy of its own, the board leaves the arrow and the text where
    // layOutField puts them.
    adoptWidget(x11::create(xmBulletinBoardWidgetClass, father->GetBaseWidget(0), name + "BBoard",
                            look::colours().add(XmNmarginWidth, 0, XmNmarginHeight, 0, XmNshadowType, XmSHADOW_IN,
                                                XmNshadowThickness, border, XmNresizePolicy, XmRESIZE_NONE)));
    // Set afterwards, so that the shadows are those of the document's background.
    x11::set(widget, XmNbackground, GlobalXResources.editorBackground);

    arrow = x11::create(xmArrowButtonWidgetClass, widget, name + "Dn",
                        look::colours().add(XmNarrowDirection, XmARROW_DOWN, XmNshadowThickness, 0,
                                            XmNhighlightThickness, 0, XmNwidth, arrowSide, XmNheight, arrowSide));
    bindings.onCallback(arrow, XmNactivateCallback, this, &l_VYRDlgCombo::arrowPressed);
    InstallFocusHandler(arrow);
    XtManageChild(arrow);
    createField({});

    // Managing this shell does not yet show it, for it is not mapped when managed. A close request
    // from the window manager is ignored, so the shell stays available for the next opening.
    shell = x11::create(XmCreateDialogShell, widget, name + "Shell",
                        shellResources().add(XmNmwmDecorations, 0, XmNmwmFunctions, 0, XmNallowShellResize, True,
                                             XmNmappedWhenManaged, False, XmNdeleteResponse, XmDO_NOTHING, XmNwidth, 10,
                                             XmNheight, 10));
    bindings.onCallback(shell, XmNpopupCallback, this, &l_VYRDlgCombo::popupCombo);
    bindings.onCallback(shell, XmNpopdownCallback, this, &l_VYRDlgCombo::popdownCombo);
    if (isPalette())
        createPalette();
    else
        createList(shell, {});
}

void l_VYRDlgCombo::createOptionMenu()
{
    const Widget parent = father->GetBaseWidget(0);
    // The pull-down comes first because the option menu needs it as XmNsubMenuId. Both get the
    // same parent, which is what followOptionMenu later checks.
    pullDown = x11::create(XmCreatePulldownMenu, parent, name, shellResources());
    adoptWidget(
        x11::create(XmCreateOptionMenu, parent, name,
                    look::colours().add(XmNsubMenuId, pullDown, XmNmarginWidth, 0, XmNmarginHeight, 0, XmNspacing, 0)));
    // With the label gone, the button can fill the whole menu, as fitOptionMenu arranges.
    XtUnmanageChild(XmOptionLabelGadget(widget));
    InstallFocusHandler(pullDown);
    // Structure events report a change of size, which lets fitOptionMenu restore the size in rect
    // after Motif has chosen another.
    bindings.onEvent(widget, StructureNotifyMask, this, &l_VYRDlgCombo::fitOptionMenu);
}

void l_VYRDlgCombo::createField(x11::Args resources)
{
    RemoveBulletinBoardCallback(widget);
    InstallFocusHandler();

    const XResourceTable& look = GlobalXResources;
    resources.add(XmNbackground, look.editorBackground, XmNforeground, look.editorForeground, XmNfontList,
                  look.editorFont, XmNeditable, isEditable(), XmNcursorPositionVisible, isEditable());
    const Widget text = field = x11::create(xmTextWidgetClass, widget, name, resources);
    // The columns must be set before the size is read, for measure divides that width by
    // visibleWidth. The height is read before the borders go, so it still includes them.
    textField::setColumns(text, visibleWidth);
    fieldSize = x11::sizeOf(text);
    if (dropsDown()) {
        // The board draws the frame; the text stays in the middle.
        const auto size = [text](const char* resource) { return x11::get<Dimension>(text, resource); };
        // With a shadow of 2, a highlight of 2 and a margin of 3 the edge is 7. At an inset of 2
        // the margin becomes 5, so the text starts 7 below the board's top, just as before.
        const int edge = size(XmNshadowThickness) + size(XmNhighlightThickness) + size(XmNmarginHeight);
        x11::set(text, XmNshadowThickness, 0, XmNhighlightThickness, 0, XmNmarginHeight,
                 std::max(edge - fieldInset(), 0));
    }
    XtManageChild(text);
    standBehind(text);
    InstallFurtifHelpHandler(text);
    InstallFocusHandler(text);

    modifiedByTyping = fieldBlanked = false;
    bindings.onCallback(text, XmNmodifyVerifyCallback, this, &l_VYRDlgCombo::comboModifyVerify);
    // The argument tells entryChanged whether the field has lost the focus (true) or was activated
    // from the keyboard (false).
    bindings.onCallback(text, XmNactivateCallback, [this] { entryChanged(false); });
    bindings.onCallback(text, XmNlosingFocusCallback, [this] { entryChanged(true); });
    // Only the unmodified arrows step through the lines; with Shift, Ctrl, Meta or Alt they keep
    // the text widget's own meaning. The table has to stay a literal, since overrideTranslations
    // remembers it by its address.
    textField::overrideTranslations(text, ":~Shift~Ctrl~Meta~Alt<Key>osfUp: VYRDlgComboUp()\n"
                                          ":~Shift~Ctrl~Meta~Alt<Key>osfDown: VYRDlgComboDown()");
    if (isEditable()) {
        textField::bindEditingKeys(text);
    } else if (dropsDown()) {
        // Without a cursor or a border, nothing else would show the focus.
        bindings.onCallback(text, XmNfocusCallback, [text] { highlightAll(text, XmHIGHLIGHT_SELECTED); });
        bindings.onCallback(text, XmNlosingFocusCallback, [text] { highlightAll(text, XmHIGHLIGHT_NORMAL); });
    }
}

void l_VYRDlgCombo::createList(Widget parent, x11::Args resources)
{
    // The constant size policy keeps a long line from widening the list.
    list =
        motifList::create(parent, name + "List",
                          resources.add(XmNlistSizePolicy, XmCONSTANT, XmNwidth, 10, XmNvisibleItemCount, listRows()));
    // Motif reports a single click and a double click or Return through different callbacks; both
    // lead to listSelected.
    for (const char* callback : {XmNbrowseSelectionCallback, XmNdefaultActionCallback})
        bindings.onCallback(list, callback, this, &l_VYRDlgCombo::listSelected);
}

/// The shell around the pull-down menu is a child of the father's widget, and would stay.
void l_VYRDlgCombo::releasePopups()
{
    closeOwnDropDown();
    // pullDown is emptied first, so a second call finds nothing to destroy. Motif can put several
    // pull-downs of one parent into the same shell, hence the count: the shell goes only when this
    // pane is its last child.
    if (const Widget pane = std::exchange(pullDown, {}); x11::isLive(pane))
        destroyWidgetLater(x11::childrenOf(XtParent(pane)).size() == 1 ? XtParent(pane) : pane);
    // The buttons are children of the pane and go with it, so only the references are dropped
    // here.
    optionButtons.clear();
}

void l_VYRDlgCombo::UnBuild()
{
    // Queued first, so that it is gone before the menu that it points to.
    if (pullDown)
        destroyWidgetLater(widget);
    releasePopups();
    l_VYRDlgControl::UnBuild();
}

void l_VYRDlgCombo::widgetDestroyed()
{
    releasePopups();
    l_VYRDlgControl::widgetDestroyed();
}

void l_VYRDlgCombo::unmanage()
{
    // A popped-up shell is a window of its own and would stay on the screen when the combo's
    // widget is unmanaged.
    closeOwnDropDown();
    l_VYRDlgControl::unmanage();
}

// ---- Sizes

void l_VYRDlgCombo::measure()
{
    if (isOptionMenu()) {
        // An option menu's size depends on its buttons, so it is left open until measureOptionMenu
        // can ask the finished menu.
        rect.width = rect.height = unset;
        return;
    }
    // This average spreads the field's margins over its characters and is rounded down: 200 pixels
    // for 24 characters give 8. visibleWidth must not be 0.
    pixelsPerCharacter = fieldSize.width / visibleWidth;
    measureList();
    // A list that is always down adds to the height, an arrow to the width. An always-down field
    // of 200 by 30 with a listHeight of 150 makes 205 by 180.
    rect.width = fieldSize.width + (dropsDown() ? arrowSide : 0) + extraWidth;
    rect.height = fieldSize.height + (dropsDown() ? 0 : listHeight);
}

int l_VYRDlgCombo::listRows() const
{
    // The cap comes before the extra row, so the answer can reach mostRows + 1.
    return std::min(visibleHeight, motifList::mostRows) + 1;
}

void l_VYRDlgCombo::measureList()
{
    // None of the combo's lines is passed, so a change of their text does not alter the height.
    listHeight = motifList::measure(widget, name + "List", listRows(), "W").height + extraListHeight;
}

void l_VYRDlgCombo::measureOptionMenu(int extraHeight)
{
    // A size is taken only while both sides are still open, so the extraHeight of the first call
    // that succeeds is the one that stays: a preferred height of 30 becomes 32 with
    // extraOptionHeight and remains 30 with 0.
    if (!built || !isOptionMenu() || rect.width >= 0 || rect.height >= 0)
        return;
    takePreferredSize();
    // Not before: a menu that may not resize itself answers the size that it has.
    x11::set(widget, XmNresizeWidth, False, XmNresizeHeight, False);
    rect.height += extraHeight;
}

void l_VYRDlgCombo::GetRectDimensions(int* x, int* y, int* height, int* width)
{
    measureOptionMenu(extraOptionHeight);
    // If one of the pointers is null, nothing is written, but the menu has been measured all the
    // same.
    if (x && y && height && width)
        l_VYRDlgControl::GetRectDimensions(x, y, height, width);
}

void l_VYRDlgCombo::GetRectDimensions(DRECT* dimensions)
{
    measureOptionMenu(0);
    l_VYRDlgControl::GetRectDimensions(dimensions);
}

int l_VYRDlgCombo::fieldInset() const
{
    // createField takes this off the text's margin and layOutField adds it as the field's offset.
    // The two must agree, or the text leaves the middle.
    return isPalette() ? sampleMargin : border;
}

/// Motif fits an option menu to its lines whenever they or the choice change.
void l_VYRDlgCombo::fitOptionMenu()
{
    // This also stops an option menu that is not measured yet, and X allows no window without
    // width or height.
    if (!built || rect.width < 1 || rect.height < 1)
        return;
    x11::resize(widget, rect.width, rect.height);
    x11::configure(XmOptionButtonGadget(widget), {0, 0, rect.width, rect.height});
}

void l_VYRDlgCombo::layOutField()
{
    // With a width of 200 and an arrowSide of 16, arrowX is 182. A text starting at 2 is then 180
    // wide and ends where the arrow begins.
    const int arrowX = rect.width - border - arrowSide;
    const int inset = fieldInset();
    const int textX = std::max(isPalette() ? SelectGraphicList() : 0, inset);
    x11::configure(arrow, {arrowX, border, arrowSide, rect.height - 2 * border});
    x11::configure(field, {textX, inset, arrowX - textX, rect.height - 2 * inset});

    // A sample without a caption shows alone.
    const bool pictureAlone = shownPicture && (fieldText.IsNull() || textX >= arrowX);
    // The text is hidden too when the picture reaches the arrow, for its width, arrowX - textX,
    // would be 0 or less.
    x11::setManaged(field, !pictureAlone);
}

// ---- Update

void l_VYRDlgCombo::update(unsigned long flags)
{
    if (!built)
        return;
    const KeepAlive keep(*this);
    // takeDirty stands first, so the mark is cleared even when the flags ask for the same thing or
    // the combo holds no values.
    if ((takeDirty(Dirty::ValueFormat) || (flags & Dirty::ValueFormat)) && holdsValues()) {
        followCurrentUnit();
        markDirty(LinesDirty | SelectionDirty);
        // An empty field stays empty when the unit changes; showField would write fieldValue into
        // it, even a 0.
        if (!textField::contentOf(field).IsNull())
            showField();
    }
    // Dropped here, so that the base's update finds no title to apply.
    takeDirty(Dirty::Title);
    // The lines come before the selection, because rebuilding the option buttons marks
    // SelectionDirty, which is then handled further down in the same pass.
    if (takeDirty(LinesDirty))
        applyLines();
    // Sensitivity is only looked at, not taken, since the base's update still has its own part to
    // do. The same holds for position and size below.
    if (isDirty(Dirty::Sensitivity))
        applyComboSensitivity();
    // The steps above may end with the combo unbuilt, so this is asked again before more widgets
    // are touched.
    if (!built)
        return;
    // applyField finds the line that matches the text and so sets the selection that
    // applySelection then uses.
    if (takeDirty(FieldDirty) && !isOptionMenu())
        applyField();
    if (takeDirty(SelectionDirty))
        applySelection();
    if (takeDirty(SizesDirty) && dropsDown()) {
        measureList();
        rowsAreStale = true;
    }

    if (isDirty(Dirty::Position) || (flags & Dirty::Position))
        measureOptionMenu(extraOptionHeight);
    if (isDirty(Dirty::Size) && dropsDown())
        layOutField();
    // While the drop-down is closed, rowsAreStale simply stays set.
    if (dropDownOpen && rowsAreStale)
        sizeDropDown();
    l_VYRDlgControl::update(flags);
    if (isOptionMenu()) {
        // This follows the base's update, which may have brought the widget under another parent.
        // The fitting comes last, as new buttons can change the menu's size.
        followOptionMenu();
        fitOptionMenu();
    }
}

void l_VYRDlgCombo::applyLines()
{
    if (isOptionMenu()) {
        rebuildOptionButtons();
        // The rebuilt menu shows its first button, so the chosen line has to be applied again.
        markDirty(SelectionDirty);
    } else if (isPalette()) {
        linesOfPaletteChanged();
    } else {
        motifList::refill(list, GetLineCount(), [this](int index) { return shownText(index); });
        // A selection that names no line clears the list's highlight, but keeps its own value.
        motifList::selectOne(list, GetComboItem(selection) ? selection : noLine);
    }
}

/// The pull-down is made in a shell under the option menu's parent. When the option menu has moved, a new one takes its
/// place there, or the menu would die with the father that the combo left, and leave Motif a dead shell. When that
/// father died before the combo's widget arrived under the new one, the pull-down went with it, and is made anew.
void l_VYRDlgCombo::followOptionMenu()
{
    // A pane's parent is its shell, and the shell's parent is the one it was made under. While
    // that is still the option menu's parent, there is nothing to do.
    if (!built || !x11::isLive(widget) || (pullDown && XtParent(XtParent(pullDown.get())) == XtParent(widget)))
        return;
    const Widget left =
        std::exchange(pullDown, x11::create(XmCreatePulldownMenu, XtParent(widget), name, shellResources()));
    InstallFocusHandler(pullDown);
    rebuildOptionButtons();
    // The option menu is pointed at the new pane before the old one is destroyed, so it does not
    // refer to a dead menu.
    x11::set(widget, XmNsubMenuId, pullDown.get());
    markDirty(SelectionDirty);
    if (!x11::isLive(left))
        return;
    // After a choice in the menu that moved the combo, Motif still counts the old shell as posted, and would pop it
    // down.
    if (RC_PopupPosted(widget) == XtParent(left))
        RC_PopupPosted(widget) = nullptr;
    destroyWidgetLater(x11::childrenOf(XtParent(left)).size() == 1 ? XtParent(left) : left);
}

void l_VYRDlgCombo::rebuildOptionButtons()
{
    if (!pullDown)
        return;
    // Buttons that have already died read as null and are left out. Unmanaging the rest in one
    // call lets the pane lay itself out once instead of once per button.
    std::vector<Widget> batch(optionButtons.begin(), optionButtons.end());
    std::erase(batch, nullptr);
    XtUnmanageChildren(batch.data(), batch.size());
    for (x11::WidgetRef& button : std::exchange(optionButtons, {}))
        button.destroy();

    l_VYRDlgList entries;
    for (int index = 0; index < GetLineCount(); ++index) {
        const VYRUnicodeString text = shownText(index);
        const Widget button = x11::create(xmPushButtonWidgetClass, pullDown, text.ConvertToChar(),
                                          documentLook().add(XmNlabelString, x11::String(text)));
        // Each button remembers its line by index, so a change in the lines calls for new buttons,
        // which LinesDirty brings about.
        bindings.onCallback(button, XmNactivateCallback, [this, index] { choose(index); });
        optionButtons.emplace_back(button);
        entries.insertTail(button);
    }
    const int columns = VYRDlgHowManyColumnsForThisList(entries, Kind::Combo);
    // Motif heeds the number of columns only under XmPACK_COLUMN.
    x11::set(pullDown, XmNnumColumns, columns, XmNpacking, columns > 1 ? XmPACK_COLUMN : XmPACK_TIGHT);
    batch.assign(optionButtons.begin(), optionButtons.end());
    XtManageChildren(batch.data(), batch.size());
    // batch is empty without lines and has no front, so the label is blanked by hand.
    if (lines.empty())
        x11::set(XmOptionButtonGadget(widget), XmNlabelString, x11::String(""));
    else
        x11::set(widget, XmNmenuHistory, batch.front());
}

/// The base does the rest: the main widget's sensitivity reaches all that can be clicked.
void l_VYRDlgCombo::applyComboSensitivity()
{
    // A combo that is undefined and sensitive is blanked, and shows its content again once the
    // style is gone. If it turns insensitive while still undefined, neither case applies and the
    // field stays as it was.
    const bool blanks = hasStyle(VYRDlgUndefined) && IsGloballySensitive();
    if (blanks || (fieldBlanked && !hasStyle(VYRDlgUndefined))) {
        fieldBlanked = blanks;
        showField();
        markDirty(SelectionDirty | Dirty::Size);
    }
    if (!IsGloballySensitive())
        closeOwnDropDown();
}

void l_VYRDlgCombo::applyField()
{
    selection = holdsValues() ? lineWith(fieldValue, Match::First) : lineWith(fieldText, Match::First);
    showField();
    motifList::selectOne(list, selection);
}

void l_VYRDlgCombo::applySelection()
{
    // A selection outside the lines changes nothing, so a typed text that matches no line
    // survives.
    const ComboItem* item = GetComboItem(selection);
    if (!item)
        return;
    fieldText = item->text;
    fieldValue = item->value;
    showField();
    // Without a list this is a palette or an option menu. The bound matters while there are fewer
    // buttons than lines.
    if (list)
        motifList::selectOne(list, selection);
    else if (isPalette())
        layOutField();
    else if (selection < std::ssize(optionButtons))
        x11::set(widget, XmNmenuHistory, optionButtons[selection]);
}

void l_VYRDlgCombo::showField()
{
    typedValue = fieldValue;
    if (!field)
        return;
    // XmTextSetString runs the modify-verify callbacks as well; programWrites is true during the
    // call, so that they can tell it from typing.
    const ScopedValue bypass(programWrites, true);
    textField::setContent(field, fieldBlanked ? "" : holdsValues() ? textOfValue(fieldValue) : fieldText);
    // A field that cannot be edited shows the beginning of a long text, an editable one its end.
    XmTextSetInsertionPosition(field, isEditable() ? XmTextGetLastPosition(field) : 0);
    modifiedByTyping = false;
}
