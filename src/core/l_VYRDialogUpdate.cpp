/*
 * Carries changes of a letter over to its widget in a later pass. invalidate marks bits in
 * dirtyFlags and asks the application for an update; globalUpdate then walks down the tree, and
 * each letter's update takes the bits one by one and runs their steps in a fixed order. keptFlags
 * notes what is marked while an update runs, so that clearing the finished bits does not lose it.
 * Steps may run callbacks that unbuild the letter, which is why built is tested again between
 * them.
 */
#include "core/l_VYRDialog.h"

#include "application/l_VYRInteractiveApplication.h"
#include "core/WidgetToDestroy.h"
#include "core/WidgetToPark.h"
#include "core/l_VYRDlgStatic.h"
#include "layout/l_VYRDlgLayoutManager.h"
#include "x11/Geometry.h"
#include "x11/Resources.h"
#include "x11/String.h"
#include "x11/Widgets.h"

#include <algorithm>
#include <utility>

namespace {

// The bits that update below works off itself. It drops the others at its start, unless they were
// marked since globalUpdate cleared keptFlags.
constexpr Dirty::Bits appliedByBase = Dirty::ResizeNotification | Dirty::Father | Dirty::Children | Dirty::Title |
                                      Dirty::Cursor | Dirty::Size | Dirty::Position | Dirty::Visibility |
                                      Dirty::Sensitivity | Dirty::Mnemonic | Dirty::ContextualMenu | Dirty::Layout;

/// What the argument of update can ask for.
constexpr Dirty::Bits requestable = Dirty::Children | Dirty::Position | Dirty::Cursor;

// The class test comes before XtWindow because a gadget has no window field. A widget has no
// window either until it is realized.
bool hasWindow(Widget widget)
{
    return widget && XtIsWidget(widget) && XtWindow(widget);
}

bool canHoldWindows(const l_VYRDialog* father)
{
    return father && father->built && hasWindow(father->GetBaseWidget(0));
}

// X refuses a window without width or height, so a rect of 0 by 20 must not be applied.
bool hasArea(const DRECT& rect)
{
    return rect.width > 0 && rect.height > 0;
}

} // namespace

void l_VYRDialog::invalidate(Dirty::Bits bits)
{
    keepDirty(bits);
    registerDifferUpdate();
}

// Marks without asking for a pass. A step that cannot do its work yet uses this to put its bit
// back, and the bit waits for whatever pass comes next.
void l_VYRDialog::keepDirty(Dirty::Bits bits)
{
    dirtyFlags |= bits;
    keptFlags |= bits;
}

bool l_VYRDialog::takeDirty(Dirty::Bits bits)
{
    keptFlags &= ~bits;
    // Clears the bits and tells whether one of them was set. With bits 2 and 4 set, taking 2 gives
    // true and leaves 4.
    return std::exchange(dirtyFlags, dirtyFlags & ~bits) & bits;
}

void l_VYRDialog::registerDifferUpdate()
{
    // Without an application the bits simply stay set.
    if (theApplication())
        theApplication()->registerDifferUpdate();
}

bool l_VYRDialog::IsUpToDate() const
{
    for (const l_VYRDialog* child : childLetters())
        if (!child->IsUpToDate())
            return false;
    return IsUpToDateItself();
}

void l_VYRDialog::Refresh(int)
{
    if (!GetApplicationDisplay() || (envelope && (envelope->IsCapture() || envelope->IsReplay())))
        return;
    // Starts at the father, so the brothers are brought up to date too.
    if (father)
        father->globalUpdate(0);
    // The flush sends the requests to the server, and XmUpdateDisplay handles the pending
    // exposures now instead of back in the main loop.
    XFlush(GetApplicationDisplay());
    XmUpdateDisplay(GetApplicationWidget());
}

void l_VYRDialog::globalUpdate(unsigned long flags)
{
    destroyQueuedWidgets();
    const KeepAlive keep(*this);
    if (!built) {
        // The pass builds a letter by itself only if it is a window waiting to be shown. Other
        // unbuilt letters are built by their father's children step.
        if (!isDirty(Dirty::WindowVisibility) || !IsAKindOf(Kind::Window) || dying)
            return;
        if (envelope)
            BuildWindow();
    }

    // A window that is only shown or hidden need not wait for its children.
    if (isDirty(Dirty::Visibility) && !isDirty(Dirty::Children) && IsAKindOf(Kind::Window))
        updateOnly(Dirty::Visibility);

    // Children go first, so a letter's own layout step follows theirs.
    forEachChild([flags](l_VYRDialog& child) { child.globalUpdate(flags); });

    // A letter that waits for a father without a window keeps all its bits, not just that for the
    // father.
    if ((dirtyFlags == 0 && flags == 0) || (isDirty(Dirty::Father) && !canHoldWindows(father)))
        return;
    // From here on keptFlags collects just what is marked during this update.
    keptFlags = 0;
    update(flags);
}

// Hides the other bits from update and puts them back afterwards. If Visibility and Title are set
// and Visibility is asked for, Title is still waiting at the end. The bits are put back with "or",
// which keeps what callbacks marked meanwhile.
void l_VYRDialog::updateOnly(Dirty::Bits bits)
{
    if (!built)
        return;
    const Dirty::Bits waiting = dirtyFlags & ~bits;
    const Dirty::Bits kept = keptFlags & ~bits;
    takeDirty(~bits);
    update(0);
    dirtyFlags |= waiting;
    keptFlags |= kept;
}

void l_VYRDialog::update(unsigned long flags)
{
    if (!built)
        return;
    const KeepAlive keep(*this);

    // Each bit is cleared before its work, so whatever the work or a callback marks from here on is not lost.
    dirtyFlags &= appliedByBase | std::exchange(keptFlags, 0);
    markDirty(flags & requestable);

    // A letter can be built and have no widget, and a callback may unbuild it between two steps.
    const auto due = [this](Dirty::Bits bit) { return built && takeDirty(bit) && widget; };
    bool titleChangedSize = false;

    if (takeDirty(Dirty::Children))
        forEachChild([this](l_VYRDialog& child) {
            // Building one child may unbuild this letter, so this is asked before each.
            if (built)
                child.Build();
        });
    // Unlike the steps that go through due, this one also runs for a letter without a widget of
    // its own.
    if (built && takeDirty(Dirty::Visibility))
        applyVisibility();
    if (due(Dirty::Father))
        moveUnderFather();
    if (due(Dirty::Title)) {
        applyTitle();
        titleChangedSize = hasWindow(widget) && isAnyOf(Kind::Box, Kind::Control);
    }
    takeDirty(Dirty::Mnemonic); // Only the entries of menus show one.
    if (due(Dirty::ContextualMenu))
        applyContextualMenu();
    if (due(Dirty::Sensitivity))
        applySensitivity();
    if (due(Dirty::Layout))
        applyLayout();
    if (due(Dirty::Position))
        applyPosition();
    if (due(Dirty::Size) && hasArea(rect))
        x11::resize(widget, rect.width, rect.height);
    if (due(Dirty::Cursor))
        applyCursor();
    // Comes after the steps for size and position, so those who are notified find them applied.
    if (takeDirty(Dirty::ResizeNotification))
        Advise(sharedNotification<VYRDlgResizeNotification>());

    // A new label can make Motif resize the widget. The size step of this pass is over, so another
    // pass is asked for to put back the size in rect.
    if (titleChangedSize)
        invalidate(Dirty::Size);
}

void l_VYRDialog::applyVisibility()
{
    if (IsOnScreen())
        manage();
    else
        unmanage();
}

void l_VYRDialog::moveUnderFather()
{
    parkQueuedWidgets();
    if (!father)
        return;
    if (!canHoldWindows(father)) {
        // The bit was taken before this call, so it must be set again or the move would be
        // forgotten. A new pass is requested only for a father on screen; otherwise the move waits
        // for the next one.
        keepDirty(Dirty::Father);
        if (father->IsOnScreen())
            registerDifferUpdate();
        return;
    }
    const Widget fatherWidget = father->GetBaseWidget(0);
    // A letter taken out of the tree without a new father keeps its widget where it was, which may be inside this
    // one's. That widget leaves first, or this one would go under its own descendant.
    l_VYRDialog* top = father;
    while (top->father)
        top = top->father;
    if (top->built && !top->IsAKindOf(Kind::Window) && x11::liesIn(fatherWidget, widget))
        ReparentWidget(top->widget, GetApplicationWidget(), 1);
    ReparentWidget(widget, fatherWidget, 1);
    // ReparentWidget leaves the widget at 0, 0 of its new parent, so the position has to be set
    // again.
    x11::move(widget, position.x, position.y);
    // The size step comes later in this same pass, so marking the bit is enough.
    markDirty(Dirty::Size);
}

void l_VYRDialog::applyTitle()
{
    if (title.IsNull() && isAnyOf(Kind::RadioButton, Kind::CheckButton))
        applyEmptyToggleTitle();
    else
        x11::set(widget, XmNlabelString, x11::String(title));
}

/// Motif shrinks a toggle without text, indicator and all. It keeps the size that it has with one blank.
void l_VYRDialog::applyEmptyToggleTitle()
{
    x11::set(widget, XmNlabelString, x11::String(" "));
    const BSize withBlank = x11::sizeOf(widget);
    const auto indicatorSize = x11::get<Dimension>(widget, XmNindicatorSize);
    // Also kept in rect, or a later size step would bring back the old size.
    rect.width = withBlank.width;
    rect.height = withBlank.height;

    x11::set(widget, XmNlabelString, x11::String(""));
    if (x11::sizeOf(widget) == withBlank)
        return;
    // The indicator's size was read while the blank was in place, and is put back now that the
    // text is gone. Letters with VYRDlgFixedIndicator skip this but still request the size.
    if (!hasStyle(VYRDlgFixedIndicator))
        x11::set(widget, XmNindicatorSize, indicatorSize);
    x11::requestSize(widget, {rect.width, rect.height});
}

void l_VYRDialog::applyContextualMenu()
{
    // The flag is set before the call, so a further contextual menu does not enable the button
    // again.
    if (!std::exchange(threeButtonEnabled, true))
        EnableThreeButton();
    if (contextualMenu)
        contextualMenu->Build();
}

void l_VYRDialog::applySensitivity()
{
    if (IsAKindOf(Kind::ContextualMenu))
        return;

    // In an icon box a disabled button only changes its picture.
    if (originalFather && originalFather->IsAKindOf(Kind::IconBox) && iconPixmaps.normal && iconPixmaps.disabled) {
        // Without both pixmaps the letter falls through to Xt's sensitivity below.
        const bool enabled = GetSensitivity() == VYRDlgEnable && IsGloballySensitive();
        x11::set(widget, XmNlabelType, XmPIXMAP, XmNlabelPixmap, enabled ? iconPixmaps.normal : iconPixmaps.disabled);
    } else {
        XtSetSensitive(widget, IsGloballySensitive());
    }
}

void l_VYRDialog::applyLayout()
{
    if (!layoutManager || !layoutManager->isLaidOut())
        return;
    // Xt grants the size requests of an unmanaged widget without asking its parent, so the parent
    // does not lay out anew for sizes in between. Windows stay as they are.
    const bool hiddenMeanwhile = !IsAKindOf(Kind::Window);
    if (hiddenMeanwhile)
        unmanage();

    int width = 0, height = 0;
    layoutManager->getSize(width, height);
    layoutManager->updateSize(width, height, 1);
    if (l_VYRDialog* window = GetWindowFather())
        window->SetWindowMinSize();
    // In a container the layout's requested size replaces the one in rect before it is applied.
    if (fatherIs(Kind::Container))
        layoutManager->getRequestedSize(rect.width, rect.height);
    if (hasArea(rect))
        x11::requestSize(widget, {rect.width, rect.height});

    // Asked anew, so that a letter which should be hidden does not appear through its layout.
    if (hiddenMeanwhile && IsOnScreen())
        manage();
}

void l_VYRDialog::applyPosition()
{
    const bool placedOtherwise = isAnyOf(Kind::Bar, Kind::Menu, Kind::MenuItem, Kind::Frame) ||
                                 fatherIs(Kind::IconBox) || fatherIs(Kind::TabContainer);
    if (placedOtherwise)
        return;

    // The father translates a copy and tells whether the letter has a place at all; one without a
    // place is hidden. Windows are not translated.
    DPOS wanted = position;
    if (father && !IsAKindOf(Kind::Window))
        placed = father->TranslateCoordinates(rect, wanted);
    if (!placed) {
        unmanage();
        return;
    }
    // Stores the translated position and compares it with the old one, so the widget is moved only
    // if the translation changed something.
    if (std::exchange(position, wanted) != wanted)
        x11::move(widget, position.x, position.y);
    // An earlier pass may have hidden the letter for want of a place, so it is shown again here,
    // except in a tool bar.
    if (IsOnScreen() && father && !fatherIs(Kind::ToolBar))
        manage();
}

void l_VYRDialog::applyCursor()
{
    if (!hasWindow(widget)) {
        // Without a window there is nothing to set the cursor on yet. The bit is put back only if
        // there is a cursor to show.
        if (userCursor != None || cursorIndex != noCursor)
            keepDirty(Dirty::Cursor);
        return;
    }

    // A special value that asks for removal. After it the window shows its parent's cursor, unless
    // cursorIndex names one, which is then set below.
    if (userCursor == removeUserCursor) {
        XUndefineCursor(XtDisplay(widget), XtWindow(widget));
        userCursor = None;
    }
    // A user cursor counts only while it is listed in UserDefinedCursor; otherwise the letter
    // falls back to cursorIndex.
    if (userCursor != None && std::ranges::count(UserDefinedCursor, userCursor))
        XDefineCursor(XtDisplay(widget), XtWindow(widget), userCursor);
    else if (cursorIndex != noCursor)
        XDefineCursor(XtDisplay(widget), XtWindow(widget), cursorHandles[cursorIndex]);
}
