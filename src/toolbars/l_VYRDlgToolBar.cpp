/*
 * Keeps a tool bar in step with its document window, its children and the place where it is
 * docked. The constructor, followFather() and Destroy() enter and remove it in the document's
 * list, and tellDocument() reports whatever may change the document's layout. update() builds the
 * children and collects those that can be placed, on which size and visibility then depend.
 * SetDockState() is where a new dock state is announced, while dockContext holds the place that is
 * saved and restored. The same class serves as the palette of an icon box, which pops up in the
 * floating frame.
 */
#include "toolbars/l_VYRDlgToolBar.h"

#include "VYRDlgIconBox.h"
#include "VYRSettingRepository.h"
#include "application/Actions.h"
#include "application/FocusThieves.h"
#include "application/l_VYRInteractiveApplication.h"
#include "core/Look.h"
#include "core/Record.h"
#include "core/l_VYRDlgStatic.h"
#include "document/l_VYRDlgDocument.h"
#include "input/LocalEvents.h"
#include "toolbars/l_VYRDlgFloatingFrame.h"
#include "x11/Geometry.h"
#include "x11/Painter.h"

#include <Xm/DrawingA.h>

#include <bit>

namespace {

const ActionBinding middleButtonAction{Action::ToolBarMButton, l_VYRDlgToolBar::OnMButtonDownCB};

constexpr int mostDockedChildren = 60;
constexpr int dragDistance = 3;
constexpr unsigned long horizontalEdges = VYRDlgDockTop | VYRDlgDockBottom;

// Exactly one dock bit must be left after masking; none at all, or two such as left and right
// together, give the top.
unsigned long dockStateIn(unsigned long bits)
{
    bits &= horizontalEdges | VYRDlgDockLeft | VYRDlgDockRight | VYRDlgDockFloating | VYRDlgDockNone;
    return std::has_single_bit(bits) ? bits : VYRDlgDockTop;
}

} // namespace

l_VYRDlgToolBar::l_VYRDlgToolBar(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long given)
    : l_VYRDlgBar(father, name, envelope, given), documentWindow(static_cast<l_VYRDlgDocument*>(GetDocumentWindow())),
      dockState(given & VYRDlgFloatingOnly ? VYRDlgDockFloating : dockStateIn(given)),
      dockMode(!(given & VYRDlgFloatingOnly))
{
    // Visibility and sensitivity are left out here, so these bits of the given style do not
    // overwrite what the object already holds.
    style |= given & ~(VYRDlgVisibilityMask | VYRDlgSensitivityMask);
    if (documentWindow && documentWindow->dying)
        documentWindow = nullptr;
    dockContext.InitFromSettings();
    if (documentWindow)
        documentWindow->addToolBar(this);
}

l_VYRDlgToolBar::~l_VYRDlgToolBar()
{
    // The frame was given a reference to this tool bar, so callbacks and frame go while the
    // members are still whole.
    bindings.clear();
    floatingFrame.reset();
}

void l_VYRDlgToolBar::Destroy(unsigned char really)
{
    const KeepAlive keep(*this);
    dockContext.SaveSettings();
    // Leaving the dock bars needs the document, so it comes before the pointer is cleared. The
    // pointer is cleared before the document is told, so that nothing called from there finds it
    // again.
    leaveDockBars();
    if (l_VYRDlgDocument* document = std::exchange(documentWindow, nullptr))
        document->removeToolBar(this);
    l_VYRDlgBar::Destroy(really);
}

void l_VYRDlgToolBar::leaveDockBars()
{
    // The pointer is cleared before the call, so that a call back into this object no longer sees
    // the bar.
    if (l_VYRDlgDockBar* bar = std::exchange(dockBar, nullptr))
        bar->RemoveControlBar(this, true);
    if (documentWindow)
        for (const DockEdge& edge : dockEdges)
            documentWindow->GetControlBar(edge.id)->RemoveRef(this, true);
}

void l_VYRDlgToolBar::followFather()
{
    auto* above = static_cast<l_VYRDlgDocument*>(GetDocumentWindow());
    if (above && above->dying)
        above = nullptr;
    if (above == documentWindow || dying)
        return;
    // Must run while documentWindow is still the former window, whose edges hold the references.
    leaveDockBars();
    if (l_VYRDlgDocument* former = std::exchange(documentWindow, above))
        former->removeToolBar(this);
    if (above)
        above->addToolBar(this);
    dockContext.tornOff = false;
    // Set directly rather than through SetDockState(), so no listener hears of it. The place
    // belonged to the former window.
    dockState = VYRDlgDockNone;
    UnBuild();
    if (father)
        father->invalidate(Dirty::Children);
}

void l_VYRDlgToolBar::tellDocument()
{
    if (documentWindow)
        documentWindow->ToolBarChanged();
}

// ---- Building and updating

void l_VYRDlgToolBar::Build()
{
    if (father && beginBuild()) {
        leaveDockBars();
        // It may hang under a window that the icon box has left.
        floatingFrame.reset();
        // Horizontal at the top, at the bottom and when floating; vertical at the sides.
        orientationFlag = dockState & (horizontalEdges | VYRDlgDockFloating);
        createWidget();
        markDirty(Dirty::Children);
    }
    update(0);
    tellDocument();
}

void l_VYRDlgToolBar::createWidget()
{
    // Only a starting size, as Motif needs one above zero; updateChildren() sets the real one. The
    // resize policy keeps Motif from fitting the widget to its children on its own.
    rect.width = rect.height = 5;
    x11::Args args = look::colours().add(XmNmarginWidth, 0, XmNmarginHeight, 0, XmNresizePolicy, XmRESIZE_NONE);
    args.add(XmNshadowThickness, 1, XmNwidth, rect.width, XmNheight, rect.height);
    adoptWidget(x11::create(xmDrawingAreaWidgetClass, father->GetBaseWidget(0), name, args));
    bindings.onCallback(widget, XmNexposeCallback, this, &l_VYRDlgToolBar::expose);
    bindings.onCallback(widget, XmNresizeCallback, [this] { x11::repaint(widget); });
    bindings.onEvent(widget, ButtonPressMask | ButtonReleaseMask | PointerMotionMask, this,
                     &l_VYRDlgToolBar::localActions, {.first = true});
}

void l_VYRDlgToolBar::update(unsigned long flags)
{
    if (!built)
        return;
    const KeepAlive keep(*this);
    if (takeDirty(Dirty::Title) && heldAfloat())
        heldAfloat()->repaintCaption();

    const bool listChanged = takeDirty(Dirty::Children) || (flags & Dirty::Children);
    // The bit is taken first, so that it is cleared even when the changed list alone would be
    // reason enough.
    if (takeDirty(ChildVisibilityDirty) || listChanged)
        updateChildren(listChanged);
    // Comes after the children, since an editor can only be entered once its widget is realized.
    StealFocus();
    l_VYRDlgBar::update(flags & ~Dirty::Children);
}

void l_VYRDlgToolBar::updateChildren(bool listChanged)
{
    collectChildren();
    // Collecting stops at 60 shown children unless the bar is undocked, so a count of 61 or more
    // arises only there. Setting the row length also makes the bar float.
    if (listChanged && shownCount > mostDockedChildren && name != "VIEW" && !hasStyle(VYRDlgDockNone))
        SetNumIconPerRow(mostDockedChildren);
    if (standsAlone()) {
        const BSize size = CalcDynamicLayout(orientationFlag, isUndocked(), true);
        SetToolBarRect({rect.x, rect.y, size.width, size.height});
        x11::resize(widget, size.width, size.height);
    }
    applyVisibility();
    tellDocument();
}

void l_VYRDlgToolBar::collectChildren()
{
    placeableChildren.clear();
    shownCount = 0;
    forEachChild([this](l_VYRDialog& child) {
        // Hidden children do not count towards the limit. Past it, children of a docked bar are
        // neither built nor listed.
        if (shownCount == mostDockedChildren && !isUndocked())
            return child.unmanage();
        if (!child.built)
            child.Build();
        // Tested after Build(), which may have moved or destroyed the child.
        if (child.father != this || child.dying || !child.isAnyOf(Kind::Control, Kind::Box))
            return;
        placeableChildren.push_back(&child);
        shownCount += child.GetVisibility() == VYRDlgShow;
    });
}

void l_VYRDlgToolBar::removeChild(l_VYRDialog* child)
{
    // The list holds plain pointers, and the child must not stay in it until the next update.
    std::erase(placeableChildren, child);
    l_VYRDlgBar::removeChild(child);
}

void l_VYRDlgToolBar::manage()
{
    // A bar without a shown child or without a place stays unmanaged, whoever asks for it to be
    // managed.
    if (shownCount > 0 && (dockBar || standsAlone()))
        l_VYRDlgBar::manage();
    else
        unmanage();
}

void l_VYRDlgToolBar::dockBarChanged()
{
    applyVisibility();
    x11::repaint(widget);
}

void l_VYRDlgToolBar::SetVisibility(unsigned long visibility)
{
    const KeepAlive keep(*this);
    if (visibility == VYRDlgHide)
        dockContext.SaveSettings();
    l_VYRDlgBar::SetVisibility(visibility);
    // A frame is a window of its own and would stay on the screen when the bar in it is hidden.
    if (heldAfloat() && !IsActuallyVisible())
        heldAfloat()->hide();
    tellDocument();
}

l_VYRDialog* l_VYRDlgToolBar::GetFirstEditable()
{
    if (isShownAndEnabled())
        for (l_VYRDialog* child : childLetters())
            if (l_VYRDialog* editable = child->GetFirstEditable())
                return editable;
    return nullptr;
}

void l_VYRDlgToolBar::StealFocus()
{
    const l_VYRDialog* editable = GetFirstEditable();
    const Widget text = editable && editable->IsAKindOf(Kind::Editor) ? editable->GetBaseWidget(0) : nullptr;
    if (text && XtIsRealized(text))
        _focusThieves.add(text);
}

// ---- Docking

unsigned long l_VYRDlgToolBar::SetDockState(unsigned long state)
{
    // The former state is returned in every case; the same state again has no effect and is not
    // announced.
    const unsigned long previous = std::exchange(dockState, dockStateIn(state));
    if (dockState == previous)
        return previous;
    const KeepAlive keep(*this);

    // Which children are collected depends on whether the bar is docked, so a bar that reaches the
    // limit collects them anew under the new state.
    if (std::ssize(placeableChildren) >= mostDockedChildren) {
        markDirty(Dirty::Children);
        update(0);
    }
    if (dockState == VYRDlgDockNone && heldAfloat())
        heldAfloat()->hide();
    // A zero from Advise() skips the new orientation and the word to the document; dockState has
    // changed by then. Floating keeps the orientation the bar had.
    if (Advise(sharedNotification<VYRDlgWindDockNotification>()) && built) {
        if (dockState != VYRDlgDockFloating)
            orientationFlag = dockState & horizontalEdges;
        tellDocument();
    }
    return previous;
}

short l_VYRDlgToolBar::GetDockMode() const
{
    // Rows that wrap count as well: 5 per row with 8 children gives true, while with 4 children
    // dockMode alone decides.
    return dockMode != 0 || (iconsPerRow != 0 && iconsPerRow < std::ssize(placeableChildren));
}

void l_VYRDlgToolBar::Dock(short dock)
{
    // A bar that may only float refuses to dock, and a bar that is already where it is wanted is
    // left alone.
    if ((dock && dockMode == 0) || dockContext.floating == !dock)
        return;
    const KeepAlive keep(*this);
    dockContext.ToggleDocking();
    dockContext.floating = !dock;
    // A bar that has never been docked has no edge to return to, so it takes the top.
    if (dock && dockContext.dockBarId == DockBarId::Unset)
        dockContext.dockBarId = DockBarId::Top;
    tellDocument();
}

void l_VYRDlgToolBar::GetFloatingPosition(int& x, int& y) const
{
    x = dockContext.floatingPosition.x;
    y = dockContext.floatingPosition.y;
}

void l_VYRDlgToolBar::SetNumIconPerRow(int count)
{
    // Zero and negative counts are ignored and the earlier row length stays in force.
    if (count > 0 && std::exchange(iconsPerRow, count) != count)
        tellDocument();
    if (iconsPerRow >= 1)
        Dock(0);
}

l_VYRDlgFloatingFrame* l_VYRDlgToolBar::heldAfloat() const
{
    // The frame is kept after use, so its existence proves nothing; the bar is afloat only while
    // the frame is also its dock bar.
    return dockBar == floatingFrame.get() ? floatingFrame.get() : nullptr;
}

l_VYRDlgFloatingFrame* l_VYRDlgToolBar::enterFloatingFrame(Widget parent)
{
    if (!floatingFrame)
        floatingFrame = std::make_unique<l_VYRDlgFloatingFrame>(*this);
    floatingFrame->Create(parent);
    // Creating the frame may fail or unbuild the bar, so callers must expect null.
    if (!floatingFrame->shell || !built || dying)
        return nullptr;
    floatingFrame->DockControlBar(this);
    floatingFrame->RecalcLayout();
    return heldAfloat();
}

void l_VYRDlgToolBar::close()
{
    // An ordinary bar only announces the wish to close and leaves the rest to its listeners. A
    // palette goes back to its icon box, and that is saved so that restoreTornOff() does not bring
    // it up again.
    if (!isPalette()) {
        Advise(sharedNotification<VYRDlgWindCloseNotification>());
        return;
    }
    dockContext.tornOff = false;
    dockContext.SaveSettings();
    SetDockState(VYRDlgDockNone);
}

void l_VYRDlgToolBar::CleanSettings()
{
    VYRSettingRepository* repository = l_VYRInteractiveApplication::DialogPosition;
    if (VYRDlgToolBar::ToolBarsAreLocked() || !repository || !documentWindow)
        return;
    const VYRString key = dockContext.MakeSettingsName();
    const char* keys[] = {key};
    // The stored values are reset first, because ReInit() reads them back.
    repository->ResetToAdminValues(keys, 1);
    tellDocument();
    ReInit();
}

void l_VYRDlgToolBar::ReInit()
{
    if (dying)
        return;
    // A floating bar keeps its frame and gives up only its reference at the remembered edge. This
    // must precede InitFromSettings(), which may put another edge in dockBarId.
    if (!heldAfloat())
        leaveDockBars();
    else if (documentWindow)
        documentWindow->GetControlBar(dockContext.dockBarId)->RemoveRef(this, true);
    dockContext.InitFromSettings();
    if (isPalette())
        restoreTornOff();
}

void l_VYRDlgToolBar::restoreTornOff()
{
    const bool hasPlace = dockContext.floating || edgeWithId(dockContext.dockBarId);
    // Being torn off survives only with a place to go to, either floating or a known edge, and
    // never for an icon box with a fixed palette.
    dockContext.tornOff &= hasPlace && !father->hasStyle(VYRDlgIconBoxFixedPalette);
    if (!dockContext.tornOff)
        applyVisibility();
    SetDockState(dockContext.tornOff ? dockContext.dockState() : VYRDlgDockNone);
}

void l_VYRDlgToolBar::ForceDedockForY6()
{
    // Only the first request has an effect.
    if (!std::exchange(y6DedockRequested, true))
        DoDedockForY6();
}

// ---- The pointer

void l_VYRDlgToolBar::localActions(XEvent* event)
{
    // A palette that is merely popped up has no dock state and cannot be dragged.
    if (VYRDlgToolBar::ToolBarsAreLocked() || dying || dockState == VYRDlgDockNone)
        return;
    if (event->type == MotionNotify) {
        if (!pressPoint || !(event->xmotion.state & Button1Mask))
            return;
        const auto [dx, dy] = BPoint{event->xmotion.x_root, event->xmotion.y_root} - *pressPoint;
        // Compares squares to avoid a root: a move of 2 by 2 gives 8 and is not yet a drag, while
        // 3 by 0 gives 9 and is one. Taking pressPoint away lets each press start one drag at
        // most.
        if (dx * dx + dy * dy >= dragDistance * dragDistance) {
            lastPressTime = 0; // A drag is not the first half of a double click.
            dockContext.StartDrag(*std::exchange(pressPoint, std::nullopt));
        }
    } else if (event->xbutton.button == Button1) {
        // A release and a new press alike forget the earlier point, so motion without a fresh
        // press drags nothing.
        pressPoint.reset();
        if (event->type == ButtonPress && completesDoubleClick(event->xbutton, lastPressTime))
            dockContext.ToggleDocking();
        else if (event->type == ButtonPress)
            pressPoint = BPoint{event->xbutton.x_root, event->xbutton.y_root};
    }
}

void l_VYRDlgToolBar::OnMButtonDownCB(Widget source, XEvent*, String*, Cardinal*)
{
    // The click may land on a child's widget, so the search climbs to the nearest tool bar above
    // it.
    for (; source; source = XtParent(source)) {
        if (l_VYRDialog* letter = fromWidget(source); letter && letter->IsAKindOf(Kind::ToolBar)) {
            static_cast<l_VYRDlgToolBar*>(letter)->OnMButtonDown();
            return;
        }
    }
}

void l_VYRDlgToolBar::OnMButtonDown()
{
    Advise(sharedNotification<VYRDlgToolBarMButtonNotification>());
}

// ---- Capture and replay

int l_VYRDlgToolBar::SaveState(VYRNotification* notification, VYRMarshal& stream)
{
    if (noSaveState || !record::is<VYRDlgWindCloseNotification>(notification))
        return VYRRecordResult::NotSaved;
    SaveStyle(stream, IsA(), style);
    // The number carries nothing, but RestoreState() reads one and announces the closing only if
    // that succeeds.
    stream << 0;
    return VYRRecordResult::Done;
}

int l_VYRDlgToolBar::RestoreState(VYRNotification* notification, VYRMarshal& stream)
{
    if (!record::is<VYRDlgWindCloseNotification>(notification))
        return VYRRecordResult::NotRestored;
    if (!beginRestore(stream))
        return VYRRecordResult::Done;
    stream.ReadValue<int>();
    if (record::wasRead(stream)) {
        traceReplay("VYRDlgToolBar", record::nameOf(notification));
        Advise(sharedNotification<VYRDlgWindCloseNotification>());
    }
    return VYRRecordResult::Done;
}
