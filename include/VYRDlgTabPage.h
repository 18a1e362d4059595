#pragma once
#pragma GCC visibility push(default)

#include "VYRDlgBox.h"
#include "VYRDlgLayoutOwner.h"

class VYRDlgTabContainer;

/// A page of a tab container, which lays its children out as a frame does.
///
/// Its tab shows its title, its icon and its help, and cannot be clicked while the page is disabled. A click on the tab
/// gives the keyboard to the page's first editable field.
class VYRDlgTabPage : public VYRDlgBox, public VYRDlgLayoutOwner {
    VYR_DECLARE_CLASS;

    VYRDlgTabPage(VYRDlgTabContainer* father, const VYRString& name, unsigned long style = 0);
};

#pragma GCC visibility pop
