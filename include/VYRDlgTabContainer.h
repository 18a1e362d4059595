#pragma once
#pragma GCC visibility push(default)

#include "VYRDlgBox.h"

class VYRDlgTabPage;

/// Shows one of its pages at a time, under a row of tabs that scrolls when it is too long.
///
/// It takes the size of its largest pages at its first display; an empty one takes 200 by 200. Pages count from 0.
class VYRDlgTabContainer : public VYRDlgBox {
    VYR_DECLARE_CLASS;

    VYRDlgTabContainer(VYRDialog* father, const VYRString& name, unsigned long style = 0);

    /// With `notify` it notifies even when that page is selected already. Ignores a page that it does not hold.
    void SetSelectedPage(VYRDlgTabPage* page, int notify = 1);
    void SetSelectedPage(int index, int notify = 1);
    /// -1 until the first page is built, and after RemoveAllPages. It stays 0 when the only page is deleted.
    int GetSelectedPage() const;
    VYRDlgTabPage* GetSelectedPagePtr() const;

    /// Null out of range.
    VYRDlgTabPage* GetPagePtr(int index) const;
    int GetPageCount() const;

    /// Page k becomes the one that was page order[k]; the selected page stays selected. Ignores an order that is no
    /// permutation of all the pages.
    void SwitchPages(const int* order, int count);
    /// Destroys the pages without notifying. The container then takes its size anew.
    void RemoveAllPages();

    /// Sent when the user selects another page, when the first page is built, and when the selected page or one before
    /// it is removed.
    VYRNotification* GetTabSelectNotification() const;
};

#pragma GCC visibility pop
