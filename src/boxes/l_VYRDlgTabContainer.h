#pragma once

#include "core/l_VYRDlgBox.h"
#include "x11/WidgetRef.h"

class TitleRow;
class l_VYRDlgPageTitle;
class l_VYRDlgTabPage;

/// A Motif form with a row of tabs over a frame, in which all pages lie in one place and one is mapped.
class l_VYRDlgTabContainer : public l_VYRDlgBox {
public:
    l_VYRDlgTabContainer(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long style);
    ~l_VYRDlgTabContainer() override;

    bool IsAKindOf(unsigned long code) const override
    {
        return code == Kind::TabContainer || l_VYRDlgBox::IsAKindOf(code);
    }
    void Build() override;
    void update(unsigned long flags) override;
    /// The client area for 0, otherwise the form.
    Widget GetBaseWidget(int which) const override { return which == 0 ? clientArea.get() : widget; }
    void GetMinRectDimensions(int* height, int* width) override;

    l_VYRDialog* GetFirstEditable() override;
    void BuildPowerInputFieldList(l_VYRDlgList& fields, int linked) override;
    void BuildSpeechDlgList(VYRListValVYRDlgSpeechControl* list) override;

    int SaveState(VYRNotification* notification, VYRMarshal& stream) override;
    int RestoreState(VYRNotification* notification, VYRMarshal& stream) override;

    int GetPageCount() const { return static_cast<int>(tabs.size()); }
    /// Null out of range.
    l_VYRDlgTabPage* GetPagePtr(int index) const;
    /// -1 for anything but its pages.
    int indexOf(const l_VYRDialog* page) const;
    Widget GetPageTitleBaseWidget(l_VYRDialog* page) const override;
    void SwitchPages(const int* order, int count);
    void RemoveAllPages();

    void SetSelectedPage(int index, int notify);
    void SetSelectedPage(l_VYRDialog* page, int notify) override { SetSelectedPage(indexOf(page), notify); }
    int GetSelectedPage() const { return _currentTabSelected; }
    l_VYRDlgTabPage* GetSelectedPagePtr() const { return GetPagePtr(_currentTabSelected); }
    bool isSelectedPage(const l_VYRDialog* page) const override;

    // For the pages

    void addPage(l_VYRDlgTabPage* page);
    /// Takes the page and its tab away, if it is there. When it answers true, the caller calls announceSelection as
    /// soon as it can let callbacks run.
    bool removePage(l_VYRDlgTabPage* page);
    void announceSelection();
    /// Gives the page's tab, once there is one, the page's title, icon and sensitivity.
    void ModifyPage(l_VYRDlgTabPage& page);

private:
    struct Tab {
        l_VYRDlgTabPage* page;
        /// Null until the page is built.
        std::unique_ptr<l_VYRDlgPageTitle> title;
    };

    l_VYRDlgPageTitle* titleOf(const l_VYRDialog* page) const;

    void createWidgets();
    void buildPages();
    void AddPage(l_VYRDlgTabPage& page);
    void arrangeTitles();
    void applySize();
    void takeNaturalSize();
    BSize surround() const;
    void fitPage(l_VYRDlgTabPage& page);

    void TabSelect();
    void TitleSelectedCB(l_VYRDlgTabPage& page);
    void replaySelectionOf(const VYRString& pageName);

    std::vector<Tab> tabs;
    /// It may name no page: see GetSelectedPage of the envelope. A replay may also leave any number here.
    int _currentTabSelected = -1;
    std::unique_ptr<TitleRow> row;
    x11::WidgetRef clientArea;
};

/// Fails the replay with "RECORD ERROR RC = rc".
void SortieTabContainer(int rc);
