// What the base promises for any object, tried on each class: many are made of several widgets.

#include "core/CoreTest.h"

#include "VYRDlgCheckButton.h"
#include "VYRDlgCombo.h"
#include "VYRDlgContainer.h"
#include "VYRDlgContextualMenu.h"
#include "VYRDlgDecorator.h"
#include "VYRDlgDocument.h"
#include "VYRDlgEditor.h"
#include "VYRDlgIconBox.h"
#include "VYRDlgLabel.h"
#include "VYRDlgMotif.h"
#include "VYRDlgMultiList.h"
#include "VYRDlgProgress.h"
#include "VYRDlgPushItem.h"
#include "VYRDlgRadioButton.h"
#include "VYRDlgScrollBar.h"
#include "VYRDlgSelectorList.h"
#include "VYRDlgSlider.h"
#include "VYRDlgSpinner.h"
#include "VYRDlgSplitter.h"
#include "VYRDlgTabContainer.h"
#include "VYRDlgTabPage.h"
#include "VYRDlgToolBar.h"
#include "rig/Bitmaps.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;

namespace {

using Maker = VYRDialog* (*)(VYRDialog* father);

// Each instantiation is an ordinary function with the signature of Maker, which lets `controls`
// name a class and a style together as one constant entry. The object goes under `father`, and the
// tests delete the dialog, not the control.
template <class Object, unsigned long style = 0>
VYRDialog* make(VYRDialog* father)
{
    return new Object(father, "object", style);
}

template <unsigned long style>
VYRDialog* makeTable(VYRDialog* father)
{
    auto* table = new VYRDlgMultiList(father, "table", style);
    const VYRUnicodeString texts[] = {"bolt", "nut", "washer", "pin", "rivet", "stud"};
    // A count of 1 takes just "bolt" as the title of the single column. The next call puts all six
    // texts into column 0, so "bolt" is both the title and the first row.
    table->SetColumnTitles(1, texts);
    table->SetColumnItems(0, texts, 6);
    return table;
}

template <class List, unsigned long style = 0>
VYRDialog* makeList(VYRDialog* father)
{
    auto* list = new List(father, "list", style);
    for (const char* line : {"steel", "brass", "nylon"})
        list->SetLine(line);
    return list;
}

// The buttons refer to the icon "red" by name, so the fixture's constructor has to install it
// before this runs.
VYRDialog* makeIconBox(VYRDialog* father)
{
    auto* box = new VYRDlgIconBox(father, "icons");
    for (const char* name : {"first", "second"})
        (new VYRDlgPushButton(box, name))->SetIconName("red");
    return box;
}

// A style that changes how a class is built has an entry of its own, as with the three of the
// combo. A new entry is picked up by forEachControl() and by the two tests that walk the table
// themselves.
const Maker controls[] = {make<VYRDlgLabel>,
                          make<VYRDlgPushButton>,
                          make<VYRDlgCheckButton>,
                          make<VYRDlgRadioButton>,
                          make<VYRDlgEditor>,
                          make<VYRDlgEditor, VYRDlgEditorMultiLine>,
                          make<VYRDlgSpinner>,
                          make<VYRDlgSlider>,
                          make<VYRDlgScrollBar>,
                          make<VYRDlgProgress>,
                          make<VYRDlgMotif>,
                          makeList<VYRDlgSelectorList>,
                          makeList<VYRDlgCombo>,
                          makeList<VYRDlgCombo, VYRDlgComboDropDown>,
                          makeList<VYRDlgCombo, VYRDlgComboOptionStyle>,
                          makeTable<0>,
                          makeTable<VYRDlgWindowedDisplay>,
                          makeIconBox};

std::string nameOf(VYRDialog* object)
{
    return object->IsA() + (" with style " + std::to_string(object->GetStyle()));
}

class EveryClass : public CoreTest {
protected:
    EveryClass() { installIcon("red", 0xFF0000, 20); }

    /// Each control in turn, alone in a dialog and shown.
    void forEachControl(const std::function<void(VYRDialog&)>& prepare, const std::function<void(VYRDialog&)>& check)
    {
        for (const Maker maker : controls) {
            VYRDlgDialog* window = newDialog();
            VYRDialog* control = maker(window);
            SCOPED_TRACE(nameOf(control));
            // Comes before the window is shown, so that a tooltip, a menu or a disabled state is
            // already set when the control appears.
            prepare(*control);
            window->SetRectPosition(400, 300);
            show(*window);
            check(*control);
            // Takes the pointer off the window before it goes, so that the next control, shown at
            // the same place, is entered afresh.
            user.moveTo(Point{5, 5});
            delete window;
            settle();
        }
    }
};

TEST_F(EveryClass, ShowsItsTooltip)
{
    const auto isUp = [] { return find(l_VYRDialog::GetApplicationWidget(), "HelpShell") != nullptr; };
    forEachControl([](VYRDialog& control) { control.SetShortHelp("Tip"); },
                   [&](VYRDialog& control) {
                       user.glideTo(control);
                       EXPECT_TRUE(eventually(isUp, 3s));
                   });
}

TEST_F(EveryClass, TakesADrop)
{
    auto& source = add<VYRDlgPushButton>(0, "A_wide_button_to_drag");
    dialog().SetRectPosition(60, 60);
    application().SetDragAvailability(1);
    on(source, source.GetDragButtonNotification(), [this] { application().StartDrag(nullptr, DROPEFFECT_MOVE); });
    forEachControl([](VYRDialog&) {},
                   [&](VYRDialog& control) {
                       const Point start = areaOf(source).at(10, 10);
                       user.press(start);
                       // Each distance counts from the press, so the pointer ends 15 pixels to the
                       // right of it, not 27. These small steps with the button down begin the
                       // drag over the source.
                       for (const int distance : {1, 11, 15})
                           user.moveTo(start.movedBy(distance, 0));
                       user.glideTo(control);
                       user.release();
                       EXPECT_THAT(sentBy(control), testing::Contains("Drop"));
                   });
}

TEST_F(EveryClass, OffersItsContextualMenu)
{
    VYRDlgPushItem* item = nullptr;
    forEachControl(
        [&](VYRDialog& control) { item = new VYRDlgPushItem(new VYRDlgContextualMenu(&control, "menu"), "Do"); },
        [&](VYRDialog& control) {
            user.press(letterOf(&control)->GetBaseWidget(1), 3); // Of a combo, only the field counts.
            // An item without a widget is not passed to isShown(). The result is kept in a
            // variable, since a menu that did not come must not stop the release below.
            const bool offered = Thing(item).widget && isShown(item);
            EXPECT_TRUE(offered);
            user.pause(250ms);
            if (offered)
                user.glideTo(item);
            // Released whether or not the menu came, or the next control would start with button 3
            // down. Over the item, this release is what chooses it.
            user.release(3);
            EXPECT_EQ(sentBy(*item), Names{"MenuIActivate"});
        });
}

TEST_F(EveryClass, IsSilentWhileDisabled)
{
    forEachControl([](VYRDialog& control) { control.SetSensitivity(VYRDlgDisable); },
                   [&](VYRDialog& control) {
                       // Discards what the control sent while it was being shown, so that the
                       // check below counts just the click and the keys.
                       sentBy(control);
                       user.click(control);
                       user.type("1 ");
                       EXPECT_EQ(sentBy(control), Names{});
                   });
}

TEST_F(EveryClass, IsSilentBehindAModalDialog)
{
    forEachControl([](VYRDialog&) {},
                   [&](VYRDialog& control) {
                       auto* modal = new VYRDlgDialog(control.GetFatherWindow(), "modal", VYRDlgModal);
                       // Beside the control's window, not over it: the click has to land on the
                       // control's own place, so that its silence comes from the modal state and
                       // not from being covered.
                       showAside(*modal);
                       sentBy(control);
                       user.click(control);
                       EXPECT_EQ(sentBy(control), Names{});
                   });
}

TEST_F(EveryClass, MayLoseItsDialogInTheMiddleOfAnyNotification)
{
    VYRDlgDialog* window = nullptr;
    VYRDialog* control = nullptr;
    int countdown = 0;
    // Registered once for the whole test, it sees the later windows through the captured
    // variables. The order of the conditions matters: once the window is gone nothing is counted,
    // and a notification from another sender leaves the countdown alone.
    application().AddAnalyseNotificationCB(nullptr, nullptr, [&](VYRCommand* sender, VYRNotification*) {
        if (window && sender == control && --countdown == 0) {
            // The variable is null before the deletion starts, so a notification sent from inside
            // it can't delete the window twice.
            delete std::exchange(window, nullptr);
            // Carries out the pending destruction here, while the control is still in the middle
            // of sending.
            application().UpdateDisplay();
        }
    });
    for (const Maker maker : controls) {
        // At its first notification, at its second, and so on until it has sent them all.
        for (int fatal = 1; !window; ++fatal) {
            // For a control that sends two notifications, the rounds with 1 and 2 each lose the
            // window and leave `window` null, which lets the loop go on. In round 3 the countdown
            // stops at 1, the window survives, and that ends the loop.
            countdown = fatal;
            window = newDialog();
            control = maker(window);
            SCOPED_TRACE(nameOf(control) + " at " + std::to_string(fatal));
            show(*window);
            // Showing the window may already have used up the countdown; `control` then dangles
            // and must not be touched.
            if (window)
                user.click(control);
            if (window)
                user.type("1\n");
        }
        delete std::exchange(window, nullptr);
    }
}

TEST_F(EveryClass, MovesToAnotherDialogAndOutlivesTheFirst)
{
    for (const Maker maker : controls) {
        VYRDlgDialog* source = newDialog("source");
        VYRDialog* control = maker(source);
        SCOPED_TRACE(nameOf(control));
        showAside(*source);
        const Area before = areaOf(control);

        VYRDlgDialog* target = newDialog("target");
        auto* placeholder = new VYRDlgLabel(target, "placeholder");
        show(*target);
        ASSERT_EQ(control->Reparent(target), 1);
        control->SetFather(target);
        target->ReplaceKeepAttachments(control, placeholder);
        delete placeholder;
        // The first dialog dies before anything is checked, so that whatever the control still
        // used of it shows below.
        delete source;
        settle();

        EXPECT_EQ(shellOf(control), shellOf(target));
        EXPECT_TRUE(isShown(control));
        EXPECT_TRUE(areaOf(target).contains(areaOf(control)));
        EXPECT_GE(areaOf(control).width, before.width);
        user.click(control);
        user.type("1\t");
        // Closes a list or menu that the click may have opened, before its window is deleted.
        user.key("Escape");
        delete target;
        settle();
    }
}

TEST_F(EveryClass, ThatHoldsChildrenTakesAndGivesUpAMovedEditor)
{
    // The lambdas capture nothing and state their return type; without it they would return a
    // pointer to the derived class and not convert to Maker.
    const Maker holders[] = {
        make<VYRDlgFrame>,
        make<VYRDlgContainer>,
        [](VYRDialog* father) -> VYRDialog* {
            auto* splitter = new VYRDlgSplitter(father, "splitter");
            new VYRDlgLabel(splitter, "pane");
            return splitter;
        },
        [](VYRDialog* father) -> VYRDialog* {
            // The page is returned, not the container around it, so the editor moves into the
            // page.
            return new VYRDlgTabPage(new VYRDlgTabContainer(father, "tabs"), "page");
        },
        [](VYRDialog* father) -> VYRDialog* {
            auto* bar = new VYRDlgToolBar(father, "bar");
            new VYRDlgPushButton(bar, "tool");
            return bar;
        },
    };
    for (const Maker maker : holders) {
        VYRDlgDialog* home = newDialog("home");
        auto* editor = new VYRDlgEditor(new VYRDlgDecorator(home, "group"), "editor");
        showAside(*home);
        user.click(editor);
        user.type("a");

        auto* document = new VYRDlgDocument(&application(), "document");
        // The height comes before the width here: 300 high and 400 wide.
        document->SetRectDimensions(400, 300, 300, 400);
        VYRDialog* holder = maker(document);
        SCOPED_TRACE(nameOf(holder));
        ASSERT_EQ(editor->Reparent(holder), 1);
        delete home;
        show(*document);
        ASSERT_TRUE(isShown(editor));
        EXPECT_TRUE(areaOf(holder).overlaps(areaOf(editor)));
        user.click(editor);
        user.type("b");

        VYRDlgDialog* last = newDialog("last");
        ASSERT_EQ(editor->Reparent(last), 1);
        settle();
        user.resizeWindow(document, 20, 20);
        delete document;
        showAside(*last);
        user.click(editor);
        user.type("c");
        // One letter was typed in each of the three windows, so this shows that the text survived
        // both moves and that the keys reached the editor each time.
        EXPECT_EQ(textOf(editor), "abc");
        delete last;
    }
}

} // namespace
