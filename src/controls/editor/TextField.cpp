/*
 * Reads, writes and measures Motif text fields, and converts between two ways of counting their
 * text. Motif counts whole characters, while a VYRUnicodeString is indexed in UTF-16 units, so a
 * position from a callback goes through offsetOfCharacter before a string is cut. Two values are
 * shared by all fields: columnWidth, and powerInputWrites, which keeps tellPowerInput from sending
 * a text back while setFromPowerInput is writing it.
 */
#include "controls/editor/TextField.h"

#include "core/Envelope.h"
#include "core/ScopedValue.h"
#include "windows/PowerInputBar.h"
#include "windows/l_VYRDlgWindow.h"
#include "x11/Memory.h"
#include "x11/Resources.h"

#include <Xm/Text.h>

#include <unordered_map>

namespace textField {
namespace {

bool powerInputWrites = false;

bool isPairAt(std::u16string_view text, std::size_t offset)
{
    // Characters beyond U+FFFF take two units: U+1F600 is 0xD83D 0xDE00, which the mask turns into
    // 0xD800 and 0xDC00.
    constexpr char16_t halfMask = 0xFC00, firstHalf = 0xD800, secondHalf = 0xDC00;
    return offset + 1 < text.size() && (text[offset] & halfMask) == firstHalf &&
           (text[offset + 1] & halfMask) == secondHalf;
}

} // namespace

VYRUnicodeString contentOf(Widget field)
{
    // XmTextGetString allocates its answer, which XtMemory frees after the copy.
    return field ? x11::XtMemory<char>(XmTextGetString(field)).get() : "";
}

void setContent(Widget field, const VYRUnicodeString& text)
{
    // A copy, for the callbacks that run meanwhile may change the original.
    if (std::string bytes = text.str(); field)
        XmTextSetString(field, bytes.data());
}

XmTextPosition characterCount(std::u16string_view text)
{
    XmTextPosition count = 0;
    // The first half of a pair is not counted, the second is: "a" and one pair are 3 units but 2
    // characters.
    for (std::size_t offset = 0; offset < text.size(); ++offset)
        count += !isPairAt(text, offset);
    return count;
}

int offsetOfCharacter(const VYRUnicodeString& text, XmTextPosition position)
{
    // In "a", a pair and "b", position 2 gives offset 3. A position past the end gives the length.
    int offset = 0;
    for (; position > 0 && offset < text.GetLengthInChar(); --position)
        offset += isPairAt(text.u16str(), offset) ? 2 : 1;
    return offset;
}

VYRUnicodeString insertedBy(const XmTextVerifyCallbackStruct& change)
{
    // Motif's text need not end in a zero, so its length is used. A pure deletion inserts nothing
    // and gives an empty text.
    return change.text && change.text->ptr ? std::string(change.text->ptr, change.text->length) : "";
}

VYRUnicodeString replaced(VYRUnicodeString text, XmTextPosition start, XmTextPosition end,
                          const VYRUnicodeString& inserted)
{
    const int first = offsetOfCharacter(text, std::min(start, end));
    text.ReplaceSubString(first, offsetOfCharacter(text, std::max(start, end)) - first, inserted);
    return text;
}

// Motif's column fits the widest glyph of the whole font, which in a Unicode font is about twice a "W". It is measured
// on the first field, and 0 until then.
namespace {

int columnWidth = 0;

short columnsFor(int characters)
{
    constexpr int widest = 32000;
    // columnWidth must be at least 1 here, which setColumns ensures and knownColumns checks. The
    // division rounds up: 10 characters of 8 pixels in columns of 14 need 6 columns, not 5.
    const long cell = std::clamp(l_VYRDialog::m_dwEditorCharacterWidth, 1, columnWidth);
    return static_cast<short>((std::min<long>(characters * cell, widest) + columnWidth - 1) / columnWidth);
}

} // namespace

void setColumns(Widget field, int characters)
{
    if (columnWidth == 0) {
        const auto size = [field](const char* resource) { return x11::get<Dimension>(field, resource); };
        const int edge = size(XmNmarginWidth) + size(XmNshadowThickness) + size(XmNhighlightThickness);
        // The field's current width without both edges, divided by its current columns.
        columnWidth = std::max((size(XmNwidth) - 2 * edge) / x11::get<short>(field, XmNcolumns), 1);
    }
    x11::set(field, XmNcolumns, columnsFor(characters));
}

std::optional<short> knownColumns(int characters)
{
    return columnWidth == 0 ? std::nullopt : std::optional(columnsFor(characters));
}

void overrideTranslations(Widget field, const char* table)
{
    // Xt never frees a parsed table, so each is parsed once. The tables are literals.
    static auto& parsed = *new std::unordered_map<const char*, XtTranslations>;
    XtTranslations& translations = parsed[table];
    if (!translations)
        translations = XtParseTranslationTable(table);
    XtOverrideTranslations(field, translations);
}

void bindEditingKeys(Widget field)
{
    overrideTranslations(field, ":~Shift~Ctrl~Meta~Alt<Key>osfInsert: toggle-overstrike()\n"
                                ":~Shift~Ctrl~Meta~Alt<Key>osfActivate: process-return()");
}

void select(Widget field, XmTextPosition start, XmTextPosition end)
{
    XmTextSetSelection(field, start, end, XtLastTimestampProcessed(XtDisplay(field)));
}

void selectToEndOfLine(Widget field)
{
    // The action takes the selection with the time of a key event.
    XEvent key{};
    key.xkey.type = KeyPress;
    key.xkey.display = XtDisplay(field);
    key.xkey.time = XtLastTimestampProcessed(XtDisplay(field));
    String extend = "extend";
    XtCallActionProc(field, "end-of-line", &key, &extend, 1);
}

void activate(Widget field)
{
    // No real event lies behind this call, so callbacks get a zeroed one instead of a null
    // pointer.
    XEvent event{};
    XmAnyCallbackStruct call{XmCR_ACTIVATE, &event};
    if (field)
        XtCallCallbacks(field, XmNactivateCallback, &call);
}

const VYRUnicodeString& inputTextOf(Widget field)
{
    // The answer refers to one shared text, which the next call overwrites.
    return Static ? Static->inputText = contentOf(field) : letterlessAnswer<VYRUnicodeString&>();
}

void tellPowerInput(l_VYRDialog& control, const VYRUnicodeString& text)
{
    const auto* document = static_cast<l_VYRDlgWindow*>(control.GetDocumentWindow());
    if (!powerInputWrites && document && document->GetStatusBar())
        document->GetStatusBar()->ModifyPowerInputField(&control, text);
}

void setFromPowerInput(Widget field, const VYRUnicodeString& text)
{
    // The field's callbacks run inside setContent, so the flag has to cover just that call.
    const ScopedValue guard(powerInputWrites, true);
    setContent(field, text);
}

bool isPowerInputWriting()
{
    return powerInputWrites;
}

} // namespace textField
