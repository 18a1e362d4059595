/*
 * Declares the push button that stands behind VYRDlgPushButton. The overridden control methods
 * build, refresh and destroy the widget, while the private ones split into the path of a press,
 * with its repetition, and the look with icon and text. Both halves share the inherited widget and
 * icon pixmaps.
 */
#pragma once

#include "controls/l_VYRDlgControl.h"
#include "x11/Timer.h"

class l_VYRDlgPushButton : public l_VYRDlgControl {
public:
    l_VYRDlgPushButton(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long style);

    bool IsAKindOf(unsigned long code) const override
    {
        return code == Kind::PushButton || l_VYRDlgControl::IsAKindOf(code);
    }
    void Build() override;
    void update(unsigned long flags) override;
    void Destroy(unsigned char really) override;
    void Paint() override;
    void Motion(XEvent* event) override;
    void ExecuteAccelerator(const char* argument) override;
    void BuildSpeechDlgList(VYRListValVYRDlgSpeechControl* list) override { addToSpeechList(list, "VYRDlgPushButton"); }
    int SaveState(VYRNotification* notification, VYRMarshal& stream) override;
    int RestoreState(VYRNotification* notification, VYRMarshal& stream) override;
    virtual void OnImmediate(VYRNotification* notification);

    void SetColor(unsigned char red, unsigned char green, unsigned char blue);
    // Empty until SetColor has obtained a pixel; Paint then fills the face with it.
    const std::optional<Pixel>& colour() const { return swatch; }

    void pushButtonPressed();
    void pushButtonRelease();

private:
    Widget createRaisedButton();
    void listen();
    void followPointer(XEvent* crossing);
    void leaveBulletinBoards();

    /// False when the button is dying afterwards.
    bool send(VYRNotification* notification);
    void closePalette();
    void pushButtonArmed();
    void pushButtonTimerProc();
    bool isStillHeld();

    // The look with icon and text, which the letter paints itself.
    void SetLabel(const VYRUnicodeString& text);
    void SetIcon(const VYRString& iconName);
    // The length only tells whether there is text: below 1, no line height is set off against the
    // icon.
    void UpdateMarginHeight(int textLength);
    void PaintIconAndText();

    std::optional<Pixel> swatch;
    BSize iconSize;

    // Idle means not held, or not repetitive; Armed covers the first notification after the press,
    // and Repeating the ones the timer brings.
    enum class Repeat { Idle, Armed, Repeating };
    Repeat repeat = Repeat::Idle;
    x11::Timer repeatTimer;
};
