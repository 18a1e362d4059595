#pragma once

#include "controls/l_VYRDlgControl.h"

/// What check and radio buttons have in common: a state, and three looks that show it.
class StateButton : public l_VYRDlgControl {
public:
    void Build() override;
    void update(unsigned long flags) override;
    unsigned long GetState() const override { return state; }

protected:
    StateButton(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long style,
                unsigned long initialState);

    /// The event may be null. A toggle has already flipped its mark.
    virtual void clicked(XEvent* event) = 0;
    /// Runs between the icon and the state in each update.
    virtual void applyOwnChanges() {}
    virtual void showState();

    bool isChecked() const { return state == VYRDlgChecked; }
    bool isToggle() const { return look == Look::Toggle; }
    /// Any word but VYRDlgChecked unchecks.
    void storeState(unsigned long newState);

    unsigned long state;

private:
    enum class Look { Toggle, Button, FlatIcon };

    bool wantsFlatIcon() const { return fatherIs(Kind::ToolBar) && !iconNames().normal.IsNull(); }
    Widget createWidget();
    void listen();
    /// False when the button had to be built anew, in another look.
    bool applyIcon();
    void showAsTool(bool underPointer);
    void EnterLeaveWindowEH(XEvent* crossing);

    Look look = Look::Toggle;
};
