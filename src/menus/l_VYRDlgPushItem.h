/*
 * Declares the menu item that carries out a command and may show an icon.
 */
#pragma once

#include "menus/Entry.h"
#include "menus/l_VYRDlgMenuItem.h"

class l_VYRDlgPushItem : public l_VYRDlgMenuItem {
public:
    using l_VYRDlgMenuItem::l_VYRDlgMenuItem;

    bool IsAKindOf(unsigned long code) const override
    {
        return code == Kind::PushItem || l_VYRDlgMenuItem::IsAKindOf(code);
    }
    void update(unsigned long flags) override;
    void Paint() override { icon.paint(widget); }
    void ExecuteAccelerator(const char* argument) override;
    int SaveState(VYRNotification* notification, VYRMarshal& stream) override;
    int RestoreState(VYRNotification* notification, VYRMarshal& stream) override;

    /* Does not look at the sensitivity: the widget callback relies on Motif for that,
       ExecuteAccelerator tests it beforehand, and a replay goes ahead regardless. */
    void menuActivate();

private:
    void createWidget(Widget pane) override;

    EntryIcon icon;
};
