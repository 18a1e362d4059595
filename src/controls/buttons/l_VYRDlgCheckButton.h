#pragma once

#include "controls/buttons/StateButton.h"
#include "x11/Timer.h"

class l_VYRDlgCheckButton : public StateButton {
public:
    l_VYRDlgCheckButton(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long style);
    ~l_VYRDlgCheckButton() override;

    bool IsAKindOf(unsigned long code) const override
    {
        return code == Kind::CheckButton || l_VYRDlgControl::IsAKindOf(code);
    }
    void SetState(unsigned long newState, int notify) override;
    void SetSensitivity(unsigned long sensitivity) override;
    void ExecuteAccelerator(const char* argument) override;
    void BuildSpeechDlgList(VYRListValVYRDlgSpeechControl* list) override
    {
        addToSpeechList(list, "VYRDlgCheckButton");
    }
    int SaveState(VYRNotification* notification, VYRMarshal& stream) override;
    int RestoreState(VYRNotification* notification, VYRMarshal& stream) override;

private:
    void clicked(XEvent* event) override;
    void applyOwnChanges() override;
    void showState() override;

    /// The icon box in whose palette the button stands, or null.
    l_VYRDialog* paletteOwner() const;
    void singleClick();
    void doubleClick();
    void TimeOut();
    /// Answers whether a click was being held back.
    static bool cancelHeldClick();
    bool sendModify();

    std::optional<std::uint32_t> lastClickTime;
    /// In a palette a click is held back until it is known not to begin a double click.
    x11::Timer clickTimer;
    static inline l_VYRDlgCheckButton* holdingClick = nullptr;
};
