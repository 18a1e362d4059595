#include "x11/Focus.h"

#include "x11/WidgetRef.h"
#include "x11/Widgets.h"

#include <X11/XKBlib.h>
#include <X11/keysym.h>
#include <Xm/Text.h>
#include <Xm/TextF.h>

namespace x11 {

Widget inputFocus(Display* display)
{
    Window window = None;
    int revertTo = 0;
    XGetInputFocus(display, &window, &revertTo);
    return window == None || window == PointerRoot ? nullptr : XtWindowToWidget(display, window);
}

void resumeKeyboardFocus(Widget shell)
{
    if (!isLive(shell))
        return;
    const Widget focus = XmGetFocusWidget(shell);
    if (isLive(focus) && shellOf(focus) == shell)
        XtSetKeyboardFocus(shell, focus);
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
