#pragma once

#include "core/l_VYRDlgBlackBox.h"
#include "x11/WidgetRef.h"

class VYRDlgMotif;

class l_VYRDlgMotif : public l_VYRDlgBlackBox {
public:
    l_VYRDlgMotif(l_VYRDialog* father, const VYRString& name, VYRDlgMotif* envelope, unsigned long style);

    bool IsAKindOf(unsigned long code) const override
    {
        return code == Kind::Motif || l_VYRDlgBlackBox::IsAKindOf(code);
    }
    void Build() override;
    void update(unsigned long flags) override;
    Widget GetBaseWidget(int which) const override;

    XtAppContext GetXtAppContext() const { return GetApplicationContext(); }
    Display* GetXtDisplay() const { return GetApplicationDisplay(); }
    Widget GetFatherWidget() const { return widget; }

    /// Names the client's widget under which the contextual menu is made.
    void SetContextualMenuFatherWidget(Widget target);

private:
    x11::WidgetRef contextualMenuFatherWidget;
};
