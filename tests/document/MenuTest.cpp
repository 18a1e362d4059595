#include "MenuTest.h"

#include "application/SharedState.h"
#include "rig/Bitmaps.h"

#include <X11/IntrinsicP.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <Xm/MenuShell.h>
#include <Xm/RowColumn.h>
#include <Xm/RowColumnP.h>
#include <Xm/ToggleB.h>

using namespace rig;

extern "C" XmFocusData _XmGetFocusData(Widget widget);

namespace {

/// The beginning of Motif's record of the widget that has a shell's keys, which is in no installed header.
struct FocusRecord {
    Widget activeTabGroup, focusItem;
};

FocusRecord& focusRecordOf(Widget shell)
{
    return *reinterpret_cast<FocusRecord*>(_XmGetFocusData(shell));
}

class Menu : public DocumentTest {
protected:
    VYRDlgBarMenu& bar()
    {
        return document().GetMenuBar() ? *window->GetMenuBar() : entry<VYRDlgBarMenu>(*window, "bar");
    }
    VYRDlgSubMenu& submenu(const char* name, unsigned long style = 0)
    {
        return entry<VYRDlgSubMenu>(bar(), name, style);
    }

    void choose(VYRDlgSubMenu& menu, VYRDialog& item)
    {
        user.click(cascadeOf(menu));
        user.click(item);
    }
};

} // namespace

TEST_F(Menu, IsWorkedByMnemonicsAndBuiltOnlyWhenOpened)
{
    submenu("File");
    auto& format = submenu("Format");
    entry(format, "Units");
    auto& nested = entry<VYRDlgSubMenu>(format, "Use");
    entry(nested, "Metric");
    auto& item = entry(nested, "Mixed");
    show(document());
    EXPECT_FALSE(nested.GetLetterObject()->built);
    EXPECT_EQ(areaOf(find(document(), "docCa")).y, areaOf(bar()).bottom());

    user.activate(view);
    for (const char* key : {"Alt+o", "s", "i"})
        user.key(key);
    EXPECT_EQ(sentBy(item), Names{"MenuIActivate"});
    EXPECT_EQ(linesOf(format), Names{});
}

TEST_F(Menu, ChoosesDefaultMnemonics)
{
    const struct {
        Names titles;
        std::string given, expected;
    } cases[] = {{{"File", "Format", "Find"}, "___", "Foi"},
                 {{"Print", "Open"}, "_p", "rp"},
                 {{"Save", "Xs"}, "x_", "SX"},
                 {{"Stop", "Save"}, "_s", "tS"},
                 {{"save"}, "S", "s"},
                 {{"a", "A", ". ."}, "_x_", "ax_"}};
    for (const auto& [titles, given, expected] : cases) {
        auto& menu = submenu("menu");
        entry<VYRDlgSeparatorItem>(menu, "Fs");
        std::vector<VYRDialog*> items;
        for (const std::string& title : titles) {
            const char mnemonic = given[items.size()];
            items.push_back(&entry(menu, title));
            items.back()->SetMnemonic(mnemonic == '_' ? '\0' : mnemonic);
        }
        show(document());
        std::string chosen;
        for (VYRDialog* item : items)
            chosen += item->GetMnemonic() == '\0' ? '_' : static_cast<char>(item->GetMnemonic());
        EXPECT_EQ(chosen, expected) << titles[0];
    }
}

TEST_F(Menu, KeepsRadioGroupsApartAndReplaysTheChoices)
{
    VYRDlgSubMenu* menu = nullptr;
    std::vector<VYRDialog*> items;
    const auto build = [&] {
        menu = &submenu("View");
        items = {&entry<VYRDlgRadioItem>(*menu, "Shaded"), &entry<VYRDlgRadioItem>(*menu, "Wireframe")};
        entry<VYRDlgSeparatorItem>(*menu, "line");
        items.insert(items.end(), {&entry<VYRDlgRadioItem>(*menu, "Parallel"), &entry<VYRDlgCheckItem>(*menu, "Grid"),
                                   &entry(*menu, "Fit")});
        show(document());
    };
    const auto check = [&] {
        const Names sent[] = {
            {"RadIModify", "RadIModify"}, {"RadIModify"}, {"RadIModify"}, {"ChkIModify"}, {"MenuIActivate"}};
        for (std::size_t i = 0; i < items.size(); ++i)
            EXPECT_EQ(sentBy(*items[i]), sent[i]) << i;
        user.click(cascadeOf(*menu));
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(items[i]->GetLetterObject()->GetState(), i ? VYRDlgChecked : VYRDlgUnchecked) << i;
            EXPECT_EQ(XmToggleButtonGetState(Thing(items[i]).widget), i != 0) << i;
        }
        screenshot("toggles");
        user.key("Escape");
    };
    capture([&] {
        build();
        for (const int chosen : {0, 2, 1, 1, 3, 4})
            choose(*menu, *items[chosen]);
        check();
    });
    EXPECT_SUCCEEDS(replay(build, check));
}

TEST_F(Menu, TakesAnyOtherStateAsUnchecked)
{
    auto& item = entry<VYRDlgCheckItem>(submenu("View"), "Grid");
    item.SetState(VYRDlgChecked, 0);
    item.SetState(7, 1);
    item.SetState(7, 1);
    EXPECT_EQ(item.GetState(), VYRDlgUnchecked);
    EXPECT_EQ(sentBy(item), Names{"ChkIModify"});
}

TEST_F(Menu, ReusesCascadesWithoutTheirPast)
{
    auto* old = &submenu("Old", VYRDlgDisable);
    auto* help = &submenu("Help", VYRDlgHelpMenu);
    submenu("Last");
    show(document());
    const Widget cascade = cascadeOf(*old), helpCascade = cascadeOf(*help);
    EXPECT_GT(areaOf(helpCascade).x, areaOf(bar()).centre().x);
    delete help;
    delete old;
    settle();
    EXPECT_FALSE(isShown(cascade));

    auto& fresh = submenu("Mesh");
    fresh.SetMnemonic('e');
    auto& item = entry(fresh, "Refine");
    auto& about = submenu("About", VYRDlgHelpMenu);
    settle();
    EXPECT_EQ(cascadeOf(fresh), cascade);
    EXPECT_EQ(cascadeOf(about), helpCascade);
    EXPECT_EQ(textOf(cascade), "Mesh");
    choose(fresh, item);
    user.key("Alt+e");
    user.key("r");
    EXPECT_EQ(sentBy(item), (Names{"MenuIActivate", "MenuIActivate"}));

    delete &bar();
    settle();
    EXPECT_EQ(DlgWidgetListIgnored.count, 0);
    EXPECT_EQ(window->GetMenuBar(), nullptr);
    EXPECT_EQ(areaOf(find(document(), "docCa")), areaOf(shellOf(view)));
}

TEST_F(Menu, NewBarReplacesTheOldOneInDocumentsAndDialogs)
{
    add<VYRDlgPushButton>(0, "The contents of the dialog");
    dialog().SetRectPosition(700, 100);
    for (VYRDlgWindow* owner : std::initializer_list<VYRDlgWindow*>{&document(), &dialog()}) {
        auto& first = entry<VYRDlgBarMenu>(*owner, "first");
        entry<VYRDlgSubMenu>(first, "Old");
        show(*owner);
        auto& second = entry<VYRDlgBarMenu>(*owner, "second");
        auto& menu = entry<VYRDlgSubMenu>(second, "New");
        auto& item = entry(menu, "Item");
        settle();
        new VYRDlgDialog(owner, "later", 0);
        settle();
        EXPECT_EQ(find(*owner, "first"), nullptr);
        EXPECT_EQ(areaOf(second).y, areaOf(shellOf(second)).y);
        EXPECT_LE(areaOf(second).bottom(), areaOf(owner->GetLetterObject()->GetBaseWidget(0)).y);
        choose(menu, item);
        EXPECT_EQ(sentBy(item), Names{"MenuIActivate"});
    }
    screenshot("bars");
}

TEST_F(Menu, ABarDeletedBeforeTheWindowCatchesUpLeavesNoTrace)
{
    entry<VYRDlgSubMenu>(bar(), "Old");
    show(document());
    auto* old = window->GetMenuBar();
    auto& fresh = entry<VYRDlgBarMenu>(*window, "fresh");
    auto& item = entry(entry<VYRDlgSubMenu>(fresh, "New"), "Item");
    delete old;
    settle();
    EXPECT_EQ(window->GetMenuBar(), &fresh);
    user.click(cascadeOf(*static_cast<VYRDlgSubMenu*>(fresh.GetChildFromChildNumber(0))));
    user.click(item);
    EXPECT_EQ(sentBy(item), Names{"MenuIActivate"});

    entry<VYRDlgBarMenu>(*window, "short-lived");
    delete window->GetMenuBar();
    settle();
    EXPECT_EQ(window->GetMenuBar(), nullptr);
    EXPECT_EQ(areaOf(find(document(), "docCa")).y, areaOf(shellOf(view)).y);
}

TEST_F(Menu, TornOffGrowsAndGoesWithItsLetter)
{
    auto* menu = &submenu("Tools", VYRDlgTearOffMenu);
    entry(*menu, "Measure");
    show(document());
    user.click(cascadeOf(*menu));
    user.click(XmGetTearOffControl(paneOf(*menu)));
    ASSERT_EQ(linesOf(*menu), Names{"Measure"});
    const x11::WidgetRef shell = shellOf(paneOf(*menu));
    const Area before = areaOf(shell.get());

    auto& item = entry(*menu, "Measure between two faces");
    settle();
    screenshot("tornoff");
    EXPECT_GT(areaOf(shell.get()).height, before.height);
    EXPECT_TRUE(areaOf(shell.get()).contains(areaOf(item)));
    user.click(item);
    EXPECT_EQ(sentBy(item), Names{"MenuIActivate"});

    delete menu;
    settle();
    EXPECT_FALSE(shell);
}

/// Motif is still handling the click on the item when its notification deletes the menu, and reads the torn-off shell
/// after that: the shell must outlive the click.
TEST_F(Menu, TornOffOutlivesTheClickOfAnItemThatDeletesIt)
{
    auto* menu = &submenu("View", VYRDlgTearOffMenu);
    auto& item = entry(*menu, "Zoom out");
    show(document());
    user.click(cascadeOf(*menu));
    user.click(XmGetTearOffControl(paneOf(*menu)));
    const x11::WidgetRef shell = shellOf(paneOf(*menu));
    ASSERT_FALSE(XmIsMenuShell(shell.get()));
    bool shellLeftAmidTheClick = true;
    on(item, item.GetMenuIActivateNotification(), [&] {
        delete menu;
        shellLeftAmidTheClick = !shell;
    });
    user.click(item);
    settle();
    EXPECT_FALSE(shellLeftAmidTheClick);
    EXPECT_FALSE(shell);
}

/// Motif shows a torn-off pane in its menu while the menu is open, and tears it off again once the click on one of its
/// entries has been handled, even when that click deleted or moved the menu, or deleted its document. The pane then
/// took its torn-off window with it behind the back of the bar, which would call the window when it went.
TEST_F(Menu, TornOffOpenInItsMenuMayBeDeletedOrMovedByItsItem)
{
    enum class Deed { DeleteMenu, DeleteDocument, MoveMenu };
    for (const Deed deed : {Deed::DeleteMenu, Deed::DeleteDocument, Deed::MoveMenu}) {
        auto* menu = &submenu("View", VYRDlgTearOffMenu);
        auto& item = entry(*menu, "Zoom out");
        show(document());
        user.click(cascadeOf(*menu));
        user.click(XmGetTearOffControl(paneOf(*menu)));
        const x11::WidgetRef shell = shellOf(paneOf(*menu));
        ASSERT_FALSE(XmIsMenuShell(shell.get()));
        user.click(cascadeOf(*menu));
        on(item, item.GetMenuIActivateNotification(), [&] {
            if (deed == Deed::DeleteMenu)
                delete std::exchange(menu, nullptr);
            else if (deed == Deed::DeleteDocument)
                delete std::exchange(window, nullptr);
            else
                menu->Reparent(nullptr);
        });
        user.click(item);
        EXPECT_FALSE(shell) << static_cast<int>(deed);
        delete std::exchange(window, nullptr);
        settle();
        if (deed == Deed::MoveMenu)
            delete menu;
        settle();
    }
}

/// When Motif cannot grab the pointer for a menu that it opens, it leaves a torn-off pane in the closed menu, where it
/// puts the pane while the menu is open. Closing the menu behind Motif's back leaves the same state. The pane then
/// destroyed its torn-off window with it, and the bar dismissed that window once more when it went.
TEST_F(Menu, TornOffLeftInItsClosedMenuMayBeDeleted)
{
    auto* menu = &submenu("View", VYRDlgTearOffMenu);
    entry(*menu, "Zoom out");
    show(document());
    user.click(cascadeOf(*menu));
    user.click(XmGetTearOffControl(paneOf(*menu)));
    const x11::WidgetRef shell = shellOf(paneOf(*menu));
    user.click(cascadeOf(*menu));
    XtPopdown(XtParent(paneOf(*menu)));
    delete menu;
    settle();
    EXPECT_FALSE(shell);
    delete std::exchange(window, nullptr);
    settle();
}

/// A torn-off pane that goes while Motif shows it in its menu takes its torn-off window along, yet the bar kept
/// Motif's callback that dismisses that window when the bar goes, and the bar read the freed window then. The soak
/// came there after the bar could not grab the pointer for the menu; the test destroys the open menu itself.
TEST_F(Menu, TornOffGoingInItsMenuLeavesTheBarNothingToDismiss)
{
    for (const bool menuFirst : {true, false}) {
        auto* menu = &submenu("View", VYRDlgTearOffMenu);
        menu->SetMnemonic('v');
        entry(*menu, "Zoom out");
        show(document());
        user.click(cascadeOf(*menu));
        user.click(XmGetTearOffControl(paneOf(*menu)));
        const x11::WidgetRef shell = shellOf(paneOf(*menu));
        ASSERT_FALSE(XmIsMenuShell(shell.get()));
        user.click(cascadeOf(*menu));
        ASSERT_TRUE(XmIsMenuShell(XtParent(paneOf(*menu))));
        // Not real input: the pane goes with its menu while it shows there.
        XtDestroyWidget(XtParent(paneOf(*menu)));
        settle();
        if (menuFirst) {
            delete menu;
            settle();
        }
        delete std::exchange(window, nullptr);
        settle();
        EXPECT_FALSE(shell) << menuFirst;
    }
}

/// The window manager takes a torn-off window off the screen with the window that it belongs to, and left it off when
/// that window came back, while Motif went on counting the pane as torn off: it closed into a window that no one could
/// see, and grabs for it failed.
TEST_F(Menu, TornOffComesBackWithItsWindow)
{
    add<VYRDlgPushButton>(0, "The contents of the dialog");
    dialog().SetRectPosition(700, 100);
    for (VYRDlgWindow* owner : std::initializer_list<VYRDlgWindow*>{&document(), &dialog()}) {
        SCOPED_TRACE(owner->GetName().str());
        auto& menu = entry<VYRDlgSubMenu>(entry<VYRDlgBarMenu>(*owner, "bar"), "View", VYRDlgTearOffMenu);
        auto& item = entry(menu, "Zoom out");
        show(*owner);
        user.click(cascadeOf(menu));
        user.click(XmGetTearOffControl(paneOf(menu)));
        const Widget tornOff = shellOf(paneOf(menu));
        ASSERT_TRUE(isShown(tornOff));

        owner->SetVisibility(VYRDlgHide);
        settle();
        EXPECT_FALSE(isShown(tornOff));
        owner->SetVisibility(VYRDlgShow);
        settle();
        EXPECT_TRUE(isShown(tornOff));
        user.click(item);
        EXPECT_EQ(sentBy(item), Names{"MenuIActivate"});
        EXPECT_EQ(shellOf(paneOf(menu)), tornOff);
    }
}

/// The window manager may close a torn-off window while its pane shows in its menu: the menu is open, or Motif could
/// not grab the pointer for it and left the pane there. Motif then destroyed the window and left the pane naming it as
/// its parent, and the next walk up from an entry read the freed shell: first the timer with which an entry clicked in
/// the torn-off window is drawn released a moment later.
TEST_F(Menu, TornOffClosedByTheWindowManagerWhileInItsMenuGoesOnceBackInItsWindow)
{
    for (const bool heldElsewhere : {false, true}) {
        SCOPED_TRACE(heldElsewhere);
        auto* menu = &submenu("View", VYRDlgTearOffMenu);
        menu->SetMnemonic('v');
        auto& item = entry(*menu, "Zoom out");
        show(document());
        user.click(cascadeOf(*menu));
        user.click(XmGetTearOffControl(paneOf(*menu)));
        const x11::WidgetRef tornOff = shellOf(paneOf(*menu));
        ASSERT_FALSE(XmIsMenuShell(tornOff.get()));
        user.click(item);
        EXPECT_EQ(sentBy(item), Names{"MenuIActivate"});

        Display* other = XOpenDisplay(DisplayString(XtDisplay(tornOff.get())));
        ASSERT_NE(other, nullptr);
        if (heldElsewhere) {
            user.activate(view);
            ASSERT_EQ(XGrabPointer(other, DefaultRootWindow(other), False, ButtonPressMask, GrabModeAsync,
                                   GrabModeAsync, None, None, CurrentTime),
                      GrabSuccess);
            XSync(other, False);
            tolerate("XtGrabPointer failed");
            user.key("Alt+v");
        } else {
            user.click(cascadeOf(*menu));
        }
        ASSERT_TRUE(XmIsMenuShell(XtParent(paneOf(*menu))));
        user.closeWindow(tornOff.get());
        // Motif's timer runs 100 ms after the click.
        user.pause(std::chrono::milliseconds(200));
        XCloseDisplay(other);
        // Open, the menu closes first.
        EXPECT_EQ(static_cast<bool>(tornOff), !heldElsewhere);
        user.key("Escape");
        EXPECT_FALSE(tornOff);
        EXPECT_TRUE(XmIsMenuShell(XtParent(paneOf(*menu))));
        choose(*menu, item);
        EXPECT_EQ(sentBy(item), Names{"MenuIActivate"});
        delete menu;
        settle();
    }
}

// The middle button drags the pane off, and Motif follows that drag in a loop of its own.
TEST_F(Menu, IsTornOffByDraggingItsControl)
{
    auto* menu = &submenu("Tools", VYRDlgTearOffMenu);
    auto& item = entry(*menu, "Measure");
    show(document());
    user.click(cascadeOf(*menu));
    const Area window = areaOf(document());
    const Point to = window.at(window.width - 150, window.height - 100);
    user.drag(XmGetTearOffControl(paneOf(*menu)), to, 2);
    settle();
    const Widget shell = shellOf(paneOf(*menu));
    ASSERT_FALSE(XmIsMenuShell(shell));
    EXPECT_TRUE(isShown(shell));
    user.click(item);
    EXPECT_EQ(sentBy(item), Names{"MenuIActivate"});
    delete menu;
    settle();
}

/// Motif follows the drag in a loop that waits for the middle button's release on the root window, under a grab that
/// it does not check. A menu that has lost its grab, as when its window was iconified, lets the release of a quick
/// click go to the control; and another program may hold the pointer. Either kept the program, and the desktop, in
/// that loop.
TEST_F(Menu, IsTornOffByAMiddleClickWhoseReleaseTheDragCannotSee)
{
    for (const bool heldElsewhere : {false, true}) {
        auto* menu = &submenu("Tools", VYRDlgTearOffMenu);
        auto& item = entry(*menu, "Measure");
        show(document());
        user.click(cascadeOf(*menu));
        // The server lets the menu's grab go with its window.
        user.iconify(document());
        user.deiconify(document());
        ASSERT_TRUE(isShown(paneOf(*menu)));

        user.moveTo(XmGetTearOffControl(paneOf(*menu)));
        // Both reach the server before the program reads the press.
        XTestFakeButtonEvent(observer(), Button2, True, CurrentTime);
        XTestFakeButtonEvent(observer(), Button2, False, CurrentTime);
        if (heldElsewhere) {
            user.activate(view);
            ASSERT_EQ(XGrabPointer(observer(), DefaultRootWindow(observer()), False, 0, GrabModeAsync, GrabModeAsync,
                                   None, None, CurrentTime),
                      GrabSuccess);
        }
        XSync(observer(), False);
        settle();
        XUngrabPointer(observer(), CurrentTime);
        const Widget shell = shellOf(paneOf(*menu));
        EXPECT_FALSE(XmIsMenuShell(shell)) << heldElsewhere;
        EXPECT_TRUE(isShown(shell)) << heldElsewhere;
        user.click(item);
        EXPECT_EQ(sentBy(item), Names{"MenuIActivate"}) << heldElsewhere;
        delete menu;
        settle();
    }
}

/// Once it has torn a pane off, Motif pops down the menus from the one that the bar records as open, without checking
/// that record. The soak met a pane that showed while its bar recorded none; the test clears the record behind Motif's
/// back.
TEST_F(Menu, IsTornOffWhileItsBarRecordsNoOpenMenu)
{
    for (const int button : {1, 2}) {
        auto* menu = &submenu("Tools", VYRDlgTearOffMenu);
        auto& item = entry(*menu, "Measure");
        show(document());
        user.click(cascadeOf(*menu));
        ASSERT_TRUE(isShown(paneOf(*menu)));
        RC_PopupPosted(XtParent(cascadeOf(*menu))) = nullptr;

        user.click(XmGetTearOffControl(paneOf(*menu)), button);
        settle();
        const Widget shell = shellOf(paneOf(*menu));
        EXPECT_FALSE(XmIsMenuShell(shell)) << button;
        EXPECT_TRUE(isShown(shell)) << button;
        user.click(item);
        EXPECT_EQ(sentBy(item), Names{"MenuIActivate"}) << button;
        delete menu;
        settle();
    }
}

TEST_F(Menu, ACheckItemOfATornOffMenuMayDeleteItsDocument)
{
    auto* menu = &submenu("Tools", VYRDlgTearOffMenu);
    auto& item = entry<VYRDlgCheckItem>(*menu, "Stresses");
    show(document());
    user.click(cascadeOf(*menu));
    user.click(XmGetTearOffControl(paneOf(*menu)));
    ASSERT_EQ(linesOf(*menu), Names{"Stresses"});
    const x11::WidgetRef shell = shellOf(paneOf(*menu));

    on(item, item.GetChkIModifyNotification(), [&] { delete std::exchange(window, nullptr); });
    user.click(item);
    EXPECT_FALSE(shell);
}

/// Keys typed ahead while a pane is open in its menu reach the server before the first of them tears the pane off, and
/// come afterwards to its tear-off control, which Motif hides in the torn-off window: by the menu's keyboard focus, or
/// by the control's own window when the pointer was on it. With no entry enabled, as in the menu of a disabled window
/// that its mnemonic opens, Motif finds nothing to move to from there, and died on the null widget.
TEST_F(Menu, TornOffByKeyTakesNoKeysTypedAheadAtItsHiddenControl)
{
    const struct {
        bool disablesWindow, pointerOnControl;
        KeySym next;
    } cases[] = {{false, false, XK_Right}, {false, false, XK_Down}, {false, true, XK_Right}, {true, false, XK_Right}};
    for (const auto& [disablesWindow, pointerOnControl, next] : cases) {
        auto* menu = &submenu("View", VYRDlgTearOffMenu);
        auto& item = entry(*menu, "Fit all");
        entry(*menu, "Zoom out");
        show(document());
        const auto setEntries = [&](unsigned long sensitivity) {
            for (int index = 0; index < menu->GetChildCount(); ++index)
                menu->GetChildFromChildNumber(index)->SetSensitivity(sensitivity);
        };
        if (disablesWindow) {
            document().SetSensitivity(VYRDlgDisable);
            settle();
            user.activate(view);
            user.key("Alt+v");
        } else {
            user.click(cascadeOf(*menu));
        }
        const Widget control = XmGetTearOffControl(paneOf(*menu));
        if (pointerOnControl)
            user.moveTo(control);
        user.key("Up");
        if (!disablesWindow)
            setEntries(VYRDlgDisable);
        settle();
        for (const KeySym key : {KeySym{XK_Return}, next})
            for (const bool down : {true, false})
                XTestFakeKeyEvent(observer(), XKeysymToKeycode(observer(), key), down, CurrentTime);
        XSync(observer(), False);
        settle();
        ASSERT_FALSE(XmIsMenuShell(shellOf(paneOf(*menu)))) << disablesWindow << pointerOnControl << next;
        EXPECT_TRUE(isShown(shellOf(paneOf(*menu)))) << disablesWindow << pointerOnControl << next;

        document().SetSensitivity(VYRDlgEnable);
        setEntries(VYRDlgEnable);
        settle();
        user.click(item);
        EXPECT_EQ(sentBy(item), Names{"MenuIActivate"}) << disablesWindow << pointerOnControl << next;
        // Open in its menu again, the pane shows its control, which tears it off once more.
        user.click(cascadeOf(*menu));
        user.click(control);
        EXPECT_FALSE(XmIsMenuShell(shellOf(paneOf(*menu)))) << disablesWindow << pointerOnControl << next;
        EXPECT_TRUE(isShown(shellOf(paneOf(*menu)))) << disablesWindow << pointerOnControl << next;
        delete std::exchange(window, nullptr);
        settle();
    }
}

/// Motif ties a torn-off pane to the window and the bar that it was torn from, and would outlive them when they part.
TEST_F(Menu, TornOffIsPutBackWhenItsMenuOrBarLeaves)
{
    const struct {
        bool movesBar, open;
    } cases[] = {{false, false}, {true, false}, {true, true}};
    for (const auto& [movesBar, open] : cases) {
        auto* menu = &submenu("View", VYRDlgTearOffMenu);
        entry(*menu, "Zoom out");
        show(document());
        user.click(cascadeOf(*menu));
        user.click(XmGetTearOffControl(paneOf(*menu)));
        const x11::WidgetRef shell = shellOf(paneOf(*menu));
        ASSERT_FALSE(XmIsMenuShell(shell.get()));
        // Motif shows the pane in its menu while that is open.
        if (open)
            user.click(cascadeOf(*menu));
        VYRDialog& leaving = movesBar ? static_cast<VYRDialog&>(bar()) : *menu;
        leaving.Reparent(nullptr);
        settle();
        EXPECT_FALSE(shell) << movesBar << open;
        delete std::exchange(window, nullptr);
        settle();
        delete &leaving;
        settle();
    }
}

/// A menu moved under nothing, or one whose bar was, still opens from the bar that stays in the window. Torn off, it
/// hung on that window, which did not take it along when it went.
TEST_F(Menu, IsPutBackWhenTornOffAfterItOrItsBarLeft)
{
    const struct {
        bool movesBar, openBefore;
    } cases[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    for (const auto& [movesBar, openBefore] : cases) {
        auto* menu = &submenu("View", VYRDlgTearOffMenu);
        entry(*menu, "Zoom out");
        show(document());
        if (openBefore)
            user.click(cascadeOf(*menu));
        VYRDialog& leaving = movesBar ? static_cast<VYRDialog&>(bar()) : *menu;
        leaving.Reparent(nullptr);
        settle();
        if (!openBefore)
            user.click(cascadeOf(*menu));
        ASSERT_TRUE(isShown(paneOf(*menu))) << movesBar << openBefore;

        user.click(XmGetTearOffControl(paneOf(*menu)));
        settle();
        EXPECT_TRUE(XmIsMenuShell(XtParent(paneOf(*menu)))) << movesBar << openBefore;
        EXPECT_FALSE(isShown(paneOf(*menu))) << movesBar << openBefore;
        delete std::exchange(window, nullptr);
        settle();
        delete &leaving;
        settle();
    }
}

/// An item moved under nothing leaves its menu, as any object does, but keeps its entry until it goes: the entry still
/// shows, after those that the menu places, and a click on it still reaches the application, outside the radio group.
TEST_F(Menu, AnItemMovedUnderNothingLeavesItsMenuAndKeepsItsEntryUntilItGoes)
{
    auto& menu = submenu("Section");
    auto& box = entry<VYRDlgRadioItem>(menu, "Box");
    auto& tube = entry<VYRDlgRadioItem>(menu, "Tube");
    show(document());
    choose(menu, box);
    EXPECT_EQ(tube.Reparent(nullptr), 1);
    EXPECT_EQ(tube.Reparent(nullptr), 0);
    EXPECT_EQ(menu.GetChildCount(), 1);
    entry(menu, "Flat bar");
    settle();
    sentBy(box);
    user.click(cascadeOf(menu));
    EXPECT_EQ(linesOf(menu), (Names{"Box", "Flat bar", "Tube"}));
    user.click(tube);
    EXPECT_EQ(sentBy(tube), Names{"RadIModify"});
    EXPECT_EQ(sentBy(box), Names{});
    EXPECT_EQ(box.GetState(), VYRDlgChecked);
    EXPECT_EQ(tube.GetState(), VYRDlgChecked);

    delete &tube;
    settle();
    user.click(cascadeOf(menu));
    EXPECT_EQ(linesOf(menu), (Names{"Box", "Flat bar"}));
    user.key("Escape");
}

TEST_F(Menu, ShowsIconsAndColumns)
{
    installIcon("Red", 0xff0000, 22);
    auto& menu = submenu("Parts");
    auto& item = entry(menu, "Bolt");
    auto& nested = entry<VYRDlgSubMenu>(menu, "Nuts");
    item.SetIconName("Red");
    nested.SetIconName("Red");
    entry<VYRDlgSeparatorItem>(menu, "line");
    for (int number = 3; number < 30; ++number)
        entry(menu, "Part" + std::to_string(number));
    show(document());
    user.click(cascadeOf(menu));
    screenshot("icons");
    EXPECT_EQ(Picture(item).count(0xff0000), 18 * 18);
    EXPECT_EQ(Picture(cascadeOf(nested)).count(0xff0000), 18 * 18);
    EXPECT_LT(areaOf(paneOf(menu)).width, 2 * areaOf(item).width);
    user.key("Escape");

    auto& last = entry(menu, "Part30");
    settle();
    user.click(cascadeOf(menu));
    EXPECT_GE(areaOf(last).x, areaOf(item).right());
}

TEST_F(Menu, MayBeDeletedByItsItemOrWhileOpenAndLeavesNothing)
{
    submenu("Keep");
    show(document());
    const auto popups = [] { return l_VYRDialog::GetApplicationWidget()->core.num_popups; };
    const Cardinal before = popups();
    for (const bool byItem : {true, false}) {
        auto* menu = &submenu("Window");
        auto& nested = entry<VYRDlgSubMenu>(*menu, "More");
        auto& item = entry(nested, "Close");
        on(item, item.GetMenuIActivateNotification(), [menu] { delete menu; });
        settle();
        user.click(cascadeOf(*menu));
        user.click(cascadeOf(nested));
        if (byItem)
            user.click(item);
        else
            delete menu;
        settle();
        user.click(view);
        EXPECT_EQ(sentBy(*view), Names{"PushBActivate"}) << byItem;
        EXPECT_EQ(popups(), before);
    }
}

/// When another client holds the pointer, Motif cannot grab it for a menu opened by its mnemonic. It then leaves the
/// pane unposted, yet the bar counts its shell as posted, and the next cascade would pop down that shell once it is
/// gone.
TEST_F(Menu, MayBeDeletedAfterItOpenedWithoutThePointer)
{
    auto& keep = submenu("Keep");
    auto& item = entry(keep, "Stay");
    auto* menu = &submenu("Model");
    entry(*menu, "Load");
    menu->SetMnemonic('o');
    show(document());
    user.activate(view);
    const Widget shell = XtParent(paneOf(*menu));

    Display* other = XOpenDisplay(DisplayString(XtDisplay(shell)));
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(XGrabPointer(other, DefaultRootWindow(other), False, ButtonPressMask, GrabModeAsync, GrabModeAsync, None,
                           None, CurrentTime),
              GrabSuccess);
    XSync(other, False);
    tolerate("XtGrabPointer failed");
    user.key("Alt+o");
    ASSERT_EQ(RC_PopupPosted(paneOf(bar())), shell);
    delete menu;
    settle();
    XCloseDisplay(other);

    EXPECT_NE(RC_PopupPosted(paneOf(bar())), shell);
    choose(keep, item);
    EXPECT_EQ(sentBy(item), Names{"MenuIActivate"});
}

TEST_F(Menu, DrawsNoAcceleratorTextOverItself)
{
    auto& menu = submenu("View");
    auto& item = entry(menu, "Fit");
    item.SetAcceleratorString("F5");
    auto& grid = entry<VYRDlgCheckItem>(menu, "Grid");
    grid.SetAcceleratorString("Ctrl+G");
    show(document());
    user.click(cascadeOf(menu));
    screenshot("accelerators");
    const Picture opened(paneOf(menu));
    for (VYRDialog* each : std::initializer_list<VYRDialog*>{&item, &grid})
        XClearArea(display(), XtWindow(Thing(each).widget), 0, 0, 0, 0, True);
    settle();
    EXPECT_EQ(Picture(paneOf(menu)), opened);
}

TEST_F(Menu, AcceleratorsWorkUnopenedUnlessTheMenuIsDisabled)
{
    auto& menu = submenu("View");
    auto& fit = entry(menu, "Fit");
    auto& grid = entry<VYRDlgCheckItem>(menu, "Grid");
    auto& shaded = entry<VYRDlgRadioItem>(menu, "Shaded");
    fit.SetAcceleratorString("Ctrl+F");
    grid.SetAcceleratorString("Ctrl+G");
    shaded.SetAcceleratorString("F5");
    show(document());
    for (const unsigned long sensitivity : {VYRDlgDisable, VYRDlgEnable}) {
        menu.SetSensitivity(sensitivity);
        settle();
        user.activate(document());
        for (const char* chord : {"F5", "Ctrl+f", "Ctrl+g", "Ctrl+g", "F5"})
            user.key(chord);
    }
    EXPECT_EQ(sentBy(fit), Names{"MenuIActivate"});
    EXPECT_EQ(sentBy(grid), (Names{"ChkIModify", "ChkIModify"}));
    EXPECT_EQ(sentBy(shaded), Names{"RadIModify"});
}

/// A torn-off pane that Motif shows in its menu keeps the entry that had the keys of its torn-off window, and gives
/// them back to that entry as the menu closes, whichever way it closes. An entry deleted meanwhile was given them after
/// its death.
TEST_F(Menu, TornOffOpenInItsMenuForgetsADeletedEntryThatHadItsKeys)
{
    enum class Close { Escape, ClickOnItsCascade, ClickElsewhere, WheelOnItsCascade, Choice };
    for (const Close close :
         {Close::Escape, Close::ClickOnItsCascade, Close::ClickElsewhere, Close::WheelOnItsCascade, Close::Choice}) {
        SCOPED_TRACE(static_cast<int>(close));
        auto* menu = &submenu("View", VYRDlgTearOffMenu);
        auto* zoomIn = &entry(*menu, "Zoom in");
        auto& zoomOut = entry(*menu, "Zoom out");
        int chosen = 0;
        on(zoomOut, zoomOut.GetMenuIActivateNotification(), [&] { ++chosen; });
        show(document());
        user.click(cascadeOf(*menu));
        user.click(XmGetTearOffControl(paneOf(*menu)));
        ASSERT_FALSE(XmIsMenuShell(shellOf(paneOf(*menu))));
        user.activate(paneOf(*menu));
        user.key("Down");
        user.key("Down");
        ASSERT_EQ(XmGetFocusWidget(shellOf(paneOf(*menu))), Thing(*zoomIn).widget);

        user.click(cascadeOf(*menu));
        delete zoomIn;
        settle();
        if (close == Close::Escape)
            user.key("Escape");
        else if (close == Close::ClickOnItsCascade)
            user.click(cascadeOf(*menu));
        else if (close == Close::ClickElsewhere)
            user.click(view);
        else if (close == Close::WheelOnItsCascade)
            user.wheel(cascadeOf(*menu), 1);
        else
            user.click(zoomOut);
        settle();
        ASSERT_FALSE(XmIsMenuShell(shellOf(paneOf(*menu))));
        user.click(zoomOut);
        EXPECT_EQ(chosen, close == Close::Choice ? 2 : 1);
        delete std::exchange(window, nullptr);
        settle();
    }
}

/// A torn-off pane lives in two shells, its menu's and its torn-off window's, and each keeps a record of the entry with
/// the keys. Motif traverses from the entry that the record names as the pane comes into that shell: the cascade's
/// select does as the menu opens, a click does in the torn-off window. An entry deleted while the pane was in the other
/// shell was forgotten only by the shell that it was in, and the traversal read it after its death.
TEST_F(Menu, TornOffForgetsADeletedEntryInBothItsShells)
{
    enum class Named { InTheMenuOpenedByTheWheel, InTheMenuOpenedByAClick, InTheMenuOpenedByItsMnemonic, InTheWindow };
    for (const Named named : {Named::InTheMenuOpenedByTheWheel, Named::InTheMenuOpenedByAClick,
                              Named::InTheMenuOpenedByItsMnemonic, Named::InTheWindow}) {
        SCOPED_TRACE(static_cast<int>(named));
        auto* menu = &submenu("View", VYRDlgTearOffMenu);
        menu->SetMnemonic('v');
        auto* zoomIn = &entry(*menu, "Zoom in");
        auto& zoomOut = entry(*menu, "Zoom out");
        int chosen = 0;
        on(zoomOut, zoomOut.GetMenuIActivateNotification(), [&] { ++chosen; });
        show(document());
        user.click(cascadeOf(*menu));
        user.click(XmGetTearOffControl(paneOf(*menu)));
        const Widget tornOff = shellOf(paneOf(*menu)), menuShell = RC_ParentShell(paneOf(*menu));
        ASSERT_TRUE(XmIsMenuShell(menuShell));
        if (named == Named::InTheWindow)
            user.click(cascadeOf(*menu));
        // Not real input: the shell that the pane is not in names one of its entries, the state to which the soak's
        // crash under a cascade's select points.
        focusRecordOf(named == Named::InTheWindow ? tornOff : menuShell).focusItem = Thing(*zoomIn).widget;
        delete zoomIn;
        settle();

        if (named == Named::InTheMenuOpenedByTheWheel)
            user.wheel(cascadeOf(*menu), 1);
        else if (named == Named::InTheMenuOpenedByAClick)
            user.click(cascadeOf(*menu));
        else if (named == Named::InTheMenuOpenedByItsMnemonic) {
            user.activate(document());
            user.key("Alt+v");
        } else
            user.key("Escape");
        user.click(zoomOut);
        EXPECT_EQ(chosen, 1);
        EXPECT_EQ(shellOf(paneOf(*menu)), tornOff);
        delete std::exchange(window, nullptr);
        settle();
    }
}

// Motif's traversal of a menu moves from the entry that an arrow comes to, and took the entry that it found without
// looking: from an entry withdrawn while it still held the menu's keys, in a menu where no other entry can take them,
// it found none and read through a null widget. The arrow is dropped instead, and the menu still closes and leaves
// the window working.
TEST_F(Menu, ArrowFromAWithdrawnEntryWithNowhereToGoIsDropped)
{
    auto& edit = submenu("Edit");
    entry<VYRDlgSeparatorItem>(edit, "Separator");
    show(document());
    for (const char* key : {"Up", "Down", "Left", "Right"}) {
        auto& undo = entry(edit, "Undo");
        settle();
        user.click(cascadeOf(edit));
        const Widget held = findLabelled(paneOf(edit), "Undo");
        user.moveTo(held);
        settle();
        XtUnmanageChild(held);
        user.key(key);
        settle();
        user.key("Escape");
        user.click(view);
        EXPECT_EQ(sentBy(*view), Names{"PushBActivate"}) << key;
        delete &undo;
        settle();
    }
    // An arrow with somewhere to go still moves the keys.
    entry(edit, "Cut");
    auto& copy = entry(edit, "Copy");
    settle();
    user.click(cascadeOf(edit));
    user.moveTo(findLabelled(paneOf(edit), "Cut"));
    user.key("Down");
    user.key("Return");
    EXPECT_EQ(sentBy(copy), Names{"MenuIActivate"});
}

/// A torn-off menu pressed beside its entries holds the keyboard and the pointer until the release, in Motif's drag. A
/// click whose press and release the server stamps alike (one of less than a millisecond, or one that a program sends)
/// lost its release, and the menu stayed so: arrows moved nothing, and every key of the program went to the menu.
TEST_F(Menu, TornOffClickedBesideItsEntriesLetsTheKeysGo)
{
    auto* menu = &submenu("View", VYRDlgTearOffMenu);
    entry(*menu, "Zoom in");
    auto& zoomOut = entry(*menu, "Zoom out");
    entry<VYRDlgCheckItem>(*menu, "Mesh");
    show(document());
    user.click(cascadeOf(*menu));
    user.click(XmGetTearOffControl(paneOf(*menu)));
    ASSERT_FALSE(XmIsMenuShell(shellOf(paneOf(*menu))));
    const Area pane = areaOf(paneOf(*menu));
    for (const int button : {1, 2, 3}) {
        SCOPED_TRACE(button);
        user.moveTo(pane.at(pane.width / 2, pane.height - 2));
        // Both reach the server before the program reads the press.
        XTestFakeButtonEvent(observer(), button, True, CurrentTime);
        XTestFakeButtonEvent(observer(), button, False, CurrentTime);
        XSync(observer(), False);
        settle();
        user.key("Down");
        user.key("Return");
        EXPECT_EQ(sentBy(zoomOut), Names{"MenuIActivate"});
    }
}

/// A key that reaches the server before the program reads it may come to the cascade of a submenu that the program
/// deletes meanwhile, torn off or not. The cascade stays until the next idle step: it opened the pane that went with
/// it, and Motif died in its pop-down as the menu closed after the pane's destruction.
TEST_F(Menu, AKeyTypedAheadOpensNoSubmenuDeletedMeanwhile)
{
    const struct {
        KeySym key;
        bool tornOff;
    } cases[] = {{XK_Right, false}, {XK_Return, false}, {XK_Right, true}};
    for (const auto& [key, tornOff] : cases) {
        SCOPED_TRACE(XKeysymToString(key) + std::string(tornOff ? ", torn off" : ""));
        auto& model = submenu("Model");
        auto* section = &entry<VYRDlgSubMenu>(model, "Section", tornOff ? VYRDlgTearOffMenu : 0);
        entry<VYRDlgRadioItem>(*section, "Box");
        auto& clamped = entry<VYRDlgCheckItem>(model, "Clamped");
        show(document());
        if (tornOff) {
            user.click(cascadeOf(model));
            user.key("Right");
            user.click(XmGetTearOffControl(paneOf(*section)));
            ASSERT_FALSE(XmIsMenuShell(shellOf(paneOf(*section))));
        }
        user.click(cascadeOf(model));
        ASSERT_EQ(XmGetFocusWidget(paneOf(model)), cascadeOf(*section));

        // It reaches the server before the program reads it.
        for (const bool down : {true, false})
            XTestFakeKeyEvent(observer(), XKeysymToKeycode(observer(), key), down, CurrentTime);
        XSync(observer(), False);
        delete section;
        settle();
        user.key("Escape");
        user.key("Escape");
        choose(model, clamped);
        EXPECT_EQ(sentBy(clamped), Names{"ChkIModify"});
        delete std::exchange(window, nullptr);
        settle();
    }
}

/// Keys that reach the server before the program reads any bear one stamp, and Motif's menus took each after the first
/// for one that they had handled. An arrow to the tear-off control and Return typed ahead tore the pane off yet left
/// the menu that it came from counted as open; as another menu opened, Motif closed that one and marked the torn-off
/// pane withdrawn. An arrow in the torn-off window then found no entry to go to, and Motif read through a null widget.
TEST_F(Menu, TornOffByKeysTypedAheadStillTakesArrows)
{
    auto* menu = &submenu("View", VYRDlgTearOffMenu);
    auto& zoomIn = entry(*menu, "Zoom in");
    auto& zoomOut = entry(*menu, "Zoom out");
    auto& model = submenu("Model");
    entry(model, "Section");
    show(document());
    user.click(cascadeOf(*menu));
    for (const KeySym key : {KeySym{XK_Up}, KeySym{XK_Return}})
        for (const bool down : {true, false})
            XTestFakeKeyEvent(observer(), XKeysymToKeycode(observer(), key), down, CurrentTime);
    XSync(observer(), False);
    settle();
    ASSERT_FALSE(XmIsMenuShell(shellOf(paneOf(*menu))));

    user.click(cascadeOf(model));
    user.key("Escape");
    user.activate(paneOf(*menu));
    user.moveTo(zoomIn);
    user.key("Down");
    user.key("Return");
    EXPECT_EQ(sentBy(zoomOut), Names{"MenuIActivate"});
}
