#pragma once

#include "VYRUnicodeString.h"

#include <Xm/Xm.h>

#include <optional>

class l_VYRDialog;

/// What the controls that are built on an XmText have in common.
namespace textField {

/// Empty for a null widget.
VYRUnicodeString contentOf(Widget field);
void setContent(Widget field, const VYRUnicodeString& text);

// Motif counts characters, of which those beyond 16 bits take two places in a VYRUnicodeString.
XmTextPosition characterCount(std::u16string_view text);
int offsetOfCharacter(const VYRUnicodeString& text, XmTextPosition position);

VYRUnicodeString insertedBy(const XmTextVerifyCallbackStruct& change);
/// What a text becomes when the characters from `start` up to `end` are replaced.
VYRUnicodeString replaced(VYRUnicodeString text, XmTextPosition start, XmTextPosition end,
                          const VYRUnicodeString& inserted);

/// Makes a field in the editors' font wide enough for so many characters.
void setColumns(Widget field, int characters);
/// The XmNcolumns that setColumns would give, for a field to be made with; none before the first field is measured.
/// Making a field at its width costs far less than resizing it afterwards.
std::optional<short> knownColumns(int characters);

/// Binds Insert to overstrike and Enter to activation.
void bindEditingKeys(Widget field);
void overrideTranslations(Widget field, const char* table);

void select(Widget field, XmTextPosition start, XmTextPosition end);
void selectToEndOfLine(Widget field);
/// Runs the activate callbacks as Enter does. A null widget is left alone.
void activate(Widget field);

/// The answer of GetInputText, which lasts until the next call.
const VYRUnicodeString& inputTextOf(Widget field);
/// Tells the status bar above a control, if there is one, what the control's field is about to read.
void tellPowerInput(l_VYRDialog& control, const VYRUnicodeString& text);
/// Writes for the status bar, which is not told of it in return.
void setFromPowerInput(Widget field, const VYRUnicodeString& text);
bool isPowerInputWriting();

} // namespace textField
