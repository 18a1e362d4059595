/*
 * Gives controls their shared handling of units and number formats, icons, sizes, sensitivity and
 * drags, and swaps run-dependent values in recorded texts for placeholders and back. Most setters
 * store the new state and then mark or invalidate it, leaving the widgets to update(), which
 * reaches the dialog's own update only while the control is built. `unit` and `valueFormat`
 * together decide how a number is shown, and a control with a magnitude takes its unit from the
 * application. A drag starts from a button press and is followed through the motion events after
 * it.
 */
#include "controls/l_VYRDlgControl.h"

#include "VYRDlgSpeechControl.h"
#include "VYRServices.h"
#include "application/Actions.h"
#include "application/l_VYRInteractiveApplication.h"
#include "core/Look.h"
#include "core/l_VYRDlgStatic.h"
#include "x11/Geometry.h"
#include "x11/Leaving.h"

#include <Xm/DrawnB.h>

#include <cstdio>

// Each macro picks one column of VYR_DLG_UNITS. Expanding the same list three times keeps the
// tables in the same order, so one Unit indexes a symbol and its two factors.
#define SYMBOL(Name, symbol, multiplier, addend) symbol,
#define ADDEND(Name, symbol, multiplier, addend) addend,
#define MULTIPLIER(Name, symbol, multiplier, addend) multiplier,
const char* const l_VYRDlgControl::_unitSymb[] = {VYR_DLG_UNITS(SYMBOL)};
const double l_VYRDlgControl::_unitPlusFactor[] = {VYR_DLG_UNITS(ADDEND)};
const double l_VYRDlgControl::_unitMultFactor[] = {VYR_DLG_UNITS(MULTIPLIER)};

namespace {

const ActionBinding motionAction{Action::Motion, l_VYRDlgControl::MotionCB};

// A double carries 15 significant decimal digits faithfully.
constexpr int mostDigits = 15;

struct Substitution {
    VYRUnicodeString value, placeholder;
};

// The environment is read once, at the first call, so later changes to it have no effect. A
// variable that is unset or empty gets no entry, which keeps empty search strings out of the
// replacements.
const std::vector<Substitution>& substitutions()
{
    static const std::vector<Substitution> atFirstUse = [] {
        std::vector<Substitution> found;
        for (const char* variable : {"JVU_ZEK_UUID", "JVU_INIT_UUID"})
            if (const char* value = VYRGetEnv(variable); value && *value)
                found.push_back({value, std::string("$") + variable});
        return found;
    }();
    return atFirstUse;
}

} // namespace

l_VYRDlgControl::l_VYRDlgControl(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long style)
    : l_VYRDialog(father, name, envelope, style)
{
    if (sBigButton == 255)
        sBigButton = 0;
}

void l_VYRDlgControl::update(unsigned long flags)
{
    if (built)
        l_VYRDialog::update(flags);
}

// Ignored while the control has a magnitude, because the application's current unit then decides.
void l_VYRDlgControl::SetUnit(Unit newUnit)
{
    if (magnitude != VYRDlgUnits::NoMagnitude || newUnit == unit || !isUnit(newUnit))
        return;
    unit = newUnit;
    invalidate(Dirty::ValueFormat);
}

// A value outside the table counts as no magnitude. The unit is fetched anew in either case, so
// one set earlier by SetUnit() does not survive this call.
void l_VYRDlgControl::SetMagnitude(Magnitude newMagnitude)
{
    const bool known = newMagnitude >= 0 && newMagnitude < VYRDlgUnits::MagnitudeCount;
    magnitude = known ? newMagnitude : VYRDlgUnits::NoMagnitude;
    unit = l_VYRInteractiveApplication::GetMagnitudeCurrentUnit(magnitude);
    invalidate(Dirty::ValueFormat);
}

void l_VYRDlgControl::SetPrecision(int digits, unsigned char fixed)
{
    // Zero digits make sense only for the fixed format, as %g treats a precision of 0 as 1. A
    // refused call leaves the old format in force.
    if (digits < (fixed ? 0 : 1) || digits > mostDigits)
        return;
    precision = digits;
    // Three digits give "%.3f %s" when fixed and "%.3g %s" otherwise; the second %s takes the
    // unit's symbol.
    valueFormat = "%." + std::to_string(digits) + (fixed ? "f %s" : "g %s");
    invalidate(Dirty::ValueFormat);
}

void l_VYRDlgControl::SetIconBitmap(const unsigned char* bits, int width, int height)
{
    if (!bits || width < 1 || height < 1) {
        if (iconRecord())
            editIconSource().record.reset();
        return;
    }
    // Each row fills whole bytes: 17 by 10 pixels take 3 bytes a row, 30 in all. The caller's
    // array must hold at least that many.
    const std::size_t size = (static_cast<std::size_t>(width) + 7) / 8 * height;
    editIconSource().record = IconRecord{{bits, bits + size}, width, height};
    markDirty(Dirty::Icon);
}

x11::Args l_VYRDlgControl::documentLook()
{
    return look::colours().add(XmNfontList, GlobalXResources.documentFont);
}

// The icon can be loaded only for an existing widget, so the button is made first and destroyed
// again if no normal pixmap results. The caller must expect null, and has to store the answer,
// since `widget` is not set here.
Widget l_VYRDlgControl::createFlatButton()
{
    const Widget button =
        x11::create(xmDrawnButtonWidgetClass, father->GetBaseWidget(0), name,
                    documentLook().add(XmNalignment, XmALIGNMENT_CENTER, XmNhighlightColor,
                                       GlobalXResources.documentBackground, XmNhighlightThickness, 2,
                                       XmNshadowThickness, 0, XmNpushButtonEnabled, False, XmNtraversalOn, False));
    loadIcon(button);
    if (iconPixmaps.normal)
        return button;
    x11::destroy(button);
    return nullptr;
}

void l_VYRDlgControl::takeSizeOf(Widget measured)
{
    const BSize size = x11::sizeOf(measured);
    rect.width = size.width;
    rect.height = size.height;
}

// Asks `widget`, which must exist by now. A preferred 80 by 20 with an extra of 4 becomes 84 by
// 24. Unlike takeSizeOf() it marks the size, so that the widget is given it.
void l_VYRDlgControl::takePreferredSize(int extra)
{
    XtWidgetGeometry preferred{};
    XtQueryGeometry(widget, nullptr, &preferred);
    rect.width = preferred.width + extra;
    rect.height = preferred.height + extra;
    markDirty(Dirty::Size);
}

bool l_VYRDlgControl::setSensitivityOrUndefined(unsigned long sensitivity)
{
    // Exactly one of the three values is accepted, not a combination, so after the mask is cleared
    // the style holds a single sensitivity.
    if (destroyed || (sensitivity != VYRDlgEnable && sensitivity != VYRDlgDisable && sensitivity != VYRDlgUndefined))
        return false;
    style = (style & ~VYRDlgSensitivityMask) | sensitivity;
    invalidate(Dirty::Sensitivity);
    return true;
}

void l_VYRDlgControl::followCurrentUnit()
{
    if (magnitude != VYRDlgUnits::NoMagnitude)
        unit = l_VYRInteractiveApplication::GetMagnitudeCurrentUnit(magnitude);
}

double l_VYRDlgControl::valueOfText(const VYRUnicodeString& text) const
{
    double value = 0;
    IsDouble(text.ConvertToChar(), &value, unit);
    return value;
}

void l_VYRDlgControl::addToSpeechList(VYRListValVYRDlgSpeechControl* list, const char* className)
{
    // A control without an API object is left out, but its children are still listed.
    if (list && GetAPIObject())
        list->Append(VYRDlgSpeechControl(GetAPIObject(), className));
    l_VYRDialog::BuildSpeechDlgList(list);
}

void l_VYRDlgControl::allowDragStart(Widget source)
{
    // A "<Btn1Motion>" translation would never fire on a button: Xt drops motion while it waits for the rest of one of
    // Motif's click sequences.
    // One handler for both kinds, since the two never see the same event and a window of many buttons pays for each.
    bindings.onEvent(source, ButtonPressMask | Button1MotionMask, [this](XEvent* event) {
        if (event->type == ButtonPress)
            dragGesture.begin(event->xbutton);
        else
            Motion(event);
    });
}

void l_VYRDlgControl::MotionCB(Widget source, XEvent* event, String*, Cardinal*)
{
    // The kind is checked before the cast, as the widget may belong to no dialog or to one that is
    // not a control.
    if (l_VYRDialog* letter = fromWidget(source); letter && letter->IsAKindOf(Kind::Control))
        static_cast<l_VYRDlgControl*>(letter)->Motion(event);
}

void l_VYRDlgControl::Motion(XEvent* event)
{
    Advise(dragGesture.follow(event, widget, GetAPIObject()));
}

// With JVU_INIT_UUID set to "a1", the text "run a1" is recorded as "run $JVU_INIT_UUID".
// ChangeReplayString() puts in the value of the replaying run.
void l_VYRDlgControl::ChangeCaptureString(VYRUnicodeString& text)
{
    for (const auto& [value, placeholder] : substitutions())
        text.ReplaceAll(value, placeholder);
}

void l_VYRDlgControl::ChangeReplayString(VYRUnicodeString& text, const VYRUnicodeString& className,
                                         const VYRUnicodeString& objectName, unsigned char trace)
{
    const VYRUnicodeString recorded = text;
    for (const auto& [value, placeholder] : substitutions())
        text.ReplaceAll(placeholder, value);
    if (!trace || text == recorded)
        return;
    printf("/REPLAY/ RestoreState INFO : For %s %s , \n", className.ConvertToChar(), objectName.ConvertToChar());
    printf("/REPLAY/ RestoreState        data selected changed from : %s \n", recorded.ConvertToChar());
    printf("/REPLAY/ RestoreState                                to : %s \n", text.ConvertToChar());
    // Output to a file or pipe is buffered, so without this the report could come late or be lost
    // in a crash.
    fflush(stdout);
}
