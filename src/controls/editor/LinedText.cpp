/*
 * Keeps a text together with the offsets where its lines start, and after an insertion or removal
 * rescans from the line concerned. Whatever changes the text must also call indexAfter, or the
 * offsets no longer fit.
 */
#include "controls/editor/LinedText.h"

void LinedText::assign(VYRUnicodeString newText)
{
    text = std::move(newText);
    indexAfter(0);
}

void LinedText::indexAfter(int number)
{
    // This line's own start is still right; later ones are found again. For "ab\ncd" starts
    // becomes {0, 3}.
    starts.resize(number + 1);
    for (int offset = starts.back(); offset < text.GetLengthInChar(); ++offset)
        if (text.u16str()[offset] == u'\n')
            starts.push_back(offset + 1);
}

int LinedText::lineCount() const
{
    // "ab\n" has starts {0, 3} and length 3, hence one line; an empty text has none.
    return static_cast<int>(starts.size()) - (starts.back() == text.GetLengthInChar());
}

VYRUnicodeString LinedText::line(int number) const
{
    if (!has(number))
        return {};
    const int end = has(number + 1) ? starts[number + 1] - 1 : text.GetLengthInChar();
    return text.SubString(starts[number], end - starts[number]);
}

void LinedText::insertLine(int number, const VYRUnicodeString& content)
{
    if (text.IsNull()) {
        assign(content);
    } else if (has(number)) {
        text.Insert(starts[number], content + "\n");
        indexAfter(number);
    } else {
        text += "\n" + content;
        indexAfter(static_cast<int>(starts.size()) - 1);
    }
}

void LinedText::removeLine(int number)
{
    if (!has(number))
        return;
    if (has(number + 1)) {
        text.ReplaceSubString(starts[number], starts[number + 1] - starts[number], {});
        indexAfter(number);
    } else {
        const std::u16string kept = text.u16str().substr(0, starts[number]);
        // The newline before the last line goes too: "ab\ncd" becomes "ab".
        assign(kept.substr(0, kept.find_last_not_of(u"\r\n") + 1));
    }
}
