/*
 * Reads a list back from the screen, by geometry and pixel colours, so that tests need not trust
 * what the control says of itself. The rectangle from areaOfLine is what isInverted counts pixels
 * in. The fill and read helpers are templates that ask a control just for SetLine, GetLine and
 * GetLineCount.
 */
#pragma once

#include "rig/DialogTest.h"

#include "VYRMarshal.h"
#include "VYRRecord.h"

#include <Xm/List.h>

namespace rig {

constexpr Colour black = 0x000000, white = 0xFFFFFF;

/// Where an XmList shows a line; empty when it is out of view.
inline Area areaOfLine(Widget list, int line)
{
    Position x = 0, y = 0;
    Dimension width = 0, height = 0;
    // Motif counts positions from 1, the tests from 0. The bounds are relative to the list, hence
    // its own origin is added below.
    if (!XmListPosToBounds(list, line + 1, &x, &y, &width, &height))
        return {};
    return {areaOf(list).x + x, areaOf(list).y + y, width, height};
}

/// Whether an area shows light on dark.
inline bool isInverted(const Area& area)
{
    const Picture picture(area);
    return picture.count(black) > picture.count(white);
}

template <class Control>
void fill(Control& control, const Names& texts)
{
    for (const std::string& text : texts)
        control.SetLine(text);
}

template <class Control>
Names linesOf(const Control& control)
{
    Names texts;
    // The number of texts gathered so far doubles as the index of the next line.
    for (VYRUnicodeString text; std::ssize(texts) < control.GetLineCount(); texts.push_back(text.str()))
        control.GetLine(text, static_cast<int>(texts.size()));
    return texts;
}

inline Names numbered(int count)
{
    Names texts;
    while (std::ssize(texts) < count)
        texts.push_back("line " + std::to_string(texts.size()));
    return texts;
}

inline testing::AssertionResult printed(const Outcome& outcome, const std::string& text)
{
    return outcome.output.find(text) != std::string::npos ? testing::AssertionSuccess()
                                                          : testing::AssertionFailure() << outcome.output;
}

} // namespace rig
