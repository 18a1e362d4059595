#pragma once
#pragma GCC visibility push(default)

class VYRDlgToolBar;

/// What an application framework needs of a tool bar, which may be null.
class VYRDlgToolBarProtected {
public:
    static int IsActuallyVisible(VYRDlgToolBar* toolBar);
    static void ForceVisibility(VYRDlgToolBar* toolBar);
};

#pragma GCC visibility pop
