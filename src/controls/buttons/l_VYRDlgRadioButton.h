/*
 * Declares the radio button, a StateButton that a click can check but not uncheck; it becomes
 * unchecked through SetState or when a brother is chosen.
 */
#pragma once

#include "controls/buttons/StateButton.h"

class l_VYRDlgRadioButton : public StateButton {
public:
    l_VYRDlgRadioButton(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long style)
        : StateButton(father, name, envelope, style, 0)
    {
    }

    bool IsAKindOf(unsigned long code) const override
    {
        return code == Kind::RadioButton || l_VYRDlgControl::IsAKindOf(code);
    }
    void SetState(unsigned long newState, int notify) override;
    void ExecuteAccelerator(const char* argument) override;
    void BuildSpeechDlgList(VYRListValVYRDlgSpeechControl* list) override
    {
        addToSpeechList(list, "VYRDlgRadioButton");
    }
    int SaveState(VYRNotification* notification, VYRMarshal& stream) override;
    int RestoreState(VYRNotification* notification, VYRMarshal& stream) override;

private:
    /* Clicking a checked button asks for the state it already has, so SetState sends no
       notification. */
    void clicked(XEvent*) override { SetState(VYRDlgChecked, 1); }
    void takeState(unsigned long newState, int notifyBrothers);
};
