/*
 * Puts a text on one of the bar's labels, or does nothing without a live widget.
 */
#include "windows/PowerInputBar.h"

#include "x11/Resources.h"
#include "x11/String.h"
#include "x11/WidgetRef.h"

void PowerInputBar::showInLabel(int which, const VYRUnicodeString& text)
{
    if (const Widget label = GetBaseWidget(which); x11::isLive(label))
        x11::set(label, XmNlabelString, x11::String(text));
}
