// The life of a letter's main widget.

#include "core/l_VYRDialog.h"

#include "application/l_VYRInteractiveApplication.h"
#include "core/DropDownArrow.h"
#include "core/WidgetToDestroy.h"
#include "core/l_VYRDlgStatic.h"
#include "x11/WidgetRef.h"
#include "x11/Widgets.h"

#include <utility>

bool l_VYRDialog::beginBuild()
{
    if (built || dying || (father && !father->GetBaseWidget(0) && !IsAKindOf(Kind::Window)))
        return false;
    loadResourcesOnce();
    built = true;

    // A new widget knows neither the title that an earlier one was given nor that an ancestor is disabled.
    markDirty(Dirty::Title);
    if (!IsGloballySensitive())
        markDirty(Dirty::Sensitivity);
    return true;
}

void l_VYRDialog::adoptWidget(Widget created)
{
    widget = created;
    if (std::exchange(position, DPOS{}) != DPOS{})
        markDirty(Dirty::Position | Dirty::Size);
    standBehind(widget);
    InstallDestroyHandler();
    InstallFurtifHelpHandler();
}

void l_VYRDialog::announceBuild()
{
    markDirty(Dirty::Visibility);
    update(0);
    if (Advise(sharedNotification<VYRDlgCreateNotification>()))
        Advise(sharedNotification<VYRDlgVisibilityNotification>());
}

void l_VYRDialog::UnBuild()
{
    if (!std::exchange(built, false))
        return;
    if (IsAKindOf(Kind::Dialog))
        unmanage();
    forEachChild([](l_VYRDialog& child) { child.UnBuild(); });

    // A gadget stays until its parent goes.
    if (!widget || !XtIsWidget(widget))
        return;
    destroyWidgetLater(widget);
    if (theApplication() && theApplication()->hasEnded()) {
        destroyQueuedWidgets();
        RemoveDestroyHandler();
        widget = nullptr;
    }
}

void l_VYRDialog::InstallDestroyHandler()
{
    if (!widget || destroyHandlerInstalled == widget)
        return;
    bindings.remove(destroyHandler);
    destroyHandler = bindings.onCallback(widget, XmNdestroyCallback, this, &l_VYRDialog::widgetDestroyedCallback);
    destroyHandlerInstalled = widget;
}

void l_VYRDialog::RemoveDestroyHandler()
{
    bindings.remove(std::exchange(destroyHandler, 0));
    destroyHandlerInstalled = nullptr;
}

void l_VYRDialog::widgetDestroyedCallback(Widget dead, void*)
{
    destroyHandlerInstalled = nullptr;
    if (dead == widget)
        widgetDestroyed();
}

void l_VYRDialog::widgetDestroyed()
{
    widget = nullptr;
    built = false;
    destroyHandlerInstalled = nullptr;
}

void l_VYRDialog::manage()
{
    if (x11::isLive(widget) && !XtIsManaged(widget))
        XtManageChild(widget);
}

void l_VYRDialog::unmanage()
{
    if (x11::isLive(widget) && XtIsManaged(widget))
        XtUnmanageChild(widget);
}

void l_VYRDialog::SetVisibility(unsigned long visibility)
{
    if (destroyed)
        return;
    if (visibility & VYRDlgVisibilityMask) {
        const unsigned long wanted = visibility & VYRDlgShow ? VYRDlgShow : VYRDlgHide;
        if (hasStyle(wanted))
            return;
        style = (style & ~VYRDlgVisibilityMask) | wanted;
        invalidate(Dirty::Visibility);
        // Only its own widget tells a combo that it leaves the screen; its drop-down would stay over the window.
        if (l_VYRDialog* window = GetWindowFather();
            window && wanted == VYRDlgHide && x11::isLive(widget) && x11::liesIn(openDropDownArrow, widget)) {
            // The close-up notification may delete this object, and bring the display up to date, which frees it.
            const KeepAlive acrossCloseUp(*this);
            window->CloseOpenCombo();
            if (dying)
                return;
        }
    }
    registerDifferUpdate();
    Advise(sharedNotification<VYRDlgVisibilityNotification>());
    if (fatherIs(Kind::ToolBar))
        father->ChildVisibilityModified();
}

void l_VYRDialog::SetSensitivity(unsigned long sensitivity)
{
    if (destroyed || (sensitivity != VYRDlgEnable && sensitivity != VYRDlgDisable))
        return;
    if (originalFather && originalFather->IsAKindOf(Kind::IconBox))
        originalFather->UpdateChildSensitivity(this);
    style = (style & ~VYRDlgSensitivityMask) | sensitivity;
    invalidate(Dirty::Sensitivity);
}

bool l_VYRDialog::IsGloballySensitive() const
{
    if (hasStyle(VYRDlgDisable))
        return false;
    return !father || IsAKindOf(Kind::ContextualMenu) || father->IsGloballySensitive();
}
