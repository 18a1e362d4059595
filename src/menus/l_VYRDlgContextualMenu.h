#pragma once

#include "VYRSysWeakRef.h"
#include "menus/l_VYRDlgMenu.h"

/// The contextual menus of a window share one pop-up pane, which is the main widget of the window's default menu. Their
/// entries have widgets only from a press of button 3 to the idle step after the pane has gone down.
class l_VYRDlgContextualMenu : public l_VYRDlgMenu {
public:
    l_VYRDlgContextualMenu(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long style);

    bool IsAKindOf(unsigned long code) const override
    {
        return code == Kind::ContextualMenu || l_VYRDlgMenu::IsAKindOf(code);
    }
    void Build() override;
    void UnBuild() override;
    void update(unsigned long flags) override;
    void Destroy(unsigned char really) override;
    /// 0 gives the pane that this menu used last, any other value the one that its window has now.
    Widget GetBaseWidget(int which) const override;
    int SaveState(VYRNotification* notification, VYRMarshal& stream) override;
    int RestoreState(VYRNotification* notification, VYRMarshal& stream) override;

    VYRDialog* GetDialog() const { return dialog.get(); }

    /// Takes part in the current press: pops up, and puts the entries into the pane. Answers their number.
    int contribute(bool afterOthers);
    /// Puts the pane on the screen; false when there is none.
    bool post(XButtonEvent& press);

    virtual void popupMenu();
    /// Has the next idle step clear the menu.
    virtual void popdownMenu();
    /// Refuses, with 0, while the menu is popped up, unless it is forced. A forced clearing is not announced.
    int clearContents(int force);

    /// Pops down every menu of the current press.
    static void popdownMenuCB();
    /// Clears the menus of the last press, in case no idle step has come since.
    static void finishLastPopUp();

private:
    bool isDynamic() const;
    void joinPane();
    void createPane(l_VYRDialog& window);
    int entryCount() const;
    void discardEntries();
    bool announce(bool shown);

    bool poppedUp = false;
    VYRWeak<VYRDialog> dialog;
    x11::WidgetRef pane;
    /// The pane that the next clearing empties.
    x11::WidgetRef watchedPane;
};

/// The innermost menu of the current press; null between presses.
extern l_VYRDlgContextualMenu* currentCtx;
/// The menus that the last press popped up, outermost first.
extern l_VYRDlgList* ctxemptylist;
