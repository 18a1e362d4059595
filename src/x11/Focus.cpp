#include "x11/Focus.h"

#include "x11/WidgetRef.h"
#include "x11/Widgets.h"

#include <X11/IntrinsicP.h>
#include <X11/Shell.h>
#include <X11/StringDefs.h>
#include <X11/XKBlib.h>
#include <X11/keysym.h>
#include <Xm/Text.h>
#include <Xm/TextF.h>

#include <algorithm>
#include <span>
#include <unordered_set>
#include <utility>

namespace x11 {
namespace {

std::vector<XtCallbackRec> destroyCallbacksOf(Widget widget)
{
    XtCallbackList list = nullptr;
    Arg argument;
    XtSetArg(argument, XtNdestroyCallback, &list);
    XtGetValues(widget, &argument, 1);
    std::vector<XtCallbackRec> entries;
    for (; list && list->callback; ++list)
        entries.push_back(*list);
    return entries;
}

/// Xt's own callback, which no header names: it is found once, on a pop-up that sends its keys to its child.
XtCallbackProc focusSenderCallback(Widget any)
{
    static const XtCallbackProc callback = [any] {
        Widget root = any;
        while (XtParent(root))
            root = XtParent(root);
        const Widget shell = XtCreatePopupShell("focusProbe", overrideShellWidgetClass, root, nullptr, 0);
        const Widget child = XtCreateWidget("focusProbe", widgetClass, shell, nullptr, 0);
        XtSetKeyboardFocus(shell, child);
        XtCallbackProc found = nullptr;
        for (const XtCallbackRec& entry : destroyCallbacksOf(child))
            if (entry.closure == shell)
                found = entry.callback;
        XtSetKeyboardFocus(shell, nullptr);
        XtDestroyWidget(shell);
        return found;
    }();
    return callback;
}

/// The widget, its descendants and their pop-ups.
void collectTree(Widget widget, std::vector<Widget>& tree)
{
    tree.push_back(widget);
    for (const Widget child : childrenOf(widget))
        collectTree(child, tree);
    if (XtIsWidget(widget))
        for (const Widget popup : std::span(widget->core.popup_list, widget->core.num_popups))
            collectTree(popup, tree);
}

/// Whether `widget` is `root` or lies below it, found from `root` down, so that a freed `widget` is never read.
bool isAmong(Widget widget, Widget root)
{
    return widget == root ||
           std::ranges::any_of(childrenOf(root), [widget](Widget child) { return isAmong(widget, child); });
}

} // namespace

Widget inputFocus(Display* display)
{
    Window window = None;
    int revertTo = 0;
    XGetInputFocus(display, &window, &revertTo);
    return window == None || window == PointerRoot ? nullptr : XtWindowToWidget(display, window);
}

Widget focusWidget(Widget widget)
{
    if (!isLive(widget))
        return nullptr;
    const Widget shell = shellOf(widget);
    const Widget named = XmGetFocusWidget(widget);
    if (!named)
        return nullptr;
    // A large window has thousands of widgets, and each key asks more than once. A widget with a reference is known to
    // be unfreed, so its own parents tell where it lies. Any other is looked for among the window's widgets first, and
    // gets a reference once found, so that the next key finds it at once.
    if (!isReferenced(named)) {
        if (!isAmong(named, shell))
            return nullptr;
        WidgetRef{named};
    }
    return isLive(named) && shellOf(named) == shell ? named : nullptr;
}

void resumeKeyboardFocus(Widget shell)
{
    if (!isLive(shell))
        return;
    if (const Widget focus = focusWidget(shell); focus && shellOf(focus) == shell)
        XtSetKeyboardFocus(shell, focus);
}

std::vector<WidgetRef> forgetFocusSenders(Widget leaving, bool moving)
{
    const XtCallbackProc sender = focusSenderCallback(leaving);
    std::vector<Widget> tree;
    collectTree(leaving, tree);
    const std::unordered_set<Widget> inside(tree.begin(), tree.end());
    std::vector<WidgetRef> ancestors;
    std::vector<std::pair<WidgetRef, XtPointer>> strays;
    for (const Widget each : tree)
        for (const XtCallbackRec& entry : sender ? destroyCallbacksOf(each) : std::vector<XtCallbackRec>{}) {
            const auto from = static_cast<Widget>(entry.closure);
            if (entry.callback != sender || inside.contains(from))
                continue;
            if (!liesIn(leaving, from))
                strays.emplace_back(each, entry.closure);
            else if (moving)
                ancestors.emplace_back(from);
        }

    // A sender that is still somewhere in the program hears of the end as Xt means it to. Only the name of one that is
    // gone is dropped, for Xt would hand the keys back to it. The search is long, but such names are few.
    std::vector<Widget> everything;
    if (!strays.empty()) {
        Widget root = leaving;
        while (XtParent(root))
            root = XtParent(root);
        collectTree(root, everything);
    }
    const std::unordered_set<Widget> living(everything.begin(), everything.end());
    for (const auto& [each, from] : strays)
        if (isLive(each) && !living.contains(static_cast<Widget>(from)))
            XtRemoveCallback(each, XtNdestroyCallback, sender, from);

    // Each loss of the keys runs callbacks, which may destroy any of these.
    std::vector<WidgetRef> shells;
    for (const WidgetRef& ancestor : ancestors) {
        if (!isLive(ancestor))
            continue;
        XtSetKeyboardFocus(ancestor, nullptr);
        if (XtIsShell(ancestor.get()))
            shells.push_back(ancestor);
    }
    return shells;
}

KeySym translateKey(Display* display, KeyCode keycode, Modifiers modifiers)
{
    // Makes Xt load its copy of the keyboard mapping, if it has not yet.
    KeyCode firstKeycode = 0;
    int keysymsPerKey = 0;
    XtGetKeysymTable(display, &firstKeycode, &keysymsPerKey);

    Modifiers examined = 0;
    KeySym keysym = NoSymbol;
    XtTranslateKey(display, keycode, modifiers, &examined, &keysym);
    return keysym;
}

unsigned int numLockMask(Display* display)
{
    return XkbKeysymToModifiers(display, XK_Num_Lock);
}

bool isText(Widget widget)
{
    return isLive(widget) && (XmIsText(widget) || XmIsTextField(widget));
}

bool isEditableText(Widget widget)
{
    return isText(widget) && XmTextGetEditable(widget);
}

} // namespace x11
