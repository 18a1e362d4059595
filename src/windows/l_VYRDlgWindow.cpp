#include "windows/l_VYRDlgWindow.h"

#include "application/l_VYRInteractiveApplication.h"
#include "core/Look.h"
#include "core/WidgetToDestroy.h"
#include "core/l_VYRDlgStatic.h"
#include "layout/l_VYRDlgLayoutManager.h"
#include "windows/PowerInputBar.h"
#include "x11/Geometry.h"
#include "x11/Resources.h"
#include "x11/Widgets.h"

#include <utility>

l_VYRDlgList l_VYRDlgWindowDisplayed_List;
int NewWindowOnScreen;

int l_VYRDlgWindow::AModalWindowIsDisplayed;
l_VYRDialog* l_VYRDlgWindow::OpenCombo;
l_VYRDlgWindow* l_VYRDlgWindow::sFullScreenWindowRoot;

namespace {

void addToDisplayed(const l_VYRDlgWindow* window)
{
    if (!l_VYRDlgWindowDisplayed_List.contains(window))
        l_VYRDlgWindowDisplayed_List.insertTail(window);
}

template <class Letter>
void forget(Letter*& pointer, const l_VYRDialog* dead)
{
    if (pointer == dead)
        pointer = nullptr;
}

/// A new window closes the open drop-down before it joins its father. The close-up notification may have the program
/// bring the screen up to date, which would build a window still being made.
l_VYRDialog* afterClosingOpenCombo(l_VYRDialog* father)
{
    l_VYRDlgWindow::SetOpenCombo(nullptr);
    return father;
}

} // namespace

l_VYRDlgWindow::l_VYRDlgWindow(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long style)
    : l_VYRDialog(afterClosingOpenCombo(father), name, envelope, style)
{
    this->style |= style & VYRDlgGridLayout;
    markDirty(Dirty::Size);
    layoutManager = new l_VYRDlgLayoutManager(this, "LM_" + name.str());
}

l_VYRDlgWindow::~l_VYRDlgWindow()
{
    bindings.clear();
    forget(RI386091, this);
    forget(sFullScreenWindowRoot, this);
    delete std::exchange(layoutManager, nullptr);
    updateCursor();
    SetOpenCombo(nullptr);
    ModalManagement(nullptr, 0);
    l_VYRDlgWindowDisplayed_List -= this;
}

void l_VYRDlgWindow::Destroy(unsigned char really)
{
    if (isDirty(FullScreenDirty))
        update(0);
    l_VYRDialog::Destroy(really);
}

Widget l_VYRDlgWindow::shell() const
{
    return x11::shellOf(widget);
}

x11::Args l_VYRDlgWindow::dialogResources()
{
    const XVisualInfo* visual = theApplication()->GetVisualInfo(0);
    x11::Args args = look::colours();
    args.add(XmNvisual, visual->visual, XmNdepth, visual->depth, XmNcolormap, theApplication()->GetColormap());
    return args.add(XmNautoUnmanage, False, XmNdeleteResponse, XmDO_NOTHING);
}

bool l_VYRDlgWindow::isCapturing() const
{
    return GetAPIObject() && GetAPIObject()->IsCapture();
}

bool l_VYRDlgWindow::isReplaying() const
{
    return GetAPIObject() && GetAPIObject()->IsReplay();
}

void l_VYRDlgWindow::updateCursor()
{
    if (theApplication())
        theApplication()->UpdateCursor();
}

// ---- Showing and hiding

void l_VYRDlgWindow::SetVisibility(unsigned long visibility)
{
    if (hasStyle(VYRDlgAtRightEdge))
        markDirty(Dirty::Position);

    if (built && visibility == VYRDlgShow && GetVisibility() == VYRDlgShow) {
        if (shell() && XtIsRealized(shell()))
            XRaiseWindow(XtDisplay(shell()), XtWindow(shell()));
        return;
    }
    const KeepAlive acrossCallbacks(*this);
    l_VYRDialog::SetVisibility(visibility);
    invalidate(Dirty::WindowVisibility);
}

void l_VYRDlgWindow::update(unsigned long flags)
{
    if (!built)
        return;

    if (takeDirty(Dirty::WindowVisibility))
        updateDisplayedList();
    if (takeDirty(Dirty::Visibility))
        applyWindowVisibility();
    if (takeDirty(Dirty::Title))
        x11::set(shell(), XmNtitle, title.ConvertToChar());
    if (takeDirty(MenuBarDirty))
        applyMenuBar();
    if (takeDirty(Dirty::Sensitivity))
        spreadSensitivity();
    if (takeDirty(FullScreenDirty))
        applyFullScreen();
    if (takeDirty(Dirty::Position))
        applyWindowPosition();

    // A window stays where it is when the box that it was made in moves its children.
    l_VYRDialog::update(flags & ~Dirty::Position);
}

void l_VYRDlgWindow::updateDisplayedList()
{
    updateCursor();
    if (GetVisibility() == VYRDlgShow)
        addToDisplayed(this);
    else
        l_VYRDlgWindowDisplayed_List -= this;
}

void l_VYRDlgWindow::applyWindowVisibility()
{
    if (GetVisibility() == VYRDlgShow) {
        if (theApplication())
            theApplication()->AddDialogToManage(this);
        return;
    }
    forEachChild([](l_VYRDialog& child) {
        if (child.IsAKindOf(Kind::Window))
            child.SetVisibility(VYRDlgHide);
    });
    unmanage();
}

void l_VYRDlgWindow::spreadSensitivity()
{
    forEachChild([](l_VYRDialog& child) { child.SetSensitivity(child.GetSensitivity()); });
    globalUpdate(0);
}

void l_VYRDlgWindow::manage()
{
    if (hasStyle(VYRDlgModal))
        ModalManagement(widget, 1);
    if (menuBar && x11::isLive(menuBar->GetBaseWidget(0)))
        XtManageChild(menuBar->GetBaseWidget(0));
    l_VYRDialog::manage();
}

void l_VYRDlgWindow::unmanage()
{
    ModalManagement(widget, 0);
    if (menuBar && x11::isLive(menuBar->GetBaseWidget(0)))
        XtUnmanageChild(menuBar->GetBaseWidget(0));
    l_VYRDialog::unmanage();
}

void l_VYRDlgWindow::installPopupCallback()
{
    firstPopup = bindings.onCallback(shell(), XmNpopupCallback, this, &l_VYRDlgWindow::popupCB);
}

// Xt calls these inside its pop-up and pop-down, which an idle step runs outside any event.
void l_VYRDlgWindow::popupCB()
{
    const std::optional<DestructionHold> hold = holdOutsideDispatch();
    bindings.remove(firstPopup);
    Resize();

    const auto reportVisibility = [this] {
        const std::optional<DestructionHold> hold = holdOutsideDispatch();
        return Advise(sharedNotification<VYRDlgVisibilityNotification>());
    };
    if (!reportVisibility())
        return;
    bindings.onCallback(shell(), XmNpopupCallback, reportVisibility);
    bindings.onCallback(shell(), XmNpopdownCallback, reportVisibility);
    if (clientArea)
        bindings.onCallback(clientArea, XmNresizeCallback, this, &l_VYRDlgWindow::resizeCB);
}

// Motif calls this inside a change of size, which an idle step makes outside any event: a size set by the program, the
// window growing for its contents or for a bar that comes.
void l_VYRDlgWindow::resizeCB()
{
    const std::optional<DestructionHold> hold = holdOutsideDispatch();
    if (!built || !Advise(sharedNotification<VYRDlgResizeNotification>()))
        return;
    Resize();
    Advise(sharedNotification<VYRDlgWindSizeNotification>());
}

void l_VYRDlgWindow::AddWMCallbacks()
{
    if (!VYRApplicationIsLocked())
        bindings.onProtocol(shell(), "WM_DELETE_WINDOW", [this] { close(); });
}

void l_VYRDlgWindow::close()
{
    Advise(sharedNotification<VYRDlgWindCloseNotification>());
}

// ---- Modality

void l_VYRDlgWindow::ModalManagement(Widget target, int on)
{
    const bool live = x11::isLive(target);
    const bool managed = live && XtIsManaged(target);

    if (on == 1 && !countedAsModal && live && !managed) {
        ++AModalWindowIsDisplayed;
        countedAsModal = true;
        addToDisplayed(this);
    } else if (on != 1 && countedAsModal && (managed || !live)) {
        --AModalWindowIsDisplayed;
        countedAsModal = false;
        l_VYRDlgWindowDisplayed_List -= this;
    }
}

bool l_VYRDlgWindow::AdviseRefused()
{
    if (isReplaying())
        return false;
    const l_VYRDlgList& displayed = l_VYRDlgWindowDisplayed_List;
    for (int later = std::max(displayed.getPosition(this), 0) + 1; later < displayed.count; ++later) {
        const l_VYRDlgWindow* window = displayed.of<l_VYRDlgWindow>()[later];
        if (window->hasStyle(VYRDlgModal) || window->countedAsModal)
            return true;
    }
    return false;
}

// ---- What belongs to the window

l_VYRDialog* l_VYRDlgWindow::SetMenuBar(l_VYRDialog* bar)
{
    previousMenuBar = std::exchange(menuBar, bar);
    invalidate(MenuBarDirty);
    return previousMenuBar;
}

void l_VYRDlgWindow::applyMenuBar()
{
    if (previousMenuBar)
        std::exchange(previousMenuBar, nullptr)->UnBuild();
    if (menuBar)
        menuBar->Build();
    registerDifferUpdate();
}

PowerInputBar* l_VYRDlgWindow::SetStatusBar(PowerInputBar* bar)
{
    return std::exchange(statusBar, bar);
}

int l_VYRDlgWindow::statusHeight() const
{
    return statusBar && statusBar->GetVisibility() == VYRDlgShow ? x11::sizeOf(statusBar->GetBaseWidget(0)).height : 0;
}

l_VYRDialog* l_VYRDlgWindow::SetOpenCombo(l_VYRDialog* combo)
{
    l_VYRDialog* const previous = isLiving(OpenCombo) ? OpenCombo : nullptr;
    OpenCombo = nullptr;
    if (previous)
        previous->CloseCombo();
    OpenCombo = combo;
    return previous;
}

void l_VYRDlgWindow::forgetFocusChild(l_VYRDialog* letter)
{
    forget(focusChild, letter);
    forget(menuBar, letter);
    forget(previousMenuBar, letter);
    forget(statusBar, letter);
    forget(OpenCombo, letter);
}

void l_VYRDlgWindow::forgetPowerInputField(l_VYRDialog* field)
{
    if (statusBar)
        statusBar->GetPowerInputControlsList() -= field;
}

// ---- Focus

l_VYRDialog* l_VYRDlgWindow::GetFirstEditable()
{
    if (isShownAndEnabled())
        for (l_VYRDialog* child : childLetters())
            if (l_VYRDialog* field = child->GetFirstEditable())
                return field;
    return nullptr;
}

l_VYRDialog* l_VYRDlgWindow::builtFocusChild() const
{
    // A child that was moved to another window does not tell this one when it dies.
    return isLiving(focusChild) && focusChild->built && focusChild->isWithin(this) ? focusChild : nullptr;
}

void l_VYRDlgWindow::QueryHelpOnContext()
{
    if (theApplication())
        theApplication()->QueryHelpOnContext(this);
}

void l_VYRDlgWindow::setKeyboardFocus()
{
    l_VYRDialog* target = builtFocusChild() ? focusChild : GetFirstEditable();
    if (!target || !target->built)
        return;
    // The first traversal may only enter the widget's tab group.
    const Widget focused = target->GetBaseWidget(1);
    XmProcessTraversal(focused, XmTRAVERSE_CURRENT);
    XmProcessTraversal(focused, XmTRAVERSE_CURRENT);
    RI386091 = this;
}

void l_VYRDlgWindow::scheduleKeyboardFocus()
{
    if (GetAPIObject() && !isReplaying())
        XtAppAddWorkProc(GetApplicationContext(), setKeyboardFocusWP, static_cast<l_VYRDialog*>(this));
}

Boolean l_VYRDlgWindow::setKeyboardFocusWP(XtPointer window)
{
    auto* letter = static_cast<l_VYRDialog*>(window);
    if (isLiving(letter) && letter->IsAKindOf(Kind::Window) && letter->built)
        static_cast<l_VYRDlgWindow*>(letter)->setKeyboardFocus();
    return True;
}
