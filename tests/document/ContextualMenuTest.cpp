#include "MenuTest.h"

#include "application/l_VYRInteractiveApplication.h"
#include "x11/String.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

using namespace rig;

namespace {

/// For this long after it has posted a menu.
constexpr std::chrono::milliseconds motifIgnoresReleases{250};

class ContextualMenu : public DocumentTest {
protected:
    VYRDlgContextualMenu& menuOf(VYRDialog& owner, const Names& items, unsigned long style = 0)
    {
        auto& menu = entry<VYRDlgContextualMenu>(owner, "menu", style);
        for (const std::string& item : items)
            entry(menu, item);
        return menu;
    }

    /// Pops up over a thing, reads the pane of that menu, and dismisses it.
    Names linesOver(Spot spot, VYRDlgMenu& menu)
    {
        user.click(spot, 3);
        const Names lines = linesOf(menu);
        user.key("Escape");
        return lines;
    }

    void expectClickable(VYRDlgPushButton& button)
    {
        EXPECT_FALSE(l_VYRInteractiveApplication::sAContextualMenuIsDisplayed);
        user.click(button);
        EXPECT_EQ(sentBy(button), Names{"PushBActivate"});
    }
};

} // namespace

TEST_F(ContextualMenu, MergesTheMenusUnderThePointerAfreshEachTime)
{
    auto& outer = menuOf(document(), {"Fit"});
    auto& inner = menuOf(*view, {});
    auto& hide = entry(inner, "Hide");
    auto& nested = entry<VYRDlgSubMenu>(inner, "More", VYRDlgTearOffMenu);
    auto& deep = entry<VYRDlgCheckItem>(nested, "Deep");
    hide.SetAcceleratorString("Ctrl+H");
    show(document());
    EXPECT_EQ(view->GetContextualMenu(), &inner);

    for (int round = 0; round < 3; ++round) {
        user.click(view, 3);
        screenshot("contextual");
        ASSERT_EQ(linesOf(inner), (Names{"Fit", "-", "Hide", "More"}));
        EXPECT_EQ(x11::textOf(Thing(hide).widget, XmNacceleratorText), "Ctrl+H");
        user.pause(motifIgnoresReleases);
        user.click(cascadeOf(nested));
        user.click(deep);
        EXPECT_EQ(deep.GetState(), round % 2 ? VYRDlgUnchecked : VYRDlgChecked);
    }
    EXPECT_EQ(outer.GetDialog(), view);
    user.click(view, 3);
    user.key("h");
    EXPECT_EQ(sentBy(hide), Names{"MenuIActivate"});

    entry(inner, "Late");
    settle();
    EXPECT_EQ(linesOver(areaOf(shellOf(view)).at(0, 50), outer), Names{"Fit"});

    // The second press comes while the menu of the first is up.
    user.click(view, 3);
    user.click(areaOf(view).at(20, 20), 3);
    if (linesOf(inner).empty())
        user.click(areaOf(view).at(20, 20), 3);
    EXPECT_EQ(linesOf(inner), (Names{"Fit", "-", "Hide", "More", "Late"}));
    user.key("Escape");

    user.click(view, 3);
    user.key("Escape");
    delete view;
    EXPECT_EQ(outer.GetDialog(), nullptr);
}

TEST_F(ContextualMenu, DynamicShowsOnlyFreshItemsAndIsReplayed)
{
    VYRDlgContextualMenu* menu = nullptr;
    int popups = 0;
    Names chosen;
    const auto build = [&] {
        menu = &menuOf(document(), {"Stale"}, VYRDlgDynamicMenu);
        menuOf(*view, {"Fixed"});
        on(*menu, menu->GetVisibilityNotification(), [&] {
            if (menu->GetVisibility() != VYRDlgShow)
                return;
            const std::string name = "Fresh" + std::to_string(++popups);
            auto& item = entry(*menu, name);
            on(item, item.GetMenuIActivateNotification(), [&chosen, name] { chosen.push_back(name); });
        });
        show(document());
    };
    const auto check = [&] {
        EXPECT_EQ(chosen, (Names{"Fresh1", "Fresh2"}));
        EXPECT_EQ(menu->GetChildCount(), 0);
    };
    capture([&] {
        build();
        for (const char* name : {"Fresh1", "Fresh2"}) {
            user.click(view, 3);
            ASSERT_EQ(linesOf(*menu), (Names{name, "-", "Fixed"}));
            user.pause(motifIgnoresReleases);
            user.click(findLabelled(paneOf(*menu), name));
        }
        check();
    });
    EXPECT_SUCCEEDS(replay(build, check));
}

TEST_F(ContextualMenu, PressWithNothingToShowLeavesThePointerFree)
{
    dialog().SetRectPosition(700, 100);
    auto& button = show<VYRDlgPushButton>();
    show(document());
    EXPECT_EQ(dialog().GetContextualMenu()->GetName(), "defaultCtx");
    for (VYRDlgPushButton* target : {view, &button}) {
        user.click(target, 3);
        expectClickable(*target);
        user.key("Shift+F10");
        expectClickable(*target);
        menuOf(*target, {}, VYRDlgDynamicMenu);
        settle();
        user.click(target, 3);
        expectClickable(*target);
    }
}

TEST_F(ContextualMenu, MayBeDeletedWhilePosted)
{
    auto* owner = &menuOf(document(), {"Fit"});
    show(document());
    for (const bool ownsThePane : {false, true}) {
        auto* inner = &menuOf(*view, {"Hide"});
        settle();
        user.click(view, 3);
        ASSERT_EQ(linesOf(*inner), (Names{"Fit", "-", "Hide"}));
        delete (ownsThePane ? owner : inner);
        settle();
        expectClickable(*view);
        EXPECT_EQ(linesOver(view, ownsThePane ? *inner : *owner), Names{ownsThePane ? "Hide" : "Fit"});
    }

    user.click(view, 3);
    delete window;
    expectClickable(show<VYRDlgPushButton>());
}

/// While a menu is worked by dragging, the entry under the pointer is highlighted before it takes the focus. Motif
/// forgets a dead entry only when it has the focus, and unhighlighted this one once more as the menu closed.
TEST_F(ContextualMenu, AnEntryDeletedUnderTheDraggingPointerIsForgotten)
{
    document();
    for (const bool later : {false, true}) {
        auto& menu = menuOf(*view, {"Quarter"});
        auto* middle = &entry(menu, "Middle");
        show(document());
        user.press(view, 3);
        user.pause(motifIgnoresReleases);
        user.moveTo(findLabelled(paneOf(menu), "Quarter"));
        user.moveTo(*middle);
        if (later)
            middle->RequestDelayedDestruction();
        else
            delete middle;
        settle();

        user.moveTo(view);
        user.release(3);
        EXPECT_EQ(linesOf(menu), Names{}) << later;
        expectClickable(*view);
        delete &menu;
        settle();
    }
}

TEST_F(ContextualMenu, MovesWithItsOwnerToAnotherWindow)
{
    document();
    auto& menu = menuOf(*view, {"Hide"});
    show(document());
    dialog().SetRectPosition(700, 100);
    auto& button = show<VYRDlgPushButton>(0, "A button that gives the dialog its size");
    ASSERT_EQ(window->GetLetterObject()->GetDefaultContextualMenu(), menu.GetLetterObject());

    view->Reparent(&dialog());
    view->SetGridConstraints(1, 0, 1, 1, VYRDlgGridConstraints().justification);
    settle();
    user.resizeWindow(button, 0, 100);
    EXPECT_EQ(window->GetLetterObject()->GetDefaultContextualMenu(), nullptr);
    EXPECT_EQ(linesOver(areaOf(view).at(5, 3), menu), Names{"Hide"});
}

// Motif keeps the entry that had the pointer last as the pane's keyboard holder, and reads it when the pane goes down,
// one of its cascades opens, or a press in the pane takes the keys from it.
TEST_F(ContextualMenu, GoesDownOrOpensACascadeAfterTheEntryUnderThePointerWasDeleted)
{
    show(document());
    VYRDlgContextualMenu* menu = nullptr;
    VYRDlgPushItem* deeper = nullptr;
    const std::function<void()> ends[] = {
        [&] { delete std::exchange(menu, nullptr); },
        [&] { user.key("Escape"); },
        [&] {
            for (const char* mnemonic : {"m", "d"})
                user.key(mnemonic);
            EXPECT_EQ(sentBy(*deeper), Names{"MenuIActivate"});
        },
        [&] { user.click(areaOf(paneOf(*menu)).at(1, 1)); },
    };
    for (const auto& end : ends) {
        delete menu;
        menu = &menuOf(*view, {});
        entry(*menu, "Keep");
        deeper = &entry(entry<VYRDlgSubMenu>(*menu, "More"), "Deeper");
        auto* doomed = &entry(*menu, "Delete me");
        settle();
        user.click(view, 3);
        user.pause(motifIgnoresReleases);
        user.moveTo(findLabelled(paneOf(*menu), "Delete me"));
        settle();
        delete doomed;
        settle();
        ASSERT_EQ(linesOf(*menu), (Names{"Keep", "More"}));
        end();
        settle();
        expectClickable(*view);
    }
}

// Keys typed while a pop-up menu is up reach the server before the program has read the choice that takes the menu
// down, so they still come to the entry that had the menu's focus. The pane is emptied once the menu is down (here at
// once, since the entry's command brings its window up to date before it returns), and Motif's traversal found nothing
// to move to from an entry that was no longer managed.
TEST_F(ContextualMenu, KeysTypedAheadOfAChoiceDoNotReachTheEmptiedPane)
{
    show(document());
    const auto type = [](KeySym key) {
        for (const bool down : {true, false})
            XTestFakeKeyEvent(observer(), XKeysymToKeycode(observer(), key), down, CurrentTime);
    };
    for (const KeySym next : {XK_Left, XK_Right, XK_Up, XK_Down}) {
        auto& menu = menuOf(*view, {});
        auto& item = entry(menu, "Middle");
        on(item, item.GetMenuIActivateNotification(), [&] { view->Refresh(); });
        settle();
        user.click(view, 3);
        user.pause(motifIgnoresReleases);
        user.moveTo(findLabelled(paneOf(menu), "Middle"));
        // Return chooses the entry under the pointer. The arrow, typed with the pointer off the program's windows,
        // goes to the menu's focus.
        type(XK_Return);
        XTestFakeMotionEvent(observer(), 0, DisplayWidth(observer(), 0) - 1, DisplayHeight(observer(), 0) - 1,
                             CurrentTime);
        type(next);
        XSync(observer(), False);
        settle();
        EXPECT_EQ(sentBy(item), Names{"MenuIActivate"}) << XKeysymToString(next);
        expectClickable(*view);
        delete &menu;
        settle();
    }
}
