// The spinner's three models, and how steps, typing and a replay change them.

#include "controls/values/l_VYRDlgSpinner.h"

#include "controls/editor/TextField.h"
#include "core/Record.h"
#include "core/l_VYRDlgStatic.h"

#include <cfloat>
#include <cstring>

namespace {

/// A step that ends this close to a bound has reached it.
constexpr double tolerance = 1e-15;

} // namespace

l_VYRDlgSpinner::l_VYRDlgSpinner(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long given)
    : l_VYRDlgControl(father, name, envelope, given)
{
    // Of the style asked for, these three bits are added here; the first two choose the model and
    // the third allows typing.
    style |= given & (VYRDlgSpinnerDoublePrecision | VYRDlgSpinnerUserIncrement | VYRDlgSpinnerEditable);
    if (isEditable())
        ModifyPowerInput();
}

l_VYRDlgSpinner::~l_VYRDlgSpinner()
{
    if (isEditable())
        ModifyPowerInput();
}

void l_VYRDlgSpinner::changed(Change change, bool notify)
{
    // What changed is recorded before Advise, so that a handler that reads the spinner, or a
    // record saved for the notification, finds the new state. In text mode step does not come
    // through here, since nothing that is shown has changed.
    lastChange = change;
    lastWasArrow = false;
    invalidate(change == TextChange ? TextDirty : ValueDirty);
    if (notify)
        Advise(sharedNotification<VYRDlgSpinnerModifyNotification>());
}

float l_VYRDlgSpinner::SetCurrentValue(float newValue, int notify)
{
    // A float spinner refuses a value outside its bounds, a text spinner takes any, and a double
    // spinner takes none. The caller learns of a refusal from the returned value.
    if (!holdsDouble() && (holdsText() || floats.includes(newValue))) {
        floats.value = newValue;
        // The value takes the place of a text that has not been shown yet.
        takeDirty(TextDirty);
        changed(FloatChange, notify);
    }
    return GetCurrentValue();
}

void l_VYRDlgSpinner::SetRange(float low, float high, float fractions, int notify)
{
    // Equal bounds are allowed. The test is written as a negation so that a bound that is not a
    // number is refused too.
    if (!holdsFloat() || !(low <= high && fractions > 0))
        return;
    // A value below the new low bound is raised to it, and only then is the caller's notify
    // heeded: a value of 2 under a low bound of 5 becomes 5.
    const bool raised = floats.value < low;
    // With at least one fraction, a step is never longer than the whole range.
    floats = {low, high, std::max(fractions, 1.0f), raised ? low : floats.value};
    changed(FloatChange, raised && notify);
}

void l_VYRDlgSpinner::GetRange(float& low, float& high, float& fractions) const
{
    if (!holdsFloat())
        return;
    low = floats.low;
    high = floats.high;
    fractions = floats.fractions;
}

/// At most one floating conversion, whose width and precision have at most two digits each.
static bool isFormatOfOneNumber(const char* text)
{
    constexpr auto digits = "0123456789";
    int conversions = 0;
    while ((text = strchr(text, '%'))) {
        // Two percent signs print one and use no number, so they are skipped and not counted.
        if (*++text != '%') {
            text += strspn(text, "-+ #0");
            // A third digit is left for the letter test below, which refuses it: in %100f the
            // width takes 10 and the next 0 is no conversion letter. An asterisk fails in the same
            // way, as it would ask for a further argument.
            text += std::min<std::size_t>(strspn(text, digits), 2);
            if (*text == '.')
                text += 1 + std::min<std::size_t>(strspn(text + 1, digits), 2);
            text += *text == 'l';
            // The end of the text is tested on its own, because strchr also finds the closing null
            // character. A lone percent sign at the end would otherwise pass, and the loop would
            // run beyond the text.
            if (!*text || !strchr("aAeEfFgG", *text) || ++conversions > 1)
                return false;
        }
        ++text;
    }
    return true;
}

void l_VYRDlgSpinner::SetFormat(const char* newFormat)
{
    if (!holdsFloat() || (newFormat && !isFormatOfOneNumber(newFormat)))
        return;
    // Null brings the default back, while a format that does not pass the check leaves the present
    // one in place.
    format = std::string(newFormat ? newFormat : "%f");
    markDirty(ValueDirty);
}

void l_VYRDlgSpinner::SetValue(double newValue, int notify)
{
    // A number outside the bounds is dropped, not limited. An equal value is not filtered out, so
    // it notifies if the caller asks for it.
    if (!holdsDouble() || !(newValue >= doubles.minimum && newValue <= doubles.maximum))
        return;
    doubles.value = newValue;
    changed(DoubleChange, notify);
}

void l_VYRDlgSpinner::SetMinMaxStep(double minimum, double maximum, double stepSize, int notify)
{
    if (!holdsDouble())
        return;
    const double before = doubles.value;
    // If the step or the bounds make no sense the old ones stay, and the value is then limited to
    // those.
    if (stepSize > 0 && minimum < maximum)
        doubles = {minimum, maximum, stepSize, before};
    doubles.value = doubles.limited(before);
    // Notifies only if the limits moved the value: 8 in a new range of 0 to 5 becomes 5 and is
    // told, while 3 stays and is not.
    changed(DoubleChange, doubles.value != before && notify);
}

void l_VYRDlgSpinner::GetMinMaxStep(double& minimum, double& maximum, double& stepSize) const
{
    if (!holdsDouble())
        return;
    minimum = doubles.minimum;
    maximum = doubles.maximum;
    stepSize = doubles.step;
}

void l_VYRDlgSpinner::SetCurrentText(const VYRUnicodeString& text, int notify)
{
    // An equal text ends here, so a handler that sets the same text again causes no further
    // notification.
    if (!holdsText() || text == currentText)
        return;
    currentText = text;
    changed(TextChange, notify);
}

void l_VYRDlgSpinner::setArrowSensitivity(Arrow& arrow, unsigned long sensitivity)
{
    // Only in text mode does the caller decide about the arrows. Input with neither bit changes
    // nothing, and with both bits enabling wins.
    if (!holdsText() || !(sensitivity & (VYRDlgEnable | VYRDlgDisable)))
        return;
    const bool enabled = sensitivity & VYRDlgEnable;
    if (std::exchange(arrow.enabled, enabled) != enabled)
        invalidate(ArrowsDirty);
}

void l_VYRDlgSpinner::SetVisibleTextWidth(int characters)
{
    if (characters >= 1 && std::exchange(visibleWidth, characters) != characters)
        invalidate(WidthDirty);
}

void l_VYRDlgSpinner::step(const Arrow& arrow)
{
    // The direction is told by the address, so callers must pass the members up or down
    // themselves, never a copy.
    const bool upward = &arrow == &up;
    if (holdsText()) {
        // In text mode the spinner cannot know the next text. It leaves currentText alone and only
        // notifies, so that a handler can set another one.
        lastChange = ArrowOfText;
        lastWasArrow = true;
        if (upward)
            Advise(sharedNotification<VYRDlgSpinnerBtnUpNotification>());
        else
            Advise(sharedNotification<VYRDlgSpinnerBtnDownNotification>());
    } else if (holdsDouble()) {
        stepDouble(upward);
    } else {
        stepFloat(upward);
    }
}

void l_VYRDlgSpinner::stepDouble(bool upward)
{
    // These names are references into doubles, bound by the order of its members; another order
    // there would silently swap them here.
    auto& [minimum, maximum, stepSize, value] = doubles;
    // A number typed but not yet committed is the base of the step: if the model holds 3 and the
    // user has typed 7, an upward step of 1 gives 8. The text counts as settled from here on, and
    // the value is marked dirty even if the step then stops at a bound.
    if (const auto typed = typedText()) {
        value = doubles.limited(valueOfText(*typed));
        settledText = *typed;
        invalidate(ValueDirty);
    }
    if (upward && value < maximum)
        value = value + stepSize + tolerance > maximum ? maximum : value + stepSize;
    else if (!upward && value > minimum)
        value = value - stepSize - tolerance < minimum ? minimum : value - stepSize;
    else
        return;
    changed(DoubleChange, true);
}

void l_VYRDlgSpinner::stepFloat(bool upward)
{
    auto& [low, high, fractions, value] = floats;
    // fractions is the number of steps in the range, so 0 to 10 with 10 of them moves by 1. The
    // last step is cut short: from 9.5 it goes to 10.
    const float stepSize = (high - low) / fractions;
    if (upward && value + tolerance < high)
        value = std::min(value + stepSize, high);
    else if (!upward && value - tolerance > low)
        value = std::max(value - stepSize, low);
    else
        return;
    changed(FloatChange, true);
}

/// 0 for a text that begins with no number. What a float cannot hold becomes the largest one.
float l_VYRDlgSpinner::floatOf(const VYRUnicodeString& text)
{
    // Limited while it is still a double, since converting a number beyond the range of float is
    // undefined.
    return static_cast<float>(std::clamp<double>(leadingNumber(text.ConvertToChar()).value_or(0), -FLT_MAX, FLT_MAX));
}

bool l_VYRDlgSpinner::splChars(const char* text)
{
    // Null and a text of blanks both count as empty. Blanks are removed before the length is
    // measured, so a minus sign between blanks is accepted, while 12 is not, as it starts with a
    // digit.
    std::string bare = text ? text : "";
    std::erase(bare, ' ');
    return bare.empty() || (bare.size() <= 2 && bare.find_first_of("-+.eE") == 0);
}

void l_VYRDlgSpinner::spinnerModifyVerify(XmTextVerifyCallbackStruct* change)
{
    if (!change)
        return;
    // Motif calls this before it changes the field, so the text that would result is put together
    // from the present content and the edit.
    const VYRUnicodeString candidate = textField::replaced(textField::contentOf(widget), change->startPos,
                                                           change->endPos, textField::insertedBy(*change));
    textField::tellPowerInput(*this, candidate);
    // Only a double spinner checks each edit; clearing doit makes Motif drop it. The other models
    // accept any typing and look at it when it is committed.
    if (double number = 0; holdsDouble() && !IsDouble(candidate.ConvertToChar(), &number, unit))
        change->doit = False;
}

std::optional<VYRUnicodeString> l_VYRDlgSpinner::typedText() const
{
    const VYRUnicodeString content = textField::contentOf(widget);
    // Whatever writes to the field must put the same text in settledText, or the next commit takes
    // it for typing. An emptied field counts as typed if the settled text was not empty.
    return widget && content != settledText ? std::optional(content) : std::nullopt;
}

// An untouched field shows the value rounded, so it is never read back.
void l_VYRDlgSpinner::spinnerActivate()
{
    if (!built)
        return;
    const std::optional<VYRUnicodeString> typed = typedText();
    // Settled before the commit, because commitDouble looks at settledText, and because a handler
    // called from there may activate the field again.
    if (typed)
        settledText = *typed;
    if (holdsDouble())
        commitDouble(typed);
    else if (typed)
        commitFloatOrText(*typed);
}

void l_VYRDlgSpinner::commitDouble(const std::optional<VYRUnicodeString>& typed)
{
    const bool undefined = hasStyle(VYRDlgUndefined);
    // An undefined spinner can be committed without typing, as long as the field is not empty;
    // otherwise only typed text counts.
    if (undefined ? settledText.IsNull() : !typed)
        return;
    const double number = typed ? doubles.limited(valueOfText(*typed)) : doubles.value;
    // SetValue is called even if the number is the same, so that the field is written anew: with a
    // maximum of 10 and a value of 10, a typed 12 goes back to 10 without a notification.
    SetValue(number, undefined || number != doubles.value);
}

void l_VYRDlgSpinner::commitFloatOrText(const VYRUnicodeString& typed)
{
    const float number = floatOf(typed);
    // A float outside the bounds rings the bell and the field returns to the stored value. Text
    // mode has no bounds, so every text passes.
    if (!holdsText() && !floats.includes(number)) {
        XBell(XtDisplay(widget), 0);
        showValue();
        return;
    }
    floats.value = number;
    currentText = typed;
    // Marks the text as what is to be shown, since changed below marks only the value for a
    // FloatChange.
    if (holdsText())
        invalidate(TextDirty);
    changed(FloatChange, true);
}

void l_VYRDlgSpinner::BuildPowerInputFieldList(l_VYRDlgList& fields, int all)
{
    // GetFirstEditable serves as the test that the field is editable, shown and enabled.
    if ((all || hasStyle(VYRDlgPowerInputLink)) && GetFirstEditable())
        fields.insertTail(static_cast<l_VYRDialog*>(this));
}

const VYRUnicodeString& l_VYRDlgSpinner::GetInputText()
{
    return textField::inputTextOf(widget);
}

void l_VYRDlgSpinner::SetInputText(const VYRUnicodeString& input)
{
    textField::setFromPowerInput(widget, input);
}

void l_VYRDlgSpinner::ActivateInput(void*)
{
    textField::activate(widget);
}

int l_VYRDlgSpinner::SaveState(VYRNotification* notification, VYRMarshal& stream)
{
    const bool modified = record::is<VYRDlgSpinnerModifyNotification>(notification);
    if (noSaveState ||
        !(modified || record::is<VYRDlgSpinnerBtnUpNotification, VYRDlgSpinnerBtnDownNotification>(notification)))
        return VYRRecordResult::NotSaved;
    // RestoreState reads in this same order. An arrow's record has only the style and the two
    // closing ints, and a modification puts all three models between them.
    SaveStyle(stream, IsA(), style);
    if (modified) {
        stream << floats.low << floats.high << floats.fractions << floats.value;
        stream.WriteText(currentText) << doubles.minimum << doubles.maximum << doubles.step << doubles.value;
    }
    stream << static_cast<int>(lastWasArrow) << static_cast<int>(lastChange);
    return VYRRecordResult::Done;
}

int l_VYRDlgSpinner::RestoreState(VYRNotification* notification, VYRMarshal& stream)
{
    const bool modified = record::is<VYRDlgSpinnerModifyNotification>(notification);
    if (!modified && !record::is<VYRDlgSpinnerBtnUpNotification, VYRDlgSpinnerBtnDownNotification>(notification))
        return VYRRecordResult::NotRestored;
    // The style goes first because it decides which model the rest of the restore deals with.
    if (!beginRestore(stream))
        return VYRRecordResult::Done;
    if (modified)
        return restoreModification(stream, record::nameOf(notification));

    const int arrowEvent = stream.ReadValue<int>();
    const int change = stream.ReadValue<int>();
    if (record::wasRead(stream) && Static) {
        traceReplay("VYRDlgSpinner", record::nameOf(notification));
        record::traceDetail("timer= %d update= %d", arrowEvent, change);
        // As in step, an arrow's replay changes no value itself; it only sends the notification
        // again.
        Advise(Static->notificationNamed(record::nameOf(notification)));
    }
    return VYRRecordResult::Done;
}

int l_VYRDlgSpinner::restoreModification(VYRMarshal& stream, const char* notificationName)
{
    // Read into local models first, so that a record that breaks off leaves the spinner's own ones
    // untouched.
    FloatModel f;
    DoubleModel d;
    int arrowEvent = 0, change = 0;
    stream >> f.low >> f.high >> f.fractions >> f.value;
    const VYRUnicodeString text = stream.ReadText();
    stream >> d.minimum >> d.maximum >> d.step >> d.value >> arrowEvent >> change;
    if (!record::wasRead(stream))
        return VYRRecordResult::Done;

    floats = f;
    doubles = d;
    currentText = text;
    traceReplay("VYRDlgSpinner", notificationName);
    record::traceDetail("_lowBound, _highBound= %f, %f _nbrFraction= %f", f.low, f.high, f.fractions);
    record::traceDetail("_currentValue= %f _text= %s dMin= %f dMax= %f", f.value, text.ConvertToChar(), d.minimum,
                        d.maximum);
    record::traceDetail("_dStep= %f _dVal= %f timer= %d update= %d", d.step, d.value, arrowEvent, change);

    // A typed text is recorded as a change of the float that it begins with, and must come back as the text.
    const bool typed = holdsText() && change == FloatChange && floatOf(text) == f.value;
    if (change == TextChange || typed)
        invalidate(TextDirty);
    else if (change != ArrowOfText)
        invalidate(ValueDirty);
    // Sent last, when the models already hold the recorded state that a handler may ask for.
    Advise(sharedNotification<VYRDlgSpinnerModifyNotification>());
    return VYRRecordResult::Done;
}
