/*
 * Runs a button that stands for a group of members: it shows the picture or title of the selected
 * one and passes a click on to it. The members are children of a tool bar, the palette, which is
 * created when the first member arrives and to which the child calls are forwarded. Changes mostly
 * set a dirty bit, and update() works the bits off in a fixed order: palette, children, selection,
 * state, help. Clicks and arrow keys meet in run(), which calls the member's own Motif callbacks.
 */
#include "toolbars/l_VYRDlgIconBox.h"

#include "VYRDlgIconBox.h"
#include "VYRDlgPushButton.h"
#include "VYRDlgWindow.h"
#include "application/Actions.h"
#include "controls/l_VYRDlgControl.h"
#include "core/Envelope.h"
#include "core/Look.h"
#include "core/Record.h"
#include "core/ScopedValue.h"
#include "toolbars/l_VYRDlgToolBar.h"
#include "x11/WidgetRef.h"

#include <Xm/DrawnB.h>
#include <Xm/PushB.h>
#include <Xm/ToggleB.h>

namespace {

// Xt gives an action procedure the widget but no object, so these static handlers look the box up
// from it and do nothing when the widget belongs to another kind of dialog.
const ActionBinding motionAction{Action::MotionIconBox, l_VYRDlgIconBox::MotionCB};
const ActionBinding nextAction{Action::IconBoxNext, l_VYRDlgIconBox::NextItemCB};
const ActionBinding previousAction{Action::IconBoxPrevious, l_VYRDlgIconBox::PreviousItemCB};

// A tilde demands that the modifier is up, so Shift+Up, for one, keeps whatever meaning it had
// before.
constexpr const char* arrowKeys = ":~Shift~Ctrl~Meta~Alt<Key>osfUp:    VYRDlgIconBoxPrevious()\n"
                                  ":~Shift~Ctrl~Meta~Alt<Key>osfLeft:  VYRDlgIconBoxPrevious()\n"
                                  ":~Shift~Ctrl~Meta~Alt<Key>osfDown:  VYRDlgIconBoxNext()\n"
                                  ":~Shift~Ctrl~Meta~Alt<Key>osfRight: VYRDlgIconBoxNext()";

/// As width and height: the size is still to be taken from the members.
constexpr int unmeasured = -1;

l_VYRDlgIconBox* iconBoxBehind(Widget source)
{
    l_VYRDialog* letter = l_VYRDialog::fromWidget(source);
    return letter && letter->IsAKindOf(Kind::IconBox) ? static_cast<l_VYRDlgIconBox*>(letter) : nullptr;
}

/// Each kind of widget has a structure of its own.
void callAsIfClicked(Widget button, XEvent* event)
{
    if (XmIsToggleButton(button)) {
        // The new state is the opposite of the present one. It is set without notification and the
        // callbacks are then called by hand, so that they run once and receive the event.
        XmToggleButtonCallbackStruct call{XmCR_VALUE_CHANGED, event, !XmToggleButtonGetState(button)};
        XmToggleButtonSetState(button, static_cast<Boolean>(call.set), False);
        XtCallCallbacks(button, XmNvalueChangedCallback, &call);
    } else if (XmIsDrawnButton(button)) {
        XmDrawnButtonCallbackStruct call{XmCR_ACTIVATE, event, XtWindow(button), 1};
        XtCallCallbacks(button, XmNactivateCallback, &call);
    } else if (XmIsPushButton(button)) {
        XmPushButtonCallbackStruct call{XmCR_ACTIVATE, event, 1};
        XtCallCallbacks(button, XmNactivateCallback, &call);
    }
}

} // namespace

l_VYRDlgIconBox::l_VYRDlgIconBox(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long given)
    : l_VYRDlgBox(father, name, envelope, given)
{
    // Horizontal wins when both directions are given, and vertical is the default when neither is.
    style |= given & VYRDlgIconBoxHorizontal ? VYRDlgIconBoxHorizontal : VYRDlgIconBoxVertical;
    style |= given & (VYRDlgIconBoxFixedPalette | VYRDlgIconBoxAlwaysOpens);
    const l_VYRDialog* window = GetWindowFather();
    if (window && window->IsAKindOf(Kind::Dialog) && !window->hasStyle(VYRDlgMDIChild))
        style |= VYRDlgIconBoxFixedPalette;
}

void l_VYRDlgIconBox::Destroy(unsigned char really)
{
    // The pointer grab and the shown frame must go while the palette still exists.
    popdown();
    l_VYRDlgBox::Destroy(really);
}

// The button has another form under another father, and the palette's widget lies beside it rather than inside.
int l_VYRDlgIconBox::Reparent(l_VYRDialog* newFather)
{
    if (!l_VYRDlgBox::Reparent(newFather))
        return 0;
    UnBuild();
    takeDirty(Dirty::Father);
    return 1;
}

// ---- Building and updating

void l_VYRDlgIconBox::Build()
{
    if (father && beginBuild()) {
        // Must be settled before createButton(), which picks the widget class, the resources and
        // the callback by it.
        inToolbar = fatherIs(Kind::ToolBar);
        createButton();
        rect.width = rect.height = unmeasured;
        const HelpTexts& texts = helpTexts();
        // One text of its own is enough to keep the member's texts from being copied over the
        // box's in DifferedUpdateHelp().
        ownHelp = !texts.help.IsNull() || !texts.shortHelp.IsNull() || !texts.longHelp.IsNull();
        markDirty(Dirty::Visibility | Dirty::Children | SelectionDirty);
    }
    update(0);
}

// In a tool bar the button is a drawn button, whose frame showState() manages itself; elsewhere it
// is a toggle button, which keeps a set state of its own. The two report a click through different
// callbacks, but both end in buttnPressed().
void l_VYRDlgIconBox::createButton()
{
    x11::Args args = look::colours().add(XmNfontList, GlobalXResources.documentFont, XmNrecomputeSize, False);
    args.add(XmNindicatorOn, False, XmNmarginWidth, 0, XmNmarginHeight, 0);
    if (inToolbar)
        args.add(XmNalignment, XmALIGNMENT_CENTER, XmNhighlightColor, GlobalXResources.documentBackground,
                 XmNshadowThickness, 0, XmNtraversalOn, False);
    else
        args.add(XmNalignment, XmALIGNMENT_BEGINNING, XmNhighlightThickness, 1);
    adoptWidget(x11::create(inToolbar ? xmDrawnButtonWidgetClass : xmToggleButtonWidgetClass, father->GetBaseWidget(0),
                            name, args));

    InstallFocusHandler();
    bindings.onCallback(widget, inToolbar ? XmNactivateCallback : XmNvalueChangedCallback, this,
                        &l_VYRDlgIconBox::buttnPressed);
    if (inToolbar)
        bindings.onEvent(widget, EnterWindowMask | LeaveWindowMask, this, &l_VYRDlgIconBox::followPointer);
    bindings.onEvent(widget, Button1MotionMask, this, &l_VYRDlgIconBox::Motion);
    // It goes before the other handlers because popup() decides through continueDispatch whether
    // the button may see the event at all. A press that opens the palette must not also arm the
    // button.
    bindings.onEvent(widget,
                     ButtonPressMask | ButtonReleaseMask | EnterWindowMask | LeaveWindowMask | PointerMotionMask, this,
                     &l_VYRDlgIconBox::popup, {.first = true});
    // Parsed once and shared by all boxes. Overriding replaces the arrow keys alone and leaves
    // Motif's other translations in place.
    static const XtTranslations keys = XtParseTranslationTable(arrowKeys);
    XtOverrideTranslations(widget, keys);
}

void l_VYRDlgIconBox::update(unsigned long flags)
{
    if (!built)
        return;
    const KeepAlive keep(*this);
    // This comes first because a palette that changes windows unbuilds itself and marks the
    // children of its father, this box, as dirty. The test below then rebuilds it in the same
    // pass.
    if (palette)
        palette->followFather();
    if (takeDirty(Dirty::Children) || (flags & Dirty::Children)) {
        if (palette)
            palette->iconsPerRow = iconsPerRow;
        forEachChild([](l_VYRDialog& child) { child.Build(); });
    }
    // Building the children may have taken the button away, so both are tested again.
    if (!built || !widget)
        return;

    // The sensitivity bit is only looked at, not taken, so that it is still set for the base class
    // at the end. A new selection also brings new help, which is why HelpDirty is marked here and
    // worked off below.
    if (takeDirty(SelectionDirty | Dirty::Title) || isDirty(Dirty::Sensitivity)) {
        showSelection();
        markDirty(HelpDirty);
    }
    if (takeDirty(IconStateDirty))
        showState(false);
    if (takeDirty(HelpDirty))
        DifferedUpdateHelp();
    // The children were built above, so the base class is not asked to do it again.
    l_VYRDlgBox::update(flags & ~Dirty::Children);
}

void l_VYRDlgIconBox::DifferedUpdateHelp()
{
    l_VYRDialog* button = GetSelectedButton();
    if (!button || ownHelp)
        return;
    HelpTexts& texts = editHelpTexts();
    texts.help = button->GetHelp();
    texts.shortHelp = button->GetShortHelp();
    texts.longHelp = button->GetLongHelp();
    texts.longHelpId = button->GetLongHelpId();
    texts.powerInputHelp = button->GetPowerInputHelp();
    // The key stays registered for the member alone.
    accelerator = static_cast<std::uint32_t>(button->GetAccelerator());
}

// Makes the button large enough for its largest member, so that its size does not change with the
// selection. Members of 24 by 24 without a shadow give 24 + 4 + 2 = 30 outside a tool bar. Inside
// one, with big buttons and a ratio of 1.5, they give (24 + 4) * 1.5 = 42. Fractions are cut off.
void l_VYRDlgIconBox::measure()
{
    // One known side is enough to count as measured; to measure again, both must be set back to
    // unmeasured.
    if (rect.width >= 0 || rect.height >= 0)
        return;
    BSize size;
    for (l_VYRDialog* member : members()) {
        DRECT own;
        member->GetRectDimensions(&own);
        const int extra = member->IsAKindOf(Kind::PushButton) && member->hasStyle(VYRDlgNoShadow) ? 4 : 0;
        size = {std::max(size.width, own.width + extra), std::max(size.height, own.height + extra)};
    }
    const int highlight = inToolbar ? 0 : 2;
    const float ratio = inToolbar && l_VYRDlgControl::sBigButton ? l_VYRDlgControl::sButtonRatio : 1;
    rect.width = static_cast<int>(static_cast<float>(size.width + highlight) * ratio);
    rect.height = static_cast<int>(static_cast<float>(size.height + highlight) * ratio);
    invalidate(Dirty::Size);
}

void l_VYRDlgIconBox::GetRectDimensions(int* x, int* y, int* height, int* width)
{
    // A caller may ask for the size before anything else has measured it, and would otherwise be
    // given the unmeasured mark.
    measure();
    l_VYRDlgBox::GetRectDimensions(x, y, height, width);
}

void l_VYRDlgIconBox::GetRectDimensions(DRECT* dimensions)
{
    measure();
    l_VYRDlgBox::GetRectDimensions(dimensions);
}

// ---- The members

ListView<l_VYRDialog> l_VYRDlgIconBox::members() const
{
    // Without a palette the view is empty. The loops over the members rely on an index past the
    // end giving null.
    return palette ? palette->childLetters() : ListView<l_VYRDialog>(nullptr, 0);
}

// The child is still inside its base constructor, and cannot tell its kind yet.
void l_VYRDlgIconBox::addChild(l_VYRDialog* child)
{
    // The palette reports itself here as a child while it is being constructed. creatingPalette
    // keeps that call from creating a second palette and sends it to the base class, which makes
    // the palette the one real child.
    if (!palette && !creatingPalette)
        createPalette();
    if (!palette)
        return l_VYRDlgBox::addChild(child);
    palette->addChild(child);
    invalidate(SelectionDirty);
}

void l_VYRDlgIconBox::createPalette()
{
    const ScopedValue creating(creatingPalette, true);
    // Its letter releases the envelope.
    palette = static_cast<l_VYRDlgToolBar*>(letterOf(new VYRDlgToolBar(GetAPIObject(), name, VYRDlgDockNone)));
    if (!palette)
        return;
    palette->SetTitle(GetTitle());
    palette->handleShown = !hasStyle(VYRDlgIconBoxFixedPalette);
    palette->restoreTornOff();
    // A size taken while there were no members no longer holds, so it is dropped and the tool bar
    // is told to lay out its children again.
    if (built && inToolbar) {
        rect.width = rect.height = unmeasured;
        father->ChildVisibilityModified();
    }
}

void l_VYRDlgIconBox::removeChild(l_VYRDialog* child)
{
    // When the palette itself goes, the pointer is cleared first, so that the call reaches the
    // base class, where the palette is listed.
    if (child == palette)
        palette = nullptr;
    if (palette)
        palette->removeChild(child);
    else
        l_VYRDlgBox::removeChild(child);
    invalidate(SelectionDirty);
}

int l_VYRDlgIconBox::GetChildCount() const
{
    // Callers count and number the members; the palette between them and the box does not show.
    return palette ? palette->GetChildCount() : l_VYRDlgBox::GetChildCount();
}

int l_VYRDlgIconBox::GetChildNumberFromChild(VYRDialog* child) const
{
    return palette ? palette->GetChildNumberFromChild(child) : l_VYRDlgBox::GetChildNumberFromChild(child);
}

VYRDialog* l_VYRDlgIconBox::GetChildFromChildNumber(int number) const
{
    return palette ? palette->GetChildFromChildNumber(number) : l_VYRDlgBox::GetChildFromChildNumber(number);
}

// A negative index changes nothing. An index past the last member is stored as it is, and
// GetSelectedButton() then finds no button. Selecting the same index again is announced again.
int l_VYRDlgIconBox::selectIndex(int index, int notify)
{
    if (index < 0)
        return selected;
    const KeepAlive keep(*this);
    selected = index;
    invalidate(SelectionDirty);
    // The listener runs after the change and can already read the new selection. It may also
    // destroy the box, hence the KeepAlive.
    if (notify)
        Advise(sharedNotification<VYRDlgIconBoxSelectNotification>());
    return selected;
}

// The first member of that name wins; an unknown name leaves the selection alone.
int l_VYRDlgIconBox::selectName(const VYRString& memberName, int notify)
{
    for (int index = 0; members()[index]; ++index)
        if (members()[index]->name == memberName)
            return selectIndex(index, notify);
    return selected;
}

void l_VYRDlgIconBox::SetSelect(Widget button, int notify)
{
    if (const l_VYRDialog* member = fromWidget(button); member && palette)
        selectIndex(palette->children.getPosition(member), notify);
}

l_VYRDialog* l_VYRDlgIconBox::GetSelectedButton() const
{
    // Members that are not buttons are skipped: if 1 is selected and is a separator, the button at
    // 2 is taken. The search ends at the first button, even if that one is not built yet and the
    // answer is therefore null.
    for (int index = selected; l_VYRDialog* member = members()[index]; ++index)
        if (member->isAnyOf(Kind::CheckButton, Kind::PushButton, Kind::RadioButton))
            return member->built && x11::isLive(member->GetBaseWidget(0)) ? member : nullptr;
    return nullptr;
}

void l_VYRDlgIconBox::UpdateChildSensitivity(l_VYRDialog* member)
{
    if (member == GetSelectedButton())
        invalidate(SelectionDirty);
}

void l_VYRDlgIconBox::SetNumIconPerRow(int count)
{
    iconsPerRow = count;
    invalidate(Dirty::Children);
}

// ---- The user's actions

void l_VYRDlgIconBox::run(l_VYRDialog& member, XEvent* event)
{
    // The callbacks and listeners called from here may destroy the box, the member or both.
    const KeepAlive keepBox(*this), keepMember(member);
    const Widget button = member.GetBaseWidget(0);
    if (!x11::isLive(button) || !member.IsGloballySensitive())
        return;
    // The other buttons select themselves.
    if (member.IsAKindOf(Kind::RadioButton)) {
        invalidate(IconStateDirty);
        if (&member != GetSelectedButton())
            SetSelect(button, 1);
    }
    // Announcing the selection above may have destroyed the member, and its widget with it.
    if (!member.dying)
        callAsIfClicked(button, event);
}

void l_VYRDlgIconBox::buttnPressed(XmAnyCallbackStruct* call)
{
    // A toggle has just flipped itself, whatever the member is going to do.
    if (!inToolbar)
        invalidate(IconStateDirty);
    const KeepAlive keep(*this);
    // The member runs only if Advise() gives a nonzero result. The selected button is looked up
    // afterwards because a listener may have changed it.
    if (Advise(sharedNotification<VYRDlgIconBoxModifyNotification>()) && GetSelectedButton())
        run(*GetSelectedButton(), call->event);
}

void l_VYRDlgIconBox::walk(int step, XEvent* event)
{
    const int last = GetChildCount() - 1;
    // Walks round in a circle: with 4 members, 3 + 1 leads to 0 and 0 - 1 leads to 3. A selection
    // past the end counts as 4, so that a step back from it gives the last member and a step
    // forward the first. A neighbour that cannot run is not skipped.
    const int index = std::min(selected, last + 1) + step;
    if (l_VYRDialog* neighbour = members()[index < 0 ? last : index > last ? 0 : index])
        run(*neighbour, event);
}

void l_VYRDlgIconBox::NextItemCB(Widget source, XEvent* event, String*, Cardinal*)
{
    if (l_VYRDlgIconBox* box = iconBoxBehind(source))
        box->walk(1, event);
}

void l_VYRDlgIconBox::PreviousItemCB(Widget source, XEvent* event, String*, Cardinal*)
{
    if (l_VYRDlgIconBox* box = iconBoxBehind(source))
        box->walk(-1, event);
}

void l_VYRDlgIconBox::MotionCB(Widget source, XEvent* event, String*, Cardinal*)
{
    if (l_VYRDlgIconBox* box = iconBoxBehind(source))
        box->Motion(event);
}

void l_VYRDlgIconBox::Motion(XEvent* event)
{
    // The gesture was begun by the press in popup(). The selected member is advised, not the box,
    // so a drag from the button counts as a drag of that member.
    if (l_VYRDialog* button = GetSelectedButton())
        button->Advise(dragGesture.follow(event, widget, button->GetAPIObject()));
}

// ---- Capture and replay

int l_VYRDlgIconBox::SaveState(VYRNotification* notification, VYRMarshal& stream)
{
    if (noSaveState || !record::is<VYRDlgIconBoxSelectNotification, VYRDlgIconBoxModifyNotification>(notification))
        return l_VYRDlgBox::SaveState(notification, stream);
    SaveStyle(stream, IsA(), style);
    // Both notifications write a number, so that RestoreState() can read them in the same way; for
    // a modification it is 0 and carries nothing.
    stream << (record::is<VYRDlgIconBoxSelectNotification>(notification) ? selected : 0);
    return VYRRecordResult::Done;
}

int l_VYRDlgIconBox::RestoreState(VYRNotification* notification, VYRMarshal& stream)
{
    if (!record::is<VYRDlgIconBoxSelectNotification, VYRDlgIconBoxModifyNotification>(notification))
        return l_VYRDlgBox::RestoreState(notification, stream);
    if (!beginRestore(stream))
        return VYRRecordResult::Done;
    const int recorded = stream.ReadValue<int>();
    if (!record::wasRead(stream) || !Static)
        return VYRRecordResult::Done;

    traceReplay("VYRDlgIconBox", record::nameOf(notification));
    if (record::is<VYRDlgIconBoxSelectNotification>(notification)) {
        // Selected silently, because the recorded notification is announced below for both kinds.
        selectIndex(recorded, 0);
        record::traceDetail("_currentSelection= %d", selected);
    }
    Advise(Static->notificationNamed(record::nameOf(notification)));
    return VYRRecordResult::Done;
}
