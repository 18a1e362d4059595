/*
 * Combines an entry field with two arrows over one of three models, chosen by style bits: a
 * double, a text that the application supplies, or otherwise a float. Arrow steps enter through
 * step, and typing through spinnerModifyVerify and spinnerActivate. A change of the model ends in
 * changed, which marks what must be shown again and notifies if asked. The setters of a model that
 * the style does not select do nothing. settledText separates what the user typed from what the
 * field already held.
 */
#pragma once

#include "VYRDlgSpinner.h"
#include "controls/l_VYRDlgControl.h"
#include "x11/Timer.h"
#include "x11/WidgetRef.h"

/// The main widget is the text field. The two arrows are its brothers, which the letter keeps beside it.
class l_VYRDlgSpinner : public l_VYRDlgControl {
public:
    l_VYRDlgSpinner(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long style);
    ~l_VYRDlgSpinner() override;

    bool IsAKindOf(unsigned long code) const override
    {
        return code == Kind::Spinner || l_VYRDlgControl::IsAKindOf(code);
    }
    void Build() override;
    void UnBuild() override;
    void widgetDestroyed() override;
    void update(unsigned long flags) override;
    void manage() override;
    void unmanage() override;
    void focus(XEvent* event) override;
    void SetSensitivity(unsigned long sensitivity) override { setSensitivityOrUndefined(sensitivity); }
    // Null for a field that is read only, hidden or disabled; BuildPowerInputFieldList relies on
    // that to leave such a spinner out.
    l_VYRDialog* GetFirstEditable() override { return isEditable() && isShownAndEnabled() ? this : nullptr; }
    void BuildSpeechDlgList(VYRListValVYRDlgSpeechControl* list) override { addToSpeechList(list, "VYRDlgSpinner"); }
    int SaveState(VYRNotification* notification, VYRMarshal& stream) override;
    int RestoreState(VYRNotification* notification, VYRMarshal& stream) override;

    void BuildPowerInputFieldList(l_VYRDlgList& fields, int all) override;
    const VYRUnicodeString& GetInputText() override;
    void SetInputText(const VYRUnicodeString& input) override;
    void ActivateInput(void*) override;

    float SetCurrentValue(float newValue, int notify);
    // A double spinner answers 0 here, just as GetValue answers 0 for the other two.
    float GetCurrentValue() const { return holdsDouble() ? 0 : floats.value; }
    void SetRange(float low, float high, float fractions, int notify);
    void GetRange(float& low, float& high, float& fractions) const;
    void SetFormat(const char* newFormat);
    const char* GetFormat() const { return format.c_str(); }

    void SetValue(double newValue, int notify);
    double GetValue() const { return holdsDouble() ? doubles.value : 0; }
    void SetMinMaxStep(double minimum, double maximum, double step, int notify);
    void GetMinMaxStep(double& minimum, double& maximum, double& step) const;

    void SetCurrentText(const VYRUnicodeString& text, int notify);
    const VYRUnicodeString& GetCurrentText() const { return currentText; }
    void SetButtonUpSensitivity(unsigned long sensitivity) { setArrowSensitivity(up, sensitivity); }
    void SetButtonDownSensitivity(unsigned long sensitivity) { setArrowSensitivity(down, sensitivity); }
    unsigned long GetButtonUpSensitivity() const { return up.enabled ? VYRDlgEnable : VYRDlgDisable; }
    unsigned long GetButtonDownSensitivity() const { return down.enabled ? VYRDlgEnable : VYRDlgDisable; }

    void SetVisibleTextWidth(int characters);
    int GetVisibleTextWidth() const { return visibleWidth; }

    /// Whether a text is no more than the beginning of a number: nothing, a sign, a point or an exponent's letter.
    static bool splChars(const char* text);

    // One step, without repeat.
    void VYRDlgSpinnerUp() { step(up); }
    void VYRDlgSpinnerDown() { step(down); }

private:
    // Text, width, value and arrows each have a bit of their own, so that several changes can wait
    // for one update and be taken singly.
    static constexpr Dirty::Bits TextDirty = 0x40;
    static constexpr Dirty::Bits WidthDirty = 0x1000;
    static constexpr Dirty::Bits ValueDirty = 0x2000;
    static constexpr Dirty::Bits ArrowsDirty = 0x40000000;

    /// What the last notification was about. Records hold these numbers.
    enum Change { TextChange = -1, ArrowOfText = 0, FloatChange = 1, DoubleChange = 2 };

    // fractions counts the steps between low and high; it is not the size of one. stepFloat
    // divides the distance by it, so the defaults give a step of 1.
    struct FloatModel {
        float low = 0, high = 10, fractions = 10, value = 0;
        // Both bounds belong to the range. A number that is not one fails both comparisons and is
        // left out.
        bool includes(float number) const { return number >= low && number <= high; }
    };
    // Here step is the size itself. The order of the members matters, because SetMinMaxStep fills
    // them by position and stepDouble unpacks them the same way.
    struct DoubleModel {
        double minimum = 0, maximum = 10, step = 1, value = 0;
        // The order of the arguments decides what happens to a value that is not a number: min
        // passes it on, and max then returns the minimum.
        double limited(double number) const { return std::max(minimum, std::min(number, maximum)); }
    };
    // enabled holds what was asked for, apart from the widget, so the sensitivity can be set and
    // read before the arrow exists.
    struct Arrow {
        x11::WidgetRef widget;
        bool enabled = true;
    };

    bool holdsDouble() const { return hasStyle(VYRDlgSpinnerDoublePrecision); }
    bool holdsText() const { return hasStyle(VYRDlgSpinnerUserIncrement); }
    // Float is the model when neither bit is set. The other two tests are independent; if both
    // bits are set both answer true, and step then treats the spinner as text.
    bool holdsFloat() const { return !holdsDouble() && !holdsText(); }
    bool isEditable() const { return hasStyle(VYRDlgSpinnerEditable); }

    // The models
    void changed(Change change, bool notify);
    void setArrowSensitivity(Arrow& arrow, unsigned long sensitivity);
    void step(const Arrow& arrow);
    void stepDouble(bool upward);
    void stepFloat(bool upward);
    // Static and free of side effects, so restoreModification can use it to compare a recorded
    // text with its float.
    static float floatOf(const VYRUnicodeString& text);
    int restoreModification(VYRMarshal& stream, const char* notificationName);

    // Typing
    void spinnerModifyVerify(XmTextVerifyCallbackStruct* change);
    void spinnerActivate();
    /// What the field reads, if the user has changed that since it was last shown or committed.
    std::optional<VYRUnicodeString> typedText() const;
    // Takes an optional because an undefined spinner may be committed without any typing, and then
    // uses the stored value.
    void commitDouble(const std::optional<VYRUnicodeString>& typed);
    void commitFloatOrText(const VYRUnicodeString& typed);

    // Widgets
    void createField();
    void createArrow(Arrow& arrow, const char* suffix, unsigned char direction, int side);
    void destroyArrows();
    void measure();
    void applySpinnerSensitivity();
    void showValue();
    void showText(const VYRUnicodeString& text);
    void applyArrowSensitivity(Arrow& arrow);
    void resizeParts();
    void placeParts();

    // The repeat
    void arrowPressed(Arrow& arrow);
    void arrowReleased();
    void arrowTimerProc();
    bool AnalyseTheCursorPosition() const;
    void letGoOfArrow();

    // All three models exist side by side whatever the style is, and a modification record holds
    // them all.
    FloatModel floats;
    DoubleModel doubles;
    VYRUnicodeString currentText;
    // Holds the default or a text that passed SetFormat's check, so it asks for at most one
    // floating number.
    std::string format = "%f";
    // Saved with each record; on replay it decides whether the text or the value is shown again.
    Change lastChange = ArrowOfText;
    // step sets this in text mode, and changed clears it.
    bool lastWasArrow = false;

    // The content that counts as already dealt with. typedText compares the field with it as text,
    // not as a number, so 5 and 5.0 are different.
    VYRUnicodeString settledText;
    bool showsUndefined = false;
    bool firstFocusPending = true;
    int visibleWidth = 5;
    int fieldHeight = 0;
    BSize arrowSize;

    Arrow up, down;
    /// The arrow that the user is holding down.
    Arrow* held = nullptr;
    x11::Timer repeatTimer;
};
