#include "application/DefaultResources.h"

#include "VYRServices.h"
#include "application/Actions.h"
#include "core/GlobalXResources.h"
#include "x11/Memory.h"
#include "x11/Resources.h"

#include <Xm/Text.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

/// What separates the words of a line, as Motif's text counts it.
bool isBlank(wchar_t character)
{
    return character == L' ' || (character >= L'\t' && character <= L'\r' && character != L'\n');
}

/// The paragraphs after the first start at their first character that is neither blank nor a line end, after a break: a
/// line end, blanks, another line end.
std::vector<XmTextPosition> paragraphStarts(std::wstring_view text)
{
    std::vector<XmTextPosition> starts;
    bool inBlankLine = false, afterBreak = false;
    for (std::size_t at = 0; at < text.size(); ++at)
        if (text[at] == L'\n') {
            afterBreak = afterBreak || inBlankLine;
            inBlankLine = true;
        } else if (!isBlank(text[at])) {
            if (afterBreak)
                starts.push_back(static_cast<XmTextPosition>(at));
            inBlankLine = afterBreak = false;
        }
    return starts;
}

/// Ctrl+Down and Ctrl+Up in a multi-line text: to the start of the next paragraph and of this one (or the one before,
/// from its start), or to the end and the start of the text where there is none; with "extend" the selection grows
/// from its other end. Motif's own steps go to the same places, but read through a null pointer when they meet a last
/// or first line of blanks, depending on where the text's buffer has its gap, so they are not called.
template <bool forward>
void stepByParagraph(Widget field, XEvent* event, String* parameters, Cardinal* count)
{
    if (!XmIsText(field) || x11::get<int>(field, XmNeditMode) != XmMULTI_LINE_EDIT)
        return;
    const x11::XtMemory<wchar_t> content(XmTextGetStringWcs(field));
    const std::wstring_view text = content ? content.get() : L"";
    const XmTextPosition cursor = XmTextGetInsertionPosition(field);
    const std::vector<XmTextPosition> starts = paragraphStarts(text);
    XmTextPosition target = 0;
    if (forward) {
        const auto next = std::upper_bound(starts.begin(), starts.end(), cursor);
        target = next == starts.end() ? static_cast<XmTextPosition>(text.size()) : *next;
    } else if (const auto next = std::lower_bound(starts.begin(), starts.end(), cursor); next != starts.begin()) {
        target = *std::prev(next);
    }

    const Time time = event && (event->type == KeyPress || event->type == KeyRelease)
                          ? event->xkey.time
                          : XtLastTimestampProcessed(XtDisplay(field));
    XmTextPosition left = 0, right = 0;
    if (*count > 0 && std::string_view(parameters[0]) == "extend") {
        const bool selected = XmTextGetSelectionPosition(field, &left, &right) && left != right;
        const XmTextPosition anchor = !selected ? cursor : cursor == left ? right : left;
        XmTextSetSelection(field, std::min(anchor, target), std::max(anchor, target), time);
    } else {
        XmTextClearSelection(field, time);
    }
    XmTextSetInsertionPosition(field, target);
    XmTextShowPosition(field, target);
}

const ActionBinding paragraphActions[] = {{Action::NextParagraph, stepByParagraph<true>},
                                          {Action::PreviousParagraph, stepByParagraph<false>}};

} // namespace

void defaultResources::addFont(Widget shell, bool smooth)
{
    const char* file = smooth ? "resources/SmoothText.ad" : "resources/BitmapText.ad";
    XrmDatabase database = XtScreenDatabase(XtScreen(shell));
    XrmCombineFileDatabase(VYRMakePath(VYRDataDirectory(), file), &database, False);
}

void defaultResources::addTextKeys(Widget shell)
{
    std::string table = "#override Ctrl<Key>x: cut-clipboard()\n"
                        "Ctrl<Key>c: copy-clipboard()\n"
                        "Ctrl<Key>v: paste-clipboard()\n";
    for (const char letter : std::string_view("abdefghijklmnopqrstuwyz"))
        table += std::string("Ctrl<Key>") + letter + ":\n";

    XrmDatabase defaults = nullptr;
    XrmPutStringResource(&defaults, "*XmTextField.baseTranslations", table.c_str());
    table += ":s c <Key>osfDown: VYRDlgNextParagraph(extend)\n"
             ":c <Key>osfDown: VYRDlgNextParagraph()\n"
             ":s c <Key>osfUp: VYRDlgPreviousParagraph(extend)\n"
             ":c <Key>osfUp: VYRDlgPreviousParagraph()\n";
    XrmPutStringResource(&defaults, "*XmText.baseTranslations", table.c_str());
    XrmDatabase database = XtScreenDatabase(XtScreen(shell));
    XrmCombineDatabase(defaults, &database, False);
}

void defaultResources::limitWaitForWindowManager(Widget shell)
{
    XrmDatabase defaults = nullptr;
    XrmPutStringResource(&defaults, "*wmTimeout", "500");
    XrmDatabase database = XtScreenDatabase(XtScreen(shell));
    XrmCombineDatabase(defaults, &database, False);
}

void defaultResources::spreadLook(Widget shell, Colormap colormap)
{
    const XResourceTable& look = GlobalXResources;
    const std::pair<const char*, Pixel> colors[] = {
        {"*background", look.documentBackground},           {"*foreground", look.documentForeground},
        {"*XmText.background", look.editorBackground},      {"*XmText.foreground", look.editorForeground},
        {"*XmTextField.background", look.editorBackground}, {"*XmTextField.foreground", look.editorForeground},
        {"*XmList.background", look.editorBackground},      {"*XmList.foreground", look.editorForeground},
    };
    XrmDatabase defaults = nullptr;
    // Motif's own choice for the focus ring is white on a middle grey.
    XrmPutStringResource(&defaults, "*highlightColor", "#265494");
    // A blinking text cursor would wake an idle program twice a second.
    XrmPutStringResource(&defaults, "*blinkRate", "0");
    for (const auto& [resource, pixel] : colors) {
        XColor color{};
        color.pixel = pixel;
        XQueryColor(XtDisplay(shell), colormap, &color);
        char value[sizeof "rgb:0000/0000/0000"];
        std::snprintf(value, sizeof value, "rgb:%04x/%04x/%04x", color.red, color.green, color.blue);
        XrmPutStringResource(&defaults, resource, value);
    }
    XrmDatabase database = XtScreenDatabase(XtScreen(shell));
    XrmCombineDatabase(defaults, &database, False);

    x11::set(shell, XmNbackground, look.documentBackground, XmNlabelRenderTable, look.documentFont,
             XmNbuttonRenderTable, look.documentFont, XmNtextRenderTable, look.editorFont);
}
