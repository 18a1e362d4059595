/*
 * Keeps an ordered list of pages, each with a tab title once it is built, and shows the selected
 * page in front of the others. Pages enter through addPage and leave through removePage; Build
 * makes the form, the title row and the frame, and update then works off dirty bits in a fixed
 * order: children, titles, size, place in the father, selection. Most changes only alter the list
 * or _currentTabSelected and set a bit, so that the widgets follow in update, while a click on a
 * tab runs TabSelect at once. SaveState and RestoreState record the selected page by name and
 * replay it.
 */
#include "boxes/l_VYRDlgTabContainer.h"

#include "VYRDlgDialog.h"
#include "VYRDlgSpeechControl.h"
#include "VYRRecord.h"
#include "VYRServices.h"
#include "boxes/TitleRow.h"
#include "boxes/l_VYRDlgTabPage.h"
#include "core/Look.h"
#include "core/Record.h"
#include "core/l_VYRDlgStatic.h"
#include "x11/Geometry.h"

#include <Xm/DrawingA.h>
#include <Xm/Form.h>
#include <Xm/Frame.h>

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace {

// Bits of this class beside the shared Dirty ones; update takes each in a step of its own.
constexpr Dirty::Bits dirtySelection = 0x2000;
constexpr Dirty::Bits dirtyPlaceInFather = 0x40000000;
constexpr Dirty::Bits dirtyTitleRow = 0x80000000;

// Width and height of a container that has no pages when it takes its natural size.
constexpr int emptySize = 200;
constexpr int inset = 7;
/// Of the pages' frame, whose top lies under the tabs.
constexpr int shadow = 2;
/// What the minimum size adds to that of the pages.
constexpr BSize minimumSurround{18, 68};

// Refuses duplicates and indexes out of range, because SwitchPages moves each entry out of the old
// list once. With a count of 3, {2, 0, 1} passes and {0, 0, 2} does not.
bool isPermutation(const int* order, int count)
{
    std::vector<int> indexes(count);
    std::iota(indexes.begin(), indexes.end(), 0);
    return std::is_permutation(indexes.begin(), indexes.end(), order);
}

} // namespace

l_VYRDlgTabContainer::l_VYRDlgTabContainer(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope,
                                           unsigned long style)
    : l_VYRDlgBox(father, name, envelope, style)
{
    // Whatever the base constructor made of the style, this bit stays if the caller gave it.
    this->style |= style & VYRDlgNotResizable;
}

// Defined here because the header only declares the classes that the unique_ptr members have to
// delete.
l_VYRDlgTabContainer::~l_VYRDlgTabContainer() = default;

// ---- The pages

l_VYRDlgTabPage* l_VYRDlgTabContainer::GetPagePtr(int index) const
{
    return index >= 0 && index < GetPageCount() ? tabs[index].page : nullptr;
}

int l_VYRDlgTabContainer::indexOf(const l_VYRDialog* page) const
{
    const auto found = std::ranges::find(tabs, page, &Tab::page);
    return found == tabs.end() ? -1 : static_cast<int>(found - tabs.begin());
}

l_VYRDlgPageTitle* l_VYRDlgTabContainer::titleOf(const l_VYRDialog* page) const
{
    const int index = indexOf(page);
    return index < 0 ? nullptr : tabs[index].title.get();
}

Widget l_VYRDlgTabContainer::GetPageTitleBaseWidget(l_VYRDialog* page) const
{
    const l_VYRDlgPageTitle* tab = titleOf(page);
    return tab ? tab->GetBaseWidget() : nullptr;
}

void l_VYRDlgTabContainer::addPage(l_VYRDlgTabPage* page)
{
    tabs.push_back({page, nullptr});
}

// The selection stays on its page where it can. With pages A, B, C and C selected at 2, removing A
// gives 1, still C, while removing C gives min(2, 1) = 1, which is B. Removing the last page left
// gives 0, so the next page added at 0 counts as selected. The answer is also true when only the
// index of the selected page has moved.
bool l_VYRDlgTabContainer::removePage(l_VYRDlgTabPage* page)
{
    const int index = indexOf(page);
    if (index < 0)
        return false;
    // Has to be read before erase, which deletes the title.
    const bool hadTitle = tabs[index].title != nullptr;
    tabs.erase(tabs.begin() + index);
    if (dying)
        return false;

    invalidate(dirtyTitleRow);
    if (index > _currentTabSelected)
        return false;
    if (index < _currentTabSelected)
        --_currentTabSelected;
    _currentTabSelected = std::max(0, std::min(_currentTabSelected, GetPageCount() - 1));
    invalidate(dirtySelection);
    return hadTitle;
}

void l_VYRDlgTabContainer::RemoveAllPages()
{
    if (tabs.empty())
        return;
    // The list is emptied first, so each page's Destroy finds itself gone in removePage and
    // neither moves the selection nor announces it. The old titles live until the loop ends.
    for (const Tab& tab : std::exchange(tabs, {}))
        tab.page->Destroy(1);
    _currentTabSelected = -1;
    // A size of 0 by 0 makes applySize work out the natural size again.
    rect.width = rect.height = 0;
    invalidate(dirtyTitleRow | Dirty::Size | dirtyPlaceInFather);
}

// order[i] is the former index of the page that comes to place i: pages A, B, C with {2, 0, 1}
// become C, A, B. A selected A moves from 0 to 1, since the selection follows the page and not the
// number. A wrong count or a list that is no permutation changes nothing.
void l_VYRDlgTabContainer::SwitchPages(const int* order, int count)
{
    if (!order || count != GetPageCount() || !isPermutation(order, count))
        return;
    const l_VYRDlgTabPage* selected = GetSelectedPagePtr();
    std::vector<Tab> former = std::exchange(tabs, {});
    std::vector<l_VYRDialog*> pages;
    for (int index = 0; index < count; ++index)
        pages.push_back(tabs.emplace_back(std::move(former[order[index]])).page);
    reorderChildren(pages);

    if (selected)
        _currentTabSelected = indexOf(selected);
    invalidate(dirtyTitleRow | dirtySelection);
}

// Called by the page when its title, icon or sensitivity changes, and by AddPage for a new tab.
// Before the tab exists there is nothing to do, as AddPage will come here later.
void l_VYRDlgTabContainer::ModifyPage(l_VYRDlgTabPage& page)
{
    l_VYRDlgPageTitle* tab = titleOf(&page);
    if (!tab)
        return;
    tab->SetLabel(page.GetTitle());
    tab->SetIcon(page.iconNames().normal);
    x11::set(tab->GetBaseWidget(), XmNsensitive, page.IsGloballySensitive());
    // A new label or icon can change the size of the tab, so the row is arranged again.
    invalidate(dirtyTitleRow);
}

// ---- The selection

bool l_VYRDlgTabContainer::isSelectedPage(const l_VYRDialog* page) const
{
    return page && page == GetSelectedPagePtr();
}

// Only the number changes here; update brings the page to the front. An index without a page, such
// as the -1 that indexOf gives for a stranger, leaves the selection alone.
void l_VYRDlgTabContainer::SetSelectedPage(int index, int notify)
{
    if (!GetPagePtr(index))
        return;
    _currentTabSelected = index;
    invalidate(dirtySelection);
    if (notify)
        announceSelection();
}

void l_VYRDlgTabContainer::announceSelection()
{
    Advise(sharedNotification<VYRDlgTabSelectNotification>());
}

void l_VYRDlgTabContainer::TitleSelectedCB(l_VYRDlgTabPage& page)
{
    // Has to be compared before the selection is overwritten. A click on the tab already selected
    // still runs TabSelect, which sets the state of the tabs again, but moves no focus and sends
    // no notification.
    const bool changes = !isSelectedPage(&page);
    _currentTabSelected = indexOf(&page);
    TabSelect();
    if (!changes)
        return;
    ModifyPowerInput();
    page.requestFocus();
    announceSelection();
}

/// Brings the selected page, if there is one, to the front.
void l_VYRDlgTabContainer::TabSelect()
{
    l_VYRDlgTabPage* selected = GetSelectedPagePtr();
    // titleOf answers null for a null page too, so this covers both no selection and a page that
    // has no tab yet.
    if (!titleOf(selected))
        return;
    if (l_VYRDialog* window = GetWindowFather())
        window->CloseOpenCombo();

    // applySize passes over the pages behind, so this page may still have an older size.
    fitPage(*selected);
    for (const Tab& tab : tabs) {
        tab.page->setInFront(tab.page == selected);
        if (tab.title)
            tab.title->SetActive(tab.page == selected);
    }
    row->follow(_currentTabSelected);
}

// ---- Building and updating

void l_VYRDlgTabContainer::Build()
{
    if (father && beginBuild()) {
        // Titles of an earlier build belong to the old row, and buildPages makes new ones only for
        // pages without a title.
        for (Tab& tab : tabs)
            tab.title.reset();
        createWidgets();
        rect.width = rect.height = 0;
        markDirty(Dirty::Children | Dirty::Size | Dirty::Position | Dirty::Visibility);
    }
    // Runs even when nothing was built, so that a repeated Build works off the bits still set.
    update(0);
}

void l_VYRDlgTabContainer::createWidgets()
{
    // With this policy the form does not follow the size of its children; applySize sets it.
    adoptWidget(x11::create(XmCreateForm, father->GetBaseWidget(0), "form",
                            look::colours().add(XmNresizePolicy, XmRESIZE_NONE)));
    RemoveBulletinBoardCallback(widget);
    InstallFocusHandler();
    // Comes before the frame, which is attached to the row's area.
    row = std::make_unique<TitleRow>(widget, inset);

    // The negative top offset moves the frame's shadow up under the lower edge of the tabs.
    const Widget workArea =
        x11::create(XmCreateFrame, widget, "_workAreaWidget",
                    look::colours()
                        .add(XmNshadowType, XmSHADOW_OUT, XmNshadowThickness, shadow)
                        .add(XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, row->area(), XmNtopOffset, -shadow)
                        .add(XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, inset)
                        .add(XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, inset)
                        .add(XmNbottomAttachment, XmATTACH_FORM, XmNbottomOffset, inset));
    clientArea = x11::create(XmCreateDrawingArea, workArea, "_clientAreaWidget", look::layoutArea());
    XtManageChild(clientArea);
    XtManageChild(workArea);
}

void l_VYRDlgTabContainer::update(unsigned long flags)
{
    // Children come first, as their tabs must exist before the row can be arranged. The flag is
    // withheld from the base update below, because they have been built by then.
    if (built && (takeDirty(Dirty::Children) || (flags & Dirty::Children)))
        buildPages();
    if (!built)
        return;
    // Taken without any action, so the base update no longer finds it set.
    takeDirty(Dirty::Title);
    // Comes before the size, since a change in the row's height marks Dirty::Size for the next
    // step.
    if (takeDirty(dirtyTitleRow))
        arrangeTitles();
    if (takeDirty(Dirty::Size))
        applySize();
    if (takeDirty(dirtyPlaceInFather))
        refitInFather();
    // Comes after the size, so that TabSelect fits the selected page to the final measures.
    if (takeDirty(dirtySelection)) {
        TabSelect();
        ModifyPowerInput();
    }
    l_VYRDlgBox::update(flags & ~Dirty::Children);
}

void l_VYRDlgTabContainer::buildPages()
{
    // built is asked again around each child's Build, so that no further child is built or given a
    // tab once it has become false.
    forEachChild([this](l_VYRDialog& child) {
        if (built)
            child.Build();
        // A child that is not a page has index -1 and so gets no tab.
        if (l_VYRDlgTabPage* page = GetPagePtr(indexOf(&child)); built && page && !titleOf(page))
            AddPage(*page);
    });
}

/// Gives a page its tab. The first page to get one is selected.
void l_VYRDlgTabContainer::AddPage(l_VYRDlgTabPage& page)
{
    const int index = indexOf(&page);
    // The callback holds a reference to the page. The title lies in the page's own entry, so
    // removePage deletes both together.
    tabs[index].title =
        std::make_unique<l_VYRDlgPageTitle>(row->box(), page.name, [this, &page] { TitleSelectedCB(page); });
    page.InstallFurtifHelpHandler(GetPageTitleBaseWidget(&page));
    ModifyPage(page);
    fitPage(page);

    // With no selection yet, this page is selected and announced. If its index was chosen before
    // it had a tab, TabSelect could not act then, so it is only asked for again, without a
    // notification.
    if (_currentTabSelected == -1)
        SetSelectedPage(index, 1);
    else if (_currentTabSelected == index)
        markDirty(dirtySelection);
}

void l_VYRDlgTabContainer::arrangeTitles()
{
    std::vector<Widget> buttons;
    for (const Tab& tab : tabs)
        if (tab.title)
            buttons.push_back(tab.title->GetBaseWidget());
    const int formerHeight = row->height();
    row->arrange(buttons);
    if (row->height() != formerHeight)
        markDirty(Dirty::Size);
}

// ---- Sizes

BSize l_VYRDlgTabContainer::surround() const
{
    // The frame takes 2 * 7 + 2 * 2 = 18 in width. With a row 30 high it takes 14 + 30 + 2 = 46 in
    // height.
    return {2 * inset + 2 * shadow, 2 * inset + row->height() + shadow};
}

/// Does nothing while the container has no size.
void l_VYRDlgTabContainer::fitPage(l_VYRDlgTabPage& page)
{
    // Height goes before width here. A container 400 wide and 300 high with a row of 30 gives a
    // page 382 wide and 254 high.
    page.SetRectDimensions(1, 1, rect.height - surround().height, rect.width - surround().width, 1, 0);
}

/// The pages behind the selected one follow when their turn comes.
void l_VYRDlgTabContainer::applySize()
{
    // Remembered, because takeNaturalSize fills the rectangle and the loop below still has to
    // know.
    const bool hasNoSize = rect.width == 0 && rect.height == 0;
    if (hasNoSize)
        takeNaturalSize();
    x11::resize(widget, rect.width, rect.height);

    // The first sizing fits every page, and so does one without a selected page.
    for (int index = 0; index < GetPageCount(); ++index)
        if (hasNoSize || index == _currentTabSelected || !GetSelectedPagePtr())
            fitPage(*tabs[index].page);
    if (father)
        father->ChildMoved();
}

// Takes the largest width and the largest height, which may come from different pages. Pages of
// 100 by 80 and 60 by 120 with a row of 30 give 118 by 166.
void l_VYRDlgTabContainer::takeNaturalSize()
{
    if (tabs.empty()) {
        rect.width = rect.height = emptySize;
        return;
    }
    BSize largest{1, 1};
    bool allEmpty = true;
    for (const Tab& tab : tabs) {
        largest = {std::max(largest.width, tab.page->rect.width), std::max(largest.height, tab.page->rect.height)};
        allEmpty &= tab.page->GetChildCount() == 0;
    }
    // Applies only in the development stage with PAGESVIDES set: when no page has a child, the row
    // of tabs decides the width.
    if (allEmpty && VYRDevelopmentStage() && VYRGetEnv("PAGESVIDES"))
        largest.width = row->length();
    rect.width = largest.width + surround().width;
    rect.height = largest.height + surround().height;
}

// Uses a fixed surround and not the height of the row. Page minimums of at most 100 by 50 give 118
// by 118. If either pointer is null, neither value is written.
void l_VYRDlgTabContainer::GetMinRectDimensions(int* height, int* width)
{
    if (!height || !width)
        return;
    BSize largest;
    for (const Tab& tab : tabs) {
        BSize least;
        tab.page->GetMinRectDimensions(&least.height, &least.width);
        largest = {std::max(largest.width, least.width), std::max(largest.height, least.height)};
    }
    *width = largest.width + minimumSurround.width;
    *height = largest.height + minimumSurround.height;
}

// ---- Fields and speech

l_VYRDialog* l_VYRDlgTabContainer::GetFirstEditable()
{
    // Fields on the pages behind are never offered, here or in the power input list.
    return isShownAndEnabled() && GetSelectedPagePtr() ? GetSelectedPagePtr()->GetFirstEditable() : nullptr;
}

void l_VYRDlgTabContainer::BuildPowerInputFieldList(l_VYRDlgList& fields, int linked)
{
    // The link is inherited: once it is set here or by a caller above, the selected page gets it
    // too.
    linked |= static_cast<int>(style & VYRDlgPowerInputLink);
    if (linked && isShownAndEnabled() && GetSelectedPagePtr())
        GetSelectedPagePtr()->BuildPowerInputFieldList(fields, linked);
}

void l_VYRDlgTabContainer::BuildSpeechDlgList(VYRListValVYRDlgSpeechControl* list)
{
    if (list && GetAPIObject())
        list->Append(VYRDlgSpeechControl(GetAPIObject(), "VYRDlgTabContainer"));
    l_VYRDlgBox::BuildSpeechDlgList(list);
}

// ---- Capture and replay

void SortieTabContainer(int rc)
{
    record::fail(rc);
}

int l_VYRDlgTabContainer::SaveState(VYRNotification* notification, VYRMarshal& stream)
{
    // Writes the page's name and not its index, so that a replay finds the page even if the order
    // has changed.
    const l_VYRDlgTabPage* selected = GetSelectedPagePtr();
    if (noSaveState || !selected || !record::is<VYRDlgTabSelectNotification>(notification))
        return VYRRecordResult::NotSaved;
    SaveStyle(stream, IsA(), style);
    stream.Write(selected->name, selected->name.GetLengthInByte());
    return VYRRecordResult::Done;
}

int l_VYRDlgTabContainer::RestoreState(VYRNotification* notification, VYRMarshal& stream)
{
    if (!record::is<VYRDlgTabSelectNotification>(notification))
        return VYRRecordResult::NotRestored;
    if (!beginRestore(stream))
        return VYRRecordResult::Done;
    traceReplay("VYRDlgTabContainer", record::nameOf(notification));

    if (stream.NextType() == VYRMarshalType::Text) {
        replaySelectionOf(stream.ReadText());
    } else if (stream.NextType() == VYRMarshalType::Int) {
        // Any number can arrive here. For one without a page GetPagePtr answers null, and
        // TabSelect then does nothing.
        stream >> _currentTabSelected;
        record::traceDetail("_currentTabSelected= %d", _currentTabSelected);
    }
    invalidate(dirtySelection);
    announceSelection();
    return VYRRecordResult::Done;
}

// If several pages share the name, the first is taken. If none has it, the selection becomes -1
// and the replay fails as a mismatch, after messages that say where.
void l_VYRDlgTabContainer::replaySelectionOf(const VYRString& pageName)
{
    const auto found = std::ranges::find_if(tabs, [&](const Tab& tab) { return tab.page->name == pageName; });
    _currentTabSelected = found == tabs.end() ? -1 : indexOf(found->page);
    if (found == tabs.end()) {
        std::printf("/REPLAY/ RestoreState ERROR : The TabPage selected in the recording step:%s:\n",
                    pageName.CastToCharPtr());
        std::printf("/REPLAY/ RestoreState was not found in the list while replaying. Aborting...\n");
        std::printf("/REPLAY/ RestoreState I am a TabContainer, my name is %s\n", name.CastToCharPtr());
        record::printPath("/REPLAY/ RestoreState My path : ", *this);
        SortieTabContainer(record::mismatch);
    }
    record::traceDetail("_currentTabSelected= %d, %s", _currentTabSelected, pageName.CastToCharPtr());
}
