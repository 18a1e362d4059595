/*
 * Builds and paints a two-state button in one of three looks: a Motif toggle, a drawn button, or a
 * flat icon in a tool bar. Build chooses the look, creates the widget and marks what has to be
 * painted; update then loads the icon, lets the subclass apply its own changes and shows the
 * state, in that order. When the icon no longer suits the look, update has the widget torn down
 * and built again. Clicks are passed to the subclass, which decides the new state.
 */
#include "controls/buttons/StateButton.h"

#include "VYRDlgButtonLook.h"
#include "application/l_VYRInteractiveApplication.h"
#include "core/GlobalXResources.h"
#include "x11/String.h"

#include <Xm/DrawnB.h>
#include <Xm/ToggleB.h>

namespace {

constexpr int edge = 2;

} // namespace

StateButton::StateButton(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long given,
                         unsigned long initialState)
    : l_VYRDlgControl(father, name, envelope, given), state(initialState)
{
    // Takes the button-look bit from the caller's style whatever the base constructor kept of it,
    // since createWidget reads it back from style.
    style |= given & VYRDlgUseButtonLook;
}

// Sends no notification; callers that want one send it themselves after this.
void StateButton::storeState(unsigned long newState)
{
    state = newState == VYRDlgChecked ? VYRDlgChecked : VYRDlgUnchecked;
    invalidate(Dirty::Pressed);
}

void StateButton::Build()
{
    if (father && beginBuild()) {
        adoptWidget(createWidget());
        listen();
        takeSizeOf(widget);
        // A new widget starts out sensitive, so that flag is needed only when the button is not
        // enabled.
        markDirty(Dirty::Visibility | Dirty::Pressed | Dirty::Icon | (hasStyle(VYRDlgEnable) ? 0 : Dirty::Sensitivity));
    }
    update(0);
}

Widget StateButton::createWidget()
{
    look = Look::FlatIcon;
    // A null result is no failure: the button falls back to the drawn or toggle look below.
    if (const Widget flat = wantsFlatIcon() ? createFlatButton() : nullptr)
        return flat;

    look = hasStyle(VYRDlgUseButtonLook) ? Look::Button : Look::Toggle;
    const x11::String label(title);
    x11::Args args = documentLook().add(XmNlabelString, label);
    if (look == Look::Button)
        return x11::create(xmDrawnButtonWidgetClass, father->GetBaseWidget(0), name,
                           args.add(XmNhighlightThickness, edge));
    return x11::create(xmToggleButtonWidgetClass, father->GetBaseWidget(0), name,
                       args.add(XmNalignment, XmALIGNMENT_BEGINNING, XmNselectColor, GlobalXResources.editorBackground,
                                XmNindicatorType, XmN_OF_MANY));
}

void StateButton::listen()
{
    InstallFocusHandler();
    allowDragStart(widget);
    bindings.onCallback<XmAnyCallbackStruct>(widget, isToggle() ? XmNvalueChangedCallback : XmNactivateCallback,
                                             [this](XmAnyCallbackStruct* call) {
                                                 // The subclass's handler may run code that destroys
                                                 // this button, so the guard has to be in place
                                                 // before anything else.
                                                 const KeepAlive keep(*this);
                                                 // In an icon box a disabled button keeps a sensitive widget.
                                                 if (father && !dying && IsGloballySensitive())
                                                     clicked(call ? call->event : nullptr);
                                             });
    if (!isToggle())
        bindings.onEvent(widget, EnterWindowMask | LeaveWindowMask, this, &StateButton::EnterLeaveWindowEH);
}

void StateButton::update(unsigned long flags)
{
    // Taking the icon flag before applyIcon stops the nested Build from repeating this pass for
    // the same request. When applyIcon returns false, that Build has already run its own update,
    // so this one must end here.
    if (!built || (takeDirty(Dirty::Icon) && !applyIcon()))
        return;
    applyOwnChanges();
    if (takeDirty(Dirty::Pressed))
        showState();
    l_VYRDlgControl::update(flags);
}

bool StateButton::applyIcon()
{
    loadIcon(widget);
    // The flat look shows its state by choosing a pixmap, so new pixmaps call for a repaint even
    // if the state is the same.
    markDirty(Dirty::Pressed);
    // The look stays only if being flat agrees with wanting and having an icon. A toggle in a tool
    // bar that is given a loadable icon compares false with true, and is rebuilt.
    if ((look == Look::FlatIcon) == (wantsFlatIcon() && iconPixmaps.normal))
        return true;

    unmanage();
    UnBuild();
    if (iconNames().normal.IsNull())
        iconPixmaps = {};
    registerDifferUpdate();
    Build();
    if (father)
        father->ChildVisibilityModified();
    return false;
}

void StateButton::showState()
{
    // The last False keeps Motif from calling the value-changed callback, so painting the state is
    // not taken for a click.
    if (look == Look::Toggle)
        XmToggleButtonSetState(widget, isChecked(), False);
    else if (look == Look::FlatIcon || fatherIs(Kind::ToolBar))
        showAsTool(false);
    else
        x11::set(widget, XmNshadowThickness, edge, XmNshadowType, isChecked() ? XmSHADOW_IN : XmSHADOW_OUT);
}

/// Highlight and shadow share one edge, so that the size never changes.
void StateButton::showAsTool(bool underPointer)
{
    if (look == Look::FlatIcon && l_VYRInteractiveApplication::LookY5) {
        const Pixmap unchecked = underPointer ? iconPixmaps.focus : iconPixmaps.normal;
        x11::set(widget, XmNhighlightThickness, edge, XmNshadowThickness, 0, XmNlabelPixmap,
                 isChecked() ? iconPixmaps.selected : unchecked);
    } else {
        // With an edge of 2, a checked or hovered button gets shadow 2 and highlight 0, and one at
        // rest gets shadow 0 and highlight 2. Either way the sum is 2.
        const int shadow = isChecked() || underPointer ? edge : 0;
        x11::set(widget, XmNhighlightThickness, edge - shadow, XmNshadowThickness, shadow, XmNshadowType,
                 isChecked() ? XmSHADOW_IN : XmSHADOW_OUT);
    }
    // Motif does not always repaint for these.
    if (XtIsRealized(widget))
        XClearArea(XtDisplay(widget), XtWindow(widget), 0, 0, 0, 0, True);
}

void StateButton::EnterLeaveWindowEH(XEvent* crossing)
{
    // A drawn button outside a tool bar gets these events too, but keeps its fixed border.
    if (built && (look == Look::FlatIcon || fatherIs(Kind::ToolBar)))
        showAsTool(crossing->type == EnterNotify);
}
