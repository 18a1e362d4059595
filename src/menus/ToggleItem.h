#pragma once

#include "menus/l_VYRDlgMenuItem.h"

/// What check items and radio items have in common.
class ToggleItem : public l_VYRDlgMenuItem {
public:
    /// How the two classes differ.
    struct Traits {
        unsigned char indicatorType;
        const char* className;
        const char* notificationName;
        /// Names the state in the replay trace.
        const char* stateName;
    };

    ToggleItem(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long style,
               const Traits& traits)
        : l_VYRDlgMenuItem(father, name, envelope, style), traits(traits)
    {
    }

    unsigned long GetState() const override { return state; }
    void SetState(unsigned long newState, int notify) override;
    void update(unsigned long flags) override;
    int SaveState(VYRNotification* notification, VYRMarshal& stream) override;
    int RestoreState(VYRNotification* notification, VYRMarshal& stream) override;

protected:
    /// The user has chosen the item, and Motif has flipped its indicator.
    virtual void chosen() = 0;
    /// Runs when the item has been checked, before it says so.
    virtual void becameChecked(int /*notify*/) {}
    /// Unlike SetState, it notifies of a state that the item has already.
    void takeState(unsigned long newState, int notify);
    void showState();

private:
    void createWidget(Widget pane) override;
    bool isOwn(VYRNotification* notification) const;

    Traits traits;
    unsigned long state = VYRDlgUnchecked;
};
