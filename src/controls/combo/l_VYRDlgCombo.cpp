// The lines, the selection and the field, which need no widget.

#include "controls/combo/l_VYRDlgCombo.h"

#include "controls/lists/Lines.h"
#include "core/l_VYRDlgStatic.h"

namespace {

// Reduces the given bits to one consistent shape. A palette always drops down and loses the
// keyboard and double bits; if colour and line type are both given, neither comparison holds and
// it becomes a bitmap palette.
unsigned long comboStyleOf(unsigned long given)
{
    if (const auto palette = given & (VYRDlgCmbColor | VYRDlgCmbLineType | VYRDlgCmbBitmap))
        return VYRDlgComboDropDown |
               (palette == VYRDlgCmbColor || palette == VYRDlgCmbLineType ? palette : VYRDlgCmbBitmap);

    const auto shape = given & (VYRDlgComboDropDown | VYRDlgComboOptionStyle);
    // An option menu cannot be typed into, so only the double bit survives beside its shape.
    if (shape == VYRDlgComboOptionStyle)
        return shape | (given & VYRDlgComboDouble);
    // With both shape bits given, neither equality holds and the shape becomes 0.
    return (shape == VYRDlgComboDropDown ? shape : 0) | (given & (VYRDlgComboKeyboardEntry | VYRDlgComboDouble));
}

// Finds a line by one of its fields, comparing with ==. From the end, three lines are tried as 2,
// 1, 0, so the last of several equal lines wins.
template <class Field>
int search(const std::vector<ComboItem>& lines, Field ComboItem::*field, const Field& wanted, bool fromEnd)
{
    const int count = static_cast<int>(lines.size());
    for (int tried = 0; tried < count; ++tried)
        if (const int index = fromEnd ? count - 1 - tried : tried; lines[index].*field == wanted)
            return index;
    return -1;
}

} // namespace

l_VYRDlgCombo::l_VYRDlgCombo(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long given)
    : l_VYRDlgControl(father, name, envelope, given)
{
    style |= comboStyleOf(given);
}

void l_VYRDlgCombo::setSize(int& size, int wanted)
{
    // Sizes below 1 are ignored and the former one stays.
    if (wanted < 1)
        return;
    size = wanted;
    invalidate(SizesDirty);
}

// ---- Lines

int l_VYRDlgCombo::SetLine(std::vector<ComboItem> added, int index, unsigned long flags)
{
    // Has to be counted before place changes the lines.
    const auto replaced = std::ssize(lineRules::replacedBy(lines, added.size(), index, flags));
    // With selection 4, index 3 and two lines replaced, 4 lies within 3 to 4, so the shown
    // selection is out of date. A pure insertion replaces nothing and fails the second test.
    if (selection == noLine || (selection >= index && selection < index + replaced))
        invalidate(SelectionDirty);
    // Settled while the old lines are still there, since GetSelect answers for the present state.
    selection = GetSelect();
    lineRules::place(lines, std::move(added), index, flags);
    invalidate(LinesDirty);
    return GetLineCount();
}

int l_VYRDlgCombo::setTexts(const VYRUnicodeString* texts, int count, int index, unsigned long flags)
{
    if (holdsValues())
        return -1;
    std::vector<ComboItem> added;
    // A null array adds no lines, but SetLine still runs and answers the line count.
    for (int number = 0; texts && number < count; ++number)
        added.push_back({.type = ComboItem::Text, .text = texts[number]});
    return SetLine(std::move(added), index, flags);
}

int l_VYRDlgCombo::setValues(const double* values, int count, int index, unsigned long flags)
{
    if (!holdsValues())
        return -1;
    std::vector<ComboItem> added;
    for (int number = 0; values && number < count; ++number)
        added.push_back({.type = ComboItem::Value, .value = values[number]});
    return SetLine(std::move(added), index, flags);
}

int l_VYRDlgCombo::setSample(ComboItem item, int index, unsigned long flags)
{
    // A bitmap without bits has nothing to draw and is refused before the lines are touched.
    if (item.type == ComboItem::Bitmap && item.bits.empty())
        return -1;
    // Keeps a dash no thicker than a line of text: weight 20 with characters 14 high becomes 14.
    if (item.dashes.weight > m_dwCharacterHeight)
        item.dashes.weight = static_cast<unsigned short>(m_dwCharacterHeight);
    // An icon's size is known from the start.
    if (item.type == ComboItem::IconFile)
        item.draw();
    return SetLine({std::move(item)}, index, flags);
}

void l_VYRDlgCombo::DelLine(const int* indexes, int count)
{
    // The items release their own contents, so the callback for removed lines has nothing to do.
    lineRules::remove(lines, indexes, count, [](const ComboItem&) {});
    // Removal shifts the later lines, so the old index could name a different one.
    selection = noLine;
    invalidate(LinesDirty | SelectionDirty);
}

void l_VYRDlgCombo::Clear()
{
    lines.clear();
    selection = noLine;
    invalidate(LinesDirty);
}

// The pointer leads into the vector and holds only until the lines next change.
const ComboItem* l_VYRDlgCombo::GetComboItem(int index) const
{
    return lineRules::has(lines, index) ? &lines[index] : nullptr;
}

void l_VYRDlgCombo::getCaption(VYRUnicodeString& text, int index) const
{
    if (const ComboItem* item = lineRules::atOrLast(lines, index); item && !holdsValues())
        text = item->text;
}

double l_VYRDlgCombo::getValue(int index) const
{
    const ComboItem* item = lineRules::atOrLast(lines, index);
    return item && holdsValues() ? item->value : 0;
}

// The index must be valid; it is not checked here.
VYRUnicodeString l_VYRDlgCombo::shownText(int index) const
{
    return holdsValues() ? textOfValue(lines[index].value) : lines[index].text;
}

int l_VYRDlgCombo::lineWith(const VYRUnicodeString& text, Match match) const
{
    return search(lines, &ComboItem::text, text, match == Match::Last);
}

int l_VYRDlgCombo::lineWith(double value, Match match) const
{
    return search(lines, &ComboItem::value, value, match == Match::Last);
}

int l_VYRDlgCombo::Locate(const VYRUnicodeString& text) const
{
    // Lines of values have empty texts, so without this test an empty search text would match the
    // first of them.
    return holdsValues() ? noLine : lineWith(text, Match::First);
}

// ---- Selection

void l_VYRDlgCombo::ClearSelect()
{
    // An option menu keeps its selection, which can be replaced but not cleared.
    if (isOptionMenu())
        return;
    selection = noLine;
    invalidate(SelectionDirty);
}

int l_VYRDlgCombo::SetSelect(int index, int notify)
{
    // An unusable index leaves the selection as it was, and the result is then the old selection.
    if (GetComboItem(index)) {
        selection = index;
        invalidate(SelectionDirty);
    }
    if (notify)
        Advise(sharedNotification<VYRDlgComboSelectNotification>());
    return selection;
}

int l_VYRDlgCombo::SetSelect(const VYRUnicodeString& text, int notify)
{
    return holdsValues() ? -1 : SetSelect(Locate(text), notify);
}

int l_VYRDlgCombo::SetSelect(double value, int notify)
{
    const int index = lineWith(value, Match::First);
    // The search does no harm in a combo of texts, as its result is then dropped. The notification
    // depends on the value having been found.
    return holdsValues() ? SetSelect(index, notify && index != noLine) : -1;
}

// ---- Field

void l_VYRDlgCombo::getFieldText(VYRUnicodeString& text) const
{
    if (!holdsValues() && !isPalette())
        text = fieldText;
}

void l_VYRDlgCombo::setFieldText(const VYRUnicodeString& text)
{
    // Values and palettes have no text field, so nothing is stored or marked dirty.
    if (holdsValues() || isPalette())
        return;
    fieldText = text;
    invalidate(FieldDirty);
}

void l_VYRDlgCombo::setFieldValue(double value)
{
    if (!holdsValues())
        return;
    fieldValue = value;
    invalidate(FieldDirty);
}

// The two setters test for opposite kinds, so at most one of them acts and the kind need not be
// asked here.
void l_VYRDlgCombo::ClearField()
{
    setFieldValue(0);
    setFieldText("");
}
