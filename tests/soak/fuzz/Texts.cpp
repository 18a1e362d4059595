/*
 * Runs typed text through the toolkit's readers of numbers and of keyboard shortcuts. Numbers must
 * come out finite and are written back as text in the units tried. Shortcuts are parsed,
 * described, and set on a button that stays for the whole run.
 */
#include "VYRDlgDialog.h"
#include "VYRDlgPushButton.h"
#include "controls/l_VYRDlgControl.h"
#include "help/l_VYRDlgAccelerator.h"
#include "soak/Stage.h"
#include "soak/fuzz/Target.h"

#include <cmath>

namespace soak {
namespace {

using Control = l_VYRDlgControl;

Samples numberSamples()
{
    return {"12", " -2147483648", "+1.5e-3 mm", "1,5", ".5e+", "90 deg", "5' 3\" 1/4", "-5' 3.25\"", "3/16\"", "7'"};
}

void readNumber(const std::string& input)
{
    // The readers see the text up to its first zero byte, while input.size() below counts all of
    // it.
    const char* text = input.c_str();
    int integer = 0;
    float single = 0;
    Control::IsInteger(text, &integer);
    Control::IsFloat(text, &single);
    require(std::isfinite(single), "a finite float");
    Control::leadingNumber(text);

    // The length of the input picks the units, so the same input always tries the same ones: 18
    // bytes give 18 % 16 = 2, hence units 2, 18, 34 and so on, besides those without a symbol.
    for (int number = 0; number < VYRDlgUnits::UnitCount; ++number) {
        // Feet and inches have no symbol, and a reader of their own. The other units take turns.
        if (Control::_unitSymb[number] && number % 16 != int(input.size() % 16))
            continue;
        const auto unit = static_cast<Control::Unit>(number);
        double value = 0;
        const bool accepted = Control::IsDouble(text, &value, unit);
        require(accepted ? std::isfinite(value) : value == 0, "a finite value, or 0 for a refused text");
        // Refused texts are written too, with the value 0.
        Control::WriteStringValue(value, unit, "%.5g %s", 0);
        Control::WriteStringValue(value, unit, "%d %s", 1);
    }
}

Samples acceleratorSamples()
{
    return {"Ctrl+S", "shift + alt + F12", "Alt+Ctrl+Shift+Delete", "Ctrl++", "Escape", "Ctrl+é", "7"};
}

void readAccelerator(const std::string& input)
{
    // Made once, so each input replaces the shortcut that the one before has left.
    static auto* const button = new VYRDlgPushButton(hostDialog(), "button");
    const VYRUnicodeString text = VYRUnicodeString::FromUtf8(input);
    if (const auto value = l_VYRDlgAccelerator::parse(text))
        l_VYRDlgAccelerator::describe(*value);
    button->SetAcceleratorString(text);
    button->GetAcceleratorString();
}

} // namespace

const Target numbers{numberSamples, readNumber};
const Target accelerators{acceleratorSamples, readAccelerator};

} // namespace soak
