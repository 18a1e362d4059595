#pragma once

#include "VYRDlgUnits.h"
#include "controls/DragGesture.h"
#include "core/l_VYRDialog.h"
#include "x11/Resources.h"

#include <string>

namespace Dirty {
/// Unit, precision or magnitude. As a flag of a global update: the application has changed a current unit.
inline constexpr Bits ValueFormat = 0x1;
/// A button was pressed, checked or unchecked.
inline constexpr Bits Pressed = 0x2000;
/// Of a progress bar, scroll bar or slider.
inline constexpr Bits RangeAndValue = 0x4000000;
} // namespace Dirty

class l_VYRDlgControl : public l_VYRDialog {
public:
    using Unit = VYRDlgUnits::VYRDlgUnit;
    using Magnitude = VYRDlgUnits::VYRDlgMagnitude;

    l_VYRDlgControl(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long style);

    bool IsAKindOf(unsigned long code) const override { return code == Kind::Control || l_VYRDialog::IsAKindOf(code); }
    void update(unsigned long flags) override;

    void SetUnit(Unit newUnit);
    Unit GetUnit() const { return unit; }
    void SetMagnitude(Magnitude newMagnitude);
    Magnitude GetMagnitude() const { return magnitude; }
    void SetPrecision(int digits, unsigned char fixed);
    int GetPrecision() const { return precision; }
    void DefineContentsAsFilePath() { holdsFilePath = true; }
    void SetIconBitmap(const unsigned char* bits, int width, int height);

    /// The pointer has moved with button 1 down over a widget given to allowDragStart. By default, ten pixels of that
    /// send the drag-button notification.
    virtual void Motion(XEvent* event);
    static void MotionCB(Widget source, XEvent* event, String*, Cardinal*);

    // The unit table, indexed by Unit. What is shown is (SI value + addend) * multiplier.
    static const char* const _unitSymb[VYRDlgUnits::UnitCount];
    static const double _unitPlusFactor[VYRDlgUnits::UnitCount];
    static const double _unitMultFactor[VYRDlgUnits::UnitCount];
    static bool isUnit(Unit candidate) { return candidate >= 0 && candidate < VYRDlgUnits::UnitCount; }

    // Numbers as texts. The tests answer 1 or 0, and leave 0 in `result` for a refused text. They accept what is on the
    // way to a number, such as "", "-" or "1e", so that a field can be checked key by key.

    /// Shows an SI value in a unit. `format` takes the number, an int if `integer` is set, and the symbol; feet and
    /// inches ignore it. The next call overwrites the answer.
    static char* WriteStringValue(double value, Unit shownIn, const char* format, unsigned char integer);
    static int IsInteger(const char* text, int* result);
    static int IsFloat(const char* text, float* result);
    /// Reads a text in a unit; the result is the SI value.
    static int IsDouble(const char* text, double* result, Unit typedIn);
    /// A finite decimal number, which the symbol or its beginning may follow. Nothing is converted.
    static int IsReal(const char* text, double* result, const char* symbol);
    static int Evaluate(const char* text, double* result, const char* symbol);
    static int IsAlphabetical(const char* text);
    static int IsNumerical(const char* text);
    static int IsAlphanumerical(const char* text);
    /// The decimal number that a text begins with, perhaps infinite; nothing when there is none.
    static std::optional<double> leadingNumber(const char* text);

    /// For every text that goes into a record: values that differ from run to run become placeholders.
    static void ChangeCaptureString(VYRUnicodeString& text);
    /// For every text that comes out of one. With `trace` a change is reported on standard output.
    static void ChangeReplayString(VYRUnicodeString& text, const VYRUnicodeString& className,
                                   const VYRUnicodeString& objectName, unsigned char trace);

    /// When it is set, icon boxes in tool bars scale by sButtonRatio. Each new control resets 255 to 0.
    static inline unsigned char sBigButton = 255;
    static inline float sButtonRatio = 1;

protected:
    /// The document's colours and font, with which a control's widgets are made.
    static x11::Args documentLook();
    /// A button that is only the control's icon, as in a tool bar. Null when there is no icon to show.
    Widget createFlatButton();
    /// Takes the size that a widget has now as the control's own.
    void takeSizeOf(Widget measured);
    /// Takes the size that the main widget would like, enlarged by `extra` pixels each way.
    void takePreferredSize(int extra = 0);
    /// SetSensitivity for the controls that can also be VYRDlgUndefined. False when the call is ignored.
    bool setSensitivityOrUndefined(unsigned long sensitivity);
    /// Takes the application's current unit, if the control has a magnitude.
    void followCurrentUnit();
    /// An SI value as the control shows it.
    VYRUnicodeString textOfValue(double value) const { return WriteStringValue(value, unit, valueFormat.c_str(), 0); }
    /// The SI value of a text in the control's unit; 0 when it cannot be read.
    double valueOfText(const VYRUnicodeString& text) const;
    /// Appends this control under that class name, then the children.
    void addToSpeechList(VYRListValVYRDlgSpeechControl* list, const char* className);

    /// Has Motion called for a widget that this letter stands behind.
    void allowDragStart(Widget source);

    Unit unit = VYRDlgUnits::Number;
    Magnitude magnitude = VYRDlgUnits::NoMagnitude;
    int precision = 5;
    /// A printf format for the number and the unit's symbol.
    std::string valueFormat = "%.5g %s";
    DragGesture dragGesture;
};
