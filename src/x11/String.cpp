/*
 * Turns Motif compound strings into plain text by walking their components one by one up to the
 * end marker. Components other than text, separators and tabs add nothing.
 */
#include "x11/String.h"

#include "x11/Memory.h"
#include "x11/Resources.h"

namespace x11 {

std::string textOf(XmString string)
{
    std::string text;
    XmStringContext context = nullptr;
    if (!string || !XmStringInitContext(&context, string))
        return text;

    for (bool more = true; more;) {
        unsigned length = 0;
        XtPointer value = nullptr;
        const XmStringComponentType type = XmStringGetNextTriple(context, &length, &value);
        // Each value is a copy that the caller must free, whatever its type.
        const XtMemory<char> bytes(static_cast<char*>(value));
        if (bytes && (type == XmSTRING_COMPONENT_TEXT || type == XmSTRING_COMPONENT_LOCALE_TEXT))
            text.append(bytes.get(), length);
        else if (type == XmSTRING_COMPONENT_SEPARATOR)
            text += '\n';
        else if (type == XmSTRING_COMPONENT_TAB)
            text += '\t';
        more = type != XmSTRING_COMPONENT_END;
    }
    XmStringFreeContext(context);
    return text;
}

std::string textOf(Widget widget, const char* resource)
{
    // The adopted temporary lives until the text has been read, then frees Motif's copy.
    return textOf(String::adopt(get<XmString>(widget, resource)));
}

} // namespace x11
