#include "input/KeyFilter.h"

#include "VYRRecord.h"
#include "application/FocusThieves.h"
#include "application/l_VYRInteractiveApplication.h"
#include "core/Envelope.h"
#include "core/SetFocus.h"
#include "core/WidgetToDestroy.h"
#include "document/l_VYRDlgDocument.h"
#include "help/l_VYRDlgAccelerator.h"
#include "input/KeyTargets.h"
#include "menus/l_VYRDlgContextualMenu.h"
#include "windows/PowerInputBar.h"
#include "windows/l_VYRDlgDialog.h"
#include "x11/Focus.h"
#include "x11/Widgets.h"

#include <X11/Sunkeysym.h>
#include <X11/Xatom.h>
#include <X11/keysym.h>
#include <Xm/BulletinB.h>
#include <Xm/List.h>
#include <Xm/Text.h>
#include <Xm/TextF.h>

#include <algorithm>

namespace {

using Application = l_VYRInteractiveApplication;

constexpr unsigned int acceleratorModifiers = ShiftMask | ControlMask | Mod1Mask;
/// A key that comes again within so many milliseconds is repeating by itself.
constexpr std::uint32_t repeatThreshold = 100;

/// Of the last Tab that was swallowed.
std::optional<std::uint32_t> lastTabTime;
// Of the last press that came as far as the accelerators.
unsigned int lastKeyCode = 0;
std::uint32_t lastKeyTime = 0;
/// Where the walk through the edit list stands.
x11::WidgetRef currentEditWidget;

KeySym keysymOf(const XKeyEvent& event)
{
    const Modifiers modifiers = event.state & acceleratorModifiers;
    const KeySym keysym = x11::translateKey(event.display, event.keycode, modifiers);
    // The keys that read F11 and F12 on a Sun keyboard.
    if (keysym != SunXK_F36 && keysym != SunXK_F37)
        return keysym;
    const KeyCode usual = XKeysymToKeycode(event.display, keysym == SunXK_F36 ? XK_F11 : XK_F12);
    return x11::translateKey(event.display, usual, modifiers);
}

/// A key event on its way through the rules. Callbacks run on that way, so the widgets may become null.
struct Key {
    XKeyEvent& event;
    KeySym keysym = keysymOf(event);
    unsigned int modifiers = event.state & acceleratorModifiers;
    x11::WidgetRef focusShell{};
    x11::WidgetRef focusWidget{};
    bool arrivedWhileBusy = cameWhileBusy();
    /// Moving the focus for a key sends notifications, whose busy period must not swallow that very key.
    bool redirected = false;

    template <class... Keysyms>
    bool is(Keysyms... keysyms) const
    {
        return ((keysym == static_cast<KeySym>(keysyms)) || ...);
    }
    bool withControl() const { return event.state & ControlMask; }
    /// Caps Lock and Num Lock are states of the keyboard, not modifiers that the user holds.
    bool withoutModifiers() const { return (event.state & ~(LockMask | x11::numLockMask(event.display))) == 0; }
    bool isTab() const { return is(XK_Tab, XK_ISO_Left_Tab) && !withControl(); }
    bool movesThroughLines() const { return is(XK_Up, XK_Down, XK_Home, XK_End, XK_Prior, XK_Next); }

    std::uint32_t time() const { return static_cast<std::uint32_t>(event.time); }
    bool cameWhileBusy() const { return lastBusyTimestamp != NotBusy && time() >= lastBusyTimestamp; }

    /// The shell, or the widget under the pointer: Xt has not yet turned the event to the focus widget.
    Widget eventWidget() const
    {
        const Widget widget = XtWindowToWidget(event.display, event.window);
        return x11::isLive(widget) ? widget : nullptr;
    }
    void redirectTo(x11::WidgetRef target)
    {
        redirected = true;
        SetFocus(event.display, target);
        // An editor in another window restores its selection when it hears of the focus: that has to precede the key.
        for (XEvent change; XCheckMaskEvent(event.display, FocusChangeMask, &change);)
            XtDispatchEvent(&change);
        if (x11::isLive(target) && XtIsRealized(target))
            event.window = XtWindowOfObject(target);
    }
};

/// The letter of a kind behind a widget of a Motif class; null for any other.
l_VYRDialog* letterBehind(Widget widget, WidgetClass widgetClass, Kind::Code kind)
{
    l_VYRDialog* letter =
        x11::isLive(widget) && XtIsSubclass(widget, widgetClass) ? l_VYRDialog::fromWidget(widget) : nullptr;
    return letter && letter->IsAKindOf(kind) ? letter : nullptr;
}

l_VYRDialog* editorBehind(Widget widget)
{
    return letterBehind(widget, xmTextWidgetClass, Kind::Editor);
}

l_VYRDialog* multiListBehind(Widget widget)
{
    return letterBehind(widget, xmListWidgetClass, Kind::MultiList);
}

/// On two makers' servers Motif's own editing keys cannot be relied on.
bool motifEdits(Widget text)
{
    return x11::isEditableText(text) && Application::m_Server != Application::InternationalServer &&
           Application::m_Server != Application::SiliconServer;
}

/// A Tab that is held down must not race on through the fields once the application is free again.
bool swallowsTab(const Key& key)
{
    const bool repeats = lastTabTime && key.time() - *lastTabTime <= repeatThreshold;
    if (!key.cameWhileBusy() && !repeats)
        return false;
    lastTabTime = key.time();
    if (!key.cameWhileBusy()) {
        lastBusyTimestamp = key.time();
        theApplication()->registerDifferUpdate();
    }
    return true;
}

Verdict startDialogChecker(Key& key)
{
    if (!key.is(XK_j) || !key.withControl() || !VYRRecord::GetMain()->IsCapture())
        return Verdict::Continue;
    if (const l_VYRDialog* dialog = theApplication()->GetCurrentVYRDlgDialog(XtWindow(key.focusShell)))
        VYRCreateExternalObject("VYRDialogBoxCheckerStarter", nullptr, "DialogBoxChecker", envelopeOf(dialog));
    return Verdict::Continue;
}

Verdict selectAll(Key& key)
{
    const Widget widget = key.focusWidget;
    if (x11::isLive(widget) && (XmIsList(widget) || XmIsBulletinBoard(XtParent(widget))))
        Application::DEVCtrlA(widget, reinterpret_cast<XEvent*>(&key.event), key.keysym);
    return Verdict::Continue;
}

/// A read-only editor never has the focus, so what is selected in one is copied wherever the focus is.
Widget clipboardTarget(const Key& key)
{
    if (key.is(XK_c)) {
        const Widget selected = XtWindowToWidget(key.event.display, XGetSelectionOwner(key.event.display, XA_PRIMARY));
        if (x11::isText(selected) && !x11::isEditableText(selected) && x11::shellOf(selected) == key.focusShell)
            return selected;
    }
    return x11::isText(key.focusWidget) ? key.focusWidget.get() : TheCurrentFocusWidgetIsAText(key.event.window);
}

Verdict useClipboard(Key& key)
{
    if (!key.withControl() || !key.is(XK_x, XK_c, XK_v))
        return Verdict::Continue;
    const Widget text = clipboardTarget(key);
    if (!text)
        return Verdict::Continue;
    if (motifEdits(text))
        return Verdict::Dispatch;

    if (key.is(XK_c))
        XmTextCopy(text, key.event.time);
    else if (key.is(XK_x) && x11::isEditableText(text))
        XmTextCut(text, key.event.time);
    else if (key.is(XK_v) && x11::isEditableText(text))
        XmIsText(text) ? XmTextPaste(text) : XmTextFieldPaste(text);
    return Verdict::Swallow;
}

Verdict dropHelpInContextualMenu(Key& key)
{
    return key.is(XK_F1) && currentCtx ? Verdict::Swallow : Verdict::Continue;
}

/// Motif's own actions would move one column of the list and leave the others behind.
Verdict dropListNavigation(Key& key)
{
    const l_VYRDialog* list = key.movesThroughLines() ? multiListBehind(key.focusWidget) : nullptr;
    if (!list)
        return Verdict::Continue;
    return list->hasNavigationActions() ? Verdict::Dispatch : Verdict::Swallow;
}

Verdict browseHistory(Key& key)
{
    l_VYRDialog* editor = key.is(XK_Up, XK_Down) ? editorBehind(key.focusWidget) : nullptr;
    if (!editor || !key.withoutModifiers())
        return Verdict::Continue;
    if (key.is(XK_Up))
        editor->StackUpAction();
    else
        editor->StackDownAction();
    return Verdict::Dispatch;
}

Verdict swapReturn(Key& key)
{
    const l_VYRDialog* editor = key.is(XK_Return, XK_KP_Enter) ? editorBehind(key.focusWidget) : nullptr;
    if (!editor || !editor->swapsReturn())
        return Verdict::Continue;
    if (key.event.state & ShiftMask)
        key.event.state = 0;
    else if (key.withoutModifiers())
        key.event.state = ControlMask;
    return Verdict::Continue;
}

Verdict passInactiveDelete(Key& key)
{
    return key.is(XK_Delete) && !l_VYRDlgDocument::IsDelAccelActive() ? Verdict::Dispatch : Verdict::Continue;
}

/// The widget that draws the active MDI child of the document above a dialog; null when a link is missing.
Widget activeViewerOf(const l_VYRDialog& dialog)
{
    const auto* document = dynamic_cast<l_VYRDlgDocument*>(dialog.GetDocumentWindow());
    const auto* child = static_cast<l_VYRDlgDialog*>(document ? letterOf(document->MDIGetActive()) : nullptr);
    const l_VYRDialog* holder = child ? child->GetViewerAuxiliaryWindow() : nullptr;
    const auto contents = x11::childrenOf(holder ? holder->GetBaseWidget(0) : nullptr);
    return contents.empty() ? nullptr : contents.front();
}

Verdict navigateViewer(Key& key)
{
    const bool navigates = key.movesThroughLines() || key.is(XK_Left, XK_Right, XK_Delete);
    const l_VYRDialog* editor = navigates ? editorBehind(key.focusWidget) : nullptr;
    l_VYRDialog* dialog = editor && editor->navigatesViewer() ? editor->GetWindowFather() : nullptr;
    if (!dialog || !dialog->IsAKindOf(Kind::Dialog))
        return Verdict::Continue;

    const l_VYRDialog::KeepAlive keep(*dialog);
    dialog->Advise(sharedNotification<VYRDlgDiaOKNotification>());
    if (const Widget viewer = activeViewerOf(*dialog); x11::isLive(viewer))
        key.redirectTo(viewer);
    return Verdict::Continue;
}

Widget lastThief()
{
    return l_VYRDlgDocument::sFocusTheftActive ? _focusThieves.last() : nullptr;
}

Verdict tabThroughEditors(Key& key)
{
    if (swallowsTab(key))
        return Verdict::Swallow;
    const std::vector<Widget> editList = theApplication()->BuildEditList();
    if (editList.empty())
        return Verdict::Continue;

    if (std::ranges::count(editList, key.focusWidget.get()))
        currentEditWidget = key.focusWidget;
    else if (!currentEditWidget)
        currentEditWidget = editorBehind(lastThief()) ? lastThief() : editList.front();

    const bool backwards = key.is(XK_ISO_Left_Tab) || (key.event.state & ShiftMask);
    const auto index = std::ranges::find(editList, currentEditWidget.get()) - editList.begin() + (backwards ? -1 : 1);
    currentEditWidget = index < 0                       ? editList.back()
                        : index >= std::ssize(editList) ? editList.front()
                                                        : editList[index];

    // Both moves send focus events outside any dispatch.
    const DestructionHold hold;
    // A shell that is left behind keeps its focus widget, for Motif would not give that the keys a second time.
    if (currentEditWidget != key.focusWidget && x11::shellOf(currentEditWidget) == key.focusShell)
        XtSetKeyboardFocus(key.focusShell, None);
    SetFocus(key.event.display, currentEditWidget);
    return Verdict::Swallow;
}

void escape(const Key& key)
{
    if (x11::isLive(l_VYRDlgPreviousFocusOwner)) {
        SetFocus(key.event.display, std::exchange(l_VYRDlgPreviousFocusOwner, nullptr));
        return;
    }
    auto* window = dynamic_cast<l_VYRDlgWindow*>(l_VYRDialog::fromWidget(mainWindowAround(key.focusWidget)));
    if (window && window->Advise(sharedNotification<VYRDlgEscapeNotification>()) && window->GetStatusBar())
        window->GetStatusBar()->PowerInputEscapeAction();
}

void stealFocus(Key& key)
{
    const Widget thief = lastThief();
    if (!thief || key.is(XK_space) || XmIsText(key.focusWidget) ||
        !isStealableKeystroke(key.keysym, key.event.state, editorBehind(thief)))
        return;
    l_VYRDlgPreviousFocusOwner = key.focusWidget;
    currentEditWidget = thief;
    key.redirectTo(thief);
}

Verdict steerFocusInMDI(Key& key)
{
    if (!l_VYRDlgDocument::ModeMDI || !key.focusWidget || Application::WidgetInPopup(key.focusWidget))
        return Verdict::Continue;
    if (key.isTab())
        return tabThroughEditors(key);
    if (key.is(XK_Escape, osfXK_Cancel))
        escape(key);
    else
        stealFocus(key);
    return Verdict::Continue;
}

/// The selection, or else the character after the insertion point.
void deleteInText(Widget text)
{
    XmTextPosition left = 0, right = 0;
    if (!XmTextGetSelectionPosition(text, &left, &right) || left >= right) {
        left = XmTextGetInsertionPosition(text);
        right = std::min(left + 1, XmTextGetLastPosition(text));
    }
    char nothing[] = "";
    XmTextReplace(text, left, right, nothing);
    XmTextSetInsertionPosition(text, left);
}

bool isDroppedAsBusy(const Key& key)
{
    const bool busy = key.redirected ? key.arrivedWhileBusy : key.cameWhileBusy();
    return busy && !theApplication()->GetAPIObject()->IsCapture();
}

Verdict runAcceleratorInPopup(const Key& key, Widget widget)
{
    if (key.is(XK_Delete)) {
        const Widget text = TheCurrentFocusWidgetIsAText(None);
        if (motifEdits(text))
            return Verdict::Dispatch;
        if (text)
            deleteInText(text);
        if (text || multiListBehind(widget))
            return Verdict::Swallow;
    }
    if (key.withControl() && key.is(XK_z, XK_s) && editorBehind(widget))
        return Verdict::Swallow;
    // What is typed into a dialog while the application is busy is kept, but starts no command.
    if (!isModalDialog(containerOf(widget)) && !isDroppedAsBusy(key))
        l_VYRDlgAccelerator::ActivateAccelerator(key.modifiers, key.keysym);
    return Verdict::Continue;
}

Verdict runAccelerator(Key& key)
{
    if (key.event.keycode == lastKeyCode && key.time() - lastKeyTime <= repeatThreshold)
        return Verdict::Continue;
    const Widget widget = key.eventWidget();
    if (Application::WidgetInPopup(widget) && !key.is(XK_F1))
        return runAcceleratorInPopup(key, widget);
    if (isDroppedAsBusy(key))
        return Verdict::Swallow;
    if (!Application::AModalDialogIsOpen(widget))
        l_VYRDlgAccelerator::ActivateAccelerator(key.modifiers, key.keysym);
    return Verdict::Continue;
}

Verdict rememberKey(Key& key)
{
    lastKeyCode = key.event.keycode;
    lastKeyTime = key.time();
    // On that server a text would take a control character for input.
    const bool dropsControlKeys =
        Application::m_Server == Application::SiliconServer && !Application::IsJapanese && !Application::IsChinese;
    return dropsControlKeys && key.withControl() && TheCurrentFocusWidgetIsAText(None) ? Verdict::Swallow
                                                                                       : Verdict::Continue;
}

Verdict filterPress(Key key)
{
    key.focusShell = x11::inputFocus(key.event.display);
    if (!key.focusShell)
        return Verdict::Dispatch;
    key.focusWidget = x11::focusWidget(key.focusShell);

    for (const auto rule :
         {startDialogChecker, selectAll, useClipboard, dropHelpInContextualMenu, dropListNavigation, browseHistory,
          swapReturn, passInactiveDelete, navigateViewer, steerFocusInMDI, runAccelerator, rememberKey}) {
        if (const Verdict verdict = rule(key); verdict != Verdict::Continue)
            return verdict;
    }
    return Verdict::Dispatch;
}

} // namespace

Verdict filterKey(XEvent& event)
{
    if (event.type == KeyPress)
        return filterPress({event.xkey});
    if (event.type != KeyRelease)
        return Verdict::Continue;
    const Key key{event.xkey};
    return key.isTab() && swallowsTab(key) ? Verdict::Swallow : Verdict::Dispatch;
}

Widget TheCurrentFocusWidgetIsAText(Window window)
{
    const Widget shell = x11::inputFocus(VYRDialogDisplay);
    if (!shell)
        return nullptr;
    if (const Widget focused = x11::focusWidget(shell); x11::isEditableText(focused))
        return focused;
    const Widget addressed = window != None ? XtWindowToWidget(VYRDialogDisplay, window) : nullptr;
    return x11::isText(addressed) ? addressed : nullptr;
}

bool isStealableKeystroke(KeySym keysym, unsigned int state, const l_VYRDialog* thief)
{
    constexpr KeySym lastCharacter = 0xFE00;
    const bool prints =
        (keysym >= XK_space && keysym <= lastCharacter) || (keysym >= XK_KP_Multiply && keysym <= XK_KP_Equal);
    if (prints && !(state & (ControlMask | Mod1Mask)))
        return true;
    return thief && thief->IsKeystrokeToSteal(static_cast<unsigned int>(keysym), state);
}
