/*
 * Gives programs the public face of the combo and passes the calls on to the letter, an
 * l_VYRDlgCombo, which holds the lines, the selection and the field. The overloads of SetLine
 * build a ComboItem or pass an array on, and those of GetLine copy the fields back out. A combo
 * holds either values or texts and samples; a call for the other sort changes nothing, and the
 * SetLine and SetSelect overloads answer -1 for it.
 */
#include "VYRDlgCombo.h"

#include "controls/combo/l_VYRDlgCombo.h"
#include "core/Envelope.h"

VYR_DEFINE_CLASS(VYRDlgCombo, VYRDlgControl);

VYRDlgCombo::VYRDlgCombo(VYRDialog* father, const VYRString& name, unsigned long style)
    : VYRDlgControl(father, name, style)
{
    // The letter gets the same style word and reduces it to a combination that it supports.
    makeLetter<l_VYRDlgCombo>(this, father, name, style);
}

int VYRDlgCombo::GetSelect() const
{
    return toLetter(&l_VYRDlgCombo::GetSelect);
}

void VYRDlgCombo::ClearSelect()
{
    toLetter(&l_VYRDlgCombo::ClearSelect);
}

int VYRDlgCombo::SetSelect(int index, int notify)
{
    // SetSelect is overloaded in the letter, so its address alone would be ambiguous; the three
    // overloads here fetch the typed letter and call it directly. Without a letter they answer 0.
    auto* combo = typedLetter<l_VYRDlgCombo>();
    return combo ? combo->SetSelect(index, notify) : 0;
}

// Selects the first line whose text equals the given one.
int VYRDlgCombo::SetSelect(const VYRUnicodeString& text, int notify)
{
    auto* combo = typedLetter<l_VYRDlgCombo>();
    return combo ? combo->SetSelect(text, notify) : 0;
}

// The value must match exactly: 0.1 + 0.2 does not find a line holding 0.3. An unknown value
// leaves the selection alone and sends no notification.
int VYRDlgCombo::SetSelect(double value, int notify)
{
    auto* combo = typedLetter<l_VYRDlgCombo>();
    return combo ? combo->SetSelect(value, notify) : 0;
}

int VYRDlgCombo::Locate(const VYRUnicodeString& text) const
{
    // Without a letter the answer must be -1, since 0 would name the first line.
    return GetLetterObject() ? toLetter(&l_VYRDlgCombo::Locate, text) : -1;
}

int VYRDlgCombo::GetVisibleTextWidth() const
{
    return toLetter(&l_VYRDlgCombo::GetVisibleTextWidth);
}

void VYRDlgCombo::SetVisibleTextWidth(int characters)
{
    toLetter(&l_VYRDlgCombo::SetVisibleTextWidth, characters);
}

int VYRDlgCombo::GetVisibleTextHeight() const
{
    return toLetter(&l_VYRDlgCombo::GetVisibleTextHeight);
}

void VYRDlgCombo::SetVisibleTextHeight(int lines)
{
    toLetter(&l_VYRDlgCombo::SetVisibleTextHeight, lines);
}

int VYRDlgCombo::GetDropDownTextWidth() const
{
    return toLetter(&l_VYRDlgCombo::GetDropDownTextWidth);
}

void VYRDlgCombo::SetDropDownTextWidth(int characters)
{
    toLetter(&l_VYRDlgCombo::SetDropDownTextWidth, characters);
}

int VYRDlgCombo::GetLineCount() const
{
    return toLetter(&l_VYRDlgCombo::GetLineCount);
}

int VYRDlgCombo::SetLine(const VYRUnicodeString& text, int index, unsigned long flags)
{
    // One text is passed as an array of one, so both forms follow the same rules. The result is
    // the number of lines afterwards.
    return SetLine(&text, 1, index, flags);
}

int VYRDlgCombo::SetLine(const VYRUnicodeString* texts, int count, int index, unsigned long flags)
{
    return toLetter(&l_VYRDlgCombo::setTexts, texts, count, index, flags);
}

int VYRDlgCombo::SetLine(double value, int index, unsigned long flags)
{
    return SetLine(&value, 1, index, flags);
}

// A null array counts as no values at all, whatever count says.
int VYRDlgCombo::SetLine(const double* values, int count, int index, unsigned long flags)
{
    return toLetter(&l_VYRDlgCombo::setValues, values, count, index, flags);
}

// The caller's text stays as it was when the combo holds values or no line is found.
void VYRDlgCombo::GetLine(VYRUnicodeString& text, int index) const
{
    toLetter(&l_VYRDlgCombo::getCaption, text, index);
}

// Answers 0 when the combo does not hold values or has no such line, which cannot be told from a
// stored 0.
double VYRDlgCombo::GetLine(int index) const
{
    return toLetter(&l_VYRDlgCombo::getValue, index);
}

int VYRDlgCombo::SetLine(const VYRUnicodeString& text, unsigned char red, unsigned char green, unsigned char blue,
                         int index, unsigned long flags)
{
    // Fields not named here keep their defaults, so the colour getter reads 0, 0, 0 from a line of
    // another kind.
    const ComboItem item{.type = ComboItem::Colour, .text = text, .colour = {red, green, blue}};
    return toLetter(&l_VYRDlgCombo::setSample, item, index, flags);
}

void VYRDlgCombo::GetLine(VYRUnicodeString& text, unsigned char& red, unsigned char& green, unsigned char& blue,
                          int index) const
{
    // An index outside the lines gives null and leaves all the arguments untouched, so a caller
    // should set them beforehand. The kind of the line is not checked.
    if (const ComboItem* item = toLetter(&l_VYRDlgCombo::GetComboItem, index)) {
        text = item->text;
        red = item->colour.red;
        green = item->colour.green;
        blue = item->colour.blue;
    }
}

int VYRDlgCombo::SetLine(const VYRUnicodeString& text, unsigned short mask, unsigned short repetition,
                         unsigned short weight, int index, unsigned long flags)
{
    // The letter limits the weight to the character height, so GetLine may answer a smaller weight
    // than was given.
    const ComboItem item{.type = ComboItem::LineType, .text = text, .dashes = {mask, repetition, weight}};
    return toLetter(&l_VYRDlgCombo::setSample, item, index, flags);
}

void VYRDlgCombo::GetLine(VYRUnicodeString& text, unsigned short& mask, unsigned short& repetition,
                          unsigned short& weight, int index) const
{
    if (const ComboItem* item = toLetter(&l_VYRDlgCombo::GetComboItem, index)) {
        text = item->text;
        mask = item->dashes.mask;
        repetition = item->dashes.repetition;
        weight = item->dashes.weight;
    }
}

int VYRDlgCombo::SetLine(const VYRUnicodeString& text, const VYRString& iconName, int index, unsigned long flags)
{
    const ComboItem item{.type = ComboItem::IconFile, .text = text, .iconName = iconName};
    // The letter reads the icon during this call, in order to know its size.
    return toLetter(&l_VYRDlgCombo::setSample, item, index, flags);
}

void VYRDlgCombo::GetLine(VYRUnicodeString& text, VYRString& iconName, int index) const
{
    if (const ComboItem* item = toLetter(&l_VYRDlgCombo::GetComboItem, index)) {
        text = item->text;
        iconName = item->iconName;
    }
}

int VYRDlgCombo::SetLine(const VYRUnicodeString& text, const char* bits, int width, int height, int index,
                         unsigned long flags)
{
    ComboItem item{.type = ComboItem::Bitmap, .text = text, .size = {width, height}};
    // Rows are padded to whole bytes: 10 by 3 pixels take (10 + 7) / 8 = 2 bytes a row, 6 in all,
    // and the caller's array must hold that many. With a null pointer or an empty size the bits
    // stay empty and setSample answers -1.
    if (bits && width > 0 && height > 0)
        item.bits.assign(bits, bits + (width + 7L) / 8 * height);
    return toLetter(&l_VYRDlgCombo::setSample, std::move(item), index, flags);
}

void VYRDlgCombo::GetLine(VYRUnicodeString& text, char* bits, int& width, int& height, int index) const
{
    if (const ComboItem* item = toLetter(&l_VYRDlgCombo::GetComboItem, index)) {
        text = item->text;
        width = item->size.width;
        height = item->size.height;
        // The buffer needs room for all the padded rows. A first call with null bits tells width
        // and height, from which the caller can work out the room.
        if (bits)
            std::ranges::copy(item->bits, bits);
    }
}

void VYRDlgCombo::ClearLine(int index)
{
    ClearLine(&index, 1);
}

// Drops the selection as well, even if the selected line is not among those removed.
void VYRDlgCombo::ClearLine(const int* indexes, int count)
{
    toLetter(&l_VYRDlgCombo::DelLine, indexes, count);
}

// Without an index all lines go, and the selection with them; the field keeps its content.
void VYRDlgCombo::ClearLine()
{
    toLetter(&l_VYRDlgCombo::Clear);
}

// Leaves the text untouched for a combo of values and for a palette, which have no text field to
// read.
void VYRDlgCombo::GetField(VYRUnicodeString& text) const
{
    toLetter(&l_VYRDlgCombo::getFieldText, text);
}

void VYRDlgCombo::SetField(const VYRUnicodeString& text)
{
    toLetter(&l_VYRDlgCombo::setFieldText, text);
}

double VYRDlgCombo::GetField() const
{
    return toLetter(&l_VYRDlgCombo::getFieldValue);
}

// Has no effect unless the combo holds values.
void VYRDlgCombo::SetField(double value)
{
    toLetter(&l_VYRDlgCombo::setFieldValue, value);
}

// Empties the field whether it holds a text or a value; a palette's lines and selection are not
// affected.
void VYRDlgCombo::ClearField()
{
    toLetter(&l_VYRDlgCombo::ClearField);
}

VYRNotification* VYRDlgCombo::GetComboSelectNotification() const
{
    return notificationOfLetter<VYRDlgComboSelectNotification>();
}

VYRNotification* VYRDlgCombo::GetComboModifyNotification() const
{
    return notificationOfLetter<VYRDlgComboModifyNotification>();
}

VYRNotification* VYRDlgCombo::GetComboDropNotification() const
{
    return notificationOfLetter<VYRDlgComboDropNotification>();
}

VYRNotification* VYRDlgCombo::GetComboCloseUpNotification() const
{
    return notificationOfLetter<VYRDlgComboCloseUpNotification>();
}

VYRNotification* VYRDlgCombo::GetEditModifyNotification() const
{
    return notificationOfLetter<VYRDlgEditModifyNotification>();
}

VYRNotification* VYRDlgCombo::GetComboSingleClickNotification() const
{
    return notificationOfLetter<VYRDlgComboSingleClickNotification>();
}
