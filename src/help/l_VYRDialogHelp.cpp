// What an object shows while the pointer is over it, and how help requests reach it.

#include "core/l_VYRDialog.h"

#include "application/l_VYRInteractiveApplication.h"
#include "core/DropDownArrow.h"
#include "input/DialogProbe.h"
#include "windows/PowerInputBar.h"
#include "windows/l_VYRDlgWindow.h"
#include "x11/Focus.h"
#include "x11/Geometry.h"
#include "x11/Resources.h"
#include "x11/Timer.h"

#include <Xm/ScrollBar.h>

namespace {

constexpr std::chrono::milliseconds bubbleDelay{600};
/// A tooltip shows at once when the last one closed less than so many milliseconds ago.
constexpr std::uint32_t bubbleAfterglow = 500;

/// The one tooltip of the process, shown or waiting.
struct Bubble {
    x11::WidgetRef shell;
    x11::Timer timer;
    /// The handler that closes it at a press in its object.
    x11::Bindings press;
    // Stays empty until a shown tooltip closes, so the first one waits for the full delay.
    std::optional<std::uint32_t> closedTime;
};

/// Never destroyed, because the display may be closed by then.
Bubble& bubble()
{
    static Bubble& instance = *new Bubble;
    return instance;
}

std::uint32_t crossingTime()
{
    // Cuts the time to the 32 bits of an X server time, so that differences stay right when the
    // clock wraps.
    return static_cast<std::uint32_t>(VYRDlgLastEnterLeaveTime);
}

PowerInputBar* statusBarAbove(const l_VYRDialog& letter)
{
    // A null document window passes through the cast; any other has to be an l_VYRDlgWindow.
    const auto* document = static_cast<l_VYRDlgWindow*>(letter.GetDocumentWindow());
    return document ? document->GetStatusBar() : nullptr;
}

} // namespace

void l_VYRDialog::SetStatusBarText(const VYRUnicodeString& text)
{
    // The text climbs from father to father, and is dropped here when there is none.
    if (father)
        father->SetStatusBarText(text);
}

void l_VYRDialog::SetStatusBarTemporaryText(const VYRUnicodeString& text)
{
    if (father)
        father->SetStatusBarTemporaryText(text);
}

void l_VYRDialog::InstallFurtifHelpHandler(Widget target)
{
    target = target ? target : widget;
    // Gadgets can have a help callback too, but no event handlers or translations of their own,
    // hence the return below.
    if (target && XtHasCallbacks(target, XmNhelpCallback) != XtCallbackNoList)
        bindings.onCallback(target, XmNhelpCallback, this, &l_VYRDialog::VYRDlgHelpCB);
    if (!target || !XtIsWidget(target))
        return;
    // A ClientMessage belongs to no event mask, so only a non-maskable handler receives it.
    bindings.onEvent(target, NoEventMask, this, &l_VYRDialog::EnterLeaveWindowEH, {.nonMaskable = true});

    // Texts paste with button 2, and scroll bars jump.
    if (!x11::isText(target) && !XmIsScrollBar(target)) {
        static const XtTranslations middleButton = XtParseTranslationTable("<Btn2Down>: VYRDlgToolBarMButton()");
        XtOverrideTranslations(target, middleButton);
    }
}

void l_VYRDialog::VYRDlgHelpCB(XmAnyCallbackStruct* call)
{
    if (!call || dying)
        return;
    // The callback serves two purposes, told apart by the reason: a help request shows the help,
    // and a probe makes the envelope the current drop dialog.
    if (call->reason == XmCR_HELP)
        VYRDlgHelp();
    else if (call->reason == probeReason && envelope)
        theApplication()->SetCurrentDropDialog(envelope);
}

void l_VYRDialog::EnterLeaveWindowEH(XEvent* event)
{
    if (event->type != ClientMessage || dying)
        return;
    if (event->xclient.message_type == l_VYRInteractiveApplication::Atom_Enter)
        enterWindow();
    else if (event->xclient.message_type == l_VYRInteractiveApplication::Atom_Leave)
        leaveWindow();
}

void l_VYRDialog::enterWindow()
{
    const HelpTexts& texts = helpTexts();
    if (PowerInputBar* bar = statusBarAbove(*this)) {
        if (!texts.help.IsNull())
            bar->showInLabel(PowerInputBar::messageLabel, texts.help);
        if (!texts.powerInputHelp.IsNull())
            bar->showInLabel(PowerInputBar::powerInputLabelWidget, texts.powerInputHelp);
    }

    // This comes before the test of closedTime, because closing a tooltip that is still shown sets
    // it: this object's tooltip then appears without delay.
    BulleDestroy();
    if (texts.shortHelp.IsNull())
        return;
    // Unsigned subtraction survives the wrap of the clock: closed at 0xFFFFFF00 and entered at
    // 0x64 gives 356, below 500, so the tooltip shows at once.
    if (bubble().closedTime && crossingTime() - *bubble().closedTime < bubbleAfterglow)
        BulleTimeOut();
    else
        bubble().timer.start(bubbleDelay, [this] { BulleTimeOut(); });
    // A press also cancels a tooltip that is still waiting.
    if (x11::isLive(widget) && XtIsWidget(widget))
        bubble().press.onEvent(widget, ButtonPressMask, this, &l_VYRDialog::BulleEvent);
}

void l_VYRDialog::leaveWindow()
{
    if (PowerInputBar* bar = statusBarAbove(*this)) {
        bar->showInLabel(PowerInputBar::messageLabel, bar->GetTitle().IsNull() ? " " : bar->GetTitle());
        bar->showInLabel(PowerInputBar::powerInputLabelWidget, bar->GetPowerInputLabel());
    }
    BulleDestroy();
}

void l_VYRDialog::BulleDestroy()
{
    if (bubble().shell) {
        // Only a tooltip that was shown sets the time; cancelling one that waits does not make the
        // next appear sooner.
        bubble().closedTime = crossingTime();
        XtPopdown(bubble().shell);
        bubble().shell.destroy();
    }
    bubble().timer.cancel();
    bubble().press.clear();
}

void l_VYRDialog::BulleTimeOut()
{
    // Copied, because GetAcceleratorString hands out a buffer that later calls rewrite.
    const VYRUnicodeString keys = GetAcceleratorString();
    if (const Widget label =
            CreateHelpShell(keys.IsNull() ? helpTexts().shortHelp : helpTexts().shortHelp + " (" + keys + ")", 0, 0))
        bubble().shell = XtParent(label);
}

void l_VYRDialog::BulleEvent()
{
    BulleDestroy();
}

void l_VYRDialog::InstallFocusHandler(Widget target)
{
    target = target ? target : widget;
    if (target)
        bindings.onEvent(target, FocusChangeMask, this, &l_VYRDialog::focus);
}

void l_VYRDialog::focus(XEvent* event)
{
    if (!event || !x11::isLive(widget))
        return;
    // ActivateAccelerator takes the long help id from LongHelpOwner, so while this is null it
    // passes an empty one.
    if (event->type == FocusOut)
        LongHelpOwner = nullptr;
    else if (l_VYRDialog* window = GetWindowFather();
             window && event->type == FocusIn && !x11::isUnderPointer(openDropDownArrow))
        window->CloseOpenCombo();
}
