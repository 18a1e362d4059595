/*
 * Provides free functions for dialogs: a beep, text measuring and wrapping, the work area and the
 * look level. VYRDlgSplitMessage measures each growing line through widthOf and VYRDlgSizeOfText,
 * in the editor font. The beep and the measuring depend on the global display and do nothing
 * without it.
 */
#include "VYRDlgServices.h"

#include "VYRRecord.h"
#include "VYRServices.h"
#include "application/l_VYRInteractiveApplication.h"
#include "core/GlobalXResources.h"
#include "x11/String.h"

int VYRDlgWorkAreaWidth;
int VYRDlgWorkAreaHeight;

namespace {

int widthOf(const VYRUnicodeString& text)
{
    // VYRDlgSizeOfText leaves its outputs untouched when it cannot measure. The width is then 0
    // and no text wraps.
    int height = 0;
    int width = 0;
    VYRDlgSizeOfText(text, &height, &width);
    return width;
}

// True for the first half of a UTF-16 pair: U+1F600 is D83D DE00, and D83D gives true.
bool beginsSurrogatePair(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

} // namespace

VYRDlgResult VYRDlgBeep(VYRDlgBeepType, const VYRDialog*)
{
    // Every dialog object lives on the application's display.
    return VYRDialogDisplay && XBell(VYRDialogDisplay, 0) ? VYRDlgSuccess : VYRDlgFailure;
}

void VYRDlgSizeOfText(const VYRUnicodeString& text, int* height, int* width)
{
    if (!height || !width || text.IsNull() || !VYRDialogDisplay || !GlobalXResources.editorFont)
        return;
    Dimension measuredWidth = 0;
    Dimension measuredHeight = 0;
    XmStringExtent(GlobalXResources.editorFont, x11::String(text), &measuredWidth, &measuredHeight);
    *height = measuredHeight;
    *width = measuredWidth;
}

// With characters 10 pixels wide and maxWidth 30, "abcd" becomes "abc\nd": c brings the line to
// 30, which marks it full, and d starts the next one.
void VYRDlgSplitMessage(const VYRUnicodeString& text, VYRUnicodeString& out, int maxWidth)
{
    if (maxWidth < 1) {
        out = text;
        return;
    }
    // Measured line by line even when it seems to fit: the width of a long text overflows Motif's 16 bits.
    std::u16string wrapped;
    std::u16string line;
    bool isFull = false;
    bool fits = true;
    for (const char16_t unit : text.u16str()) {
        // The break waits for a following unit, so a line that fills up at the very end gets none.
        if (isFull)
            wrapped += u'\n';
        if (isFull || unit == u'\n')
            line.clear();
        if (unit != u'\n')
            line += unit;
        wrapped += unit;
        // A line is full only once it reaches maxWidth, so its last character may stick out. A
        // first surrogate never ends a line, which keeps pairs whole.
        isFull = unit != u'\n' && !beginsSurrogatePair(unit) && widthOf(line) >= maxWidth;
        fits = fits && !isFull;
    }
    // Only a text in which some line filled up loses a final newline, and only one.
    if (!fits && wrapped.ends_with(u'\n'))
        wrapped.pop_back();
    out = wrapped;
}

void VYRDlgGetWorkAreaDimensions(int& height, int& width)
{
    height = VYRDlgWorkAreaHeight;
    width = VYRDlgWorkAreaWidth;
}

int Y4LookLevel()
{
    if (theApplication() && theApplication()->GetAPIObject()->GetUIClass() > 1)
        return 1;
    const VYRRecord* record = VYRRecord::GetMain();
    if (!record->IsReplay())
        return 2;
    int recorded = 0;
    record->GetSoftwareRecordLevel("Y4LookLevel", &recorded);
    // Outside a replay the level was settled above; here 2 needs a recorded level above 1 or the
    // environment variable.
    return recorded > 1 || VYRGetEnv("Y4LOOKLEVEL2") ? 2 : 1;
}

int IsWindows2000()
{
    return 0;
}
