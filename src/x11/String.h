#pragma once

#include <Xm/Xm.h>

#include <string>
#include <utility>

namespace x11 {

/// Owns a Motif compound string. Texts are in the locale's multibyte form; a newline starts a new line.
class String {
public:
    String() = default;
    explicit String(const char* text) : handle(XmStringCreateLocalized(text ? text : "")) {}
    explicit String(const std::string& text) : String(text.c_str()) {}

    template <class Text>
    requires requires(const Text& text) { text.ConvertToChar(); }
    explicit String(const Text& text) : String(text.ConvertToChar()) {}

    String(String&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    String& operator=(String other) noexcept
    {
        std::swap(handle, other.handle);
        return *this;
    }
    ~String() { XmStringFree(handle); }

    /// Takes over a string that Motif has handed out as a copy, such as the value of XmNlabelString.
    static String adopt(XmString owned)
    {
        String result;
        result.handle = owned;
        return result;
    }

    XmString get() const { return handle; }
    operator XmString() const { return handle; }

private:
    XmString handle = nullptr;
};

/// The text of a compound string, lines joined by newlines; empty for null.
std::string textOf(XmString string);

/// The text of a resource that Motif hands out as a copy (XmNlabelString, XmNmessageString, ...).
std::string textOf(Widget widget, const char* resource);

} // namespace x11
