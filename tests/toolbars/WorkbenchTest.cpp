// Tool bars together with the rest of a main window.
#include "ToolBarTest.h"

#include "VYRDlgCheckButton.h"
#include "VYRDlgCombo.h"
#include "VYRDlgDocumentProtected.h"
#include "VYRDlgEditor.h"
#include "VYRDlgIconBox.h"
#include "VYRDlgStatusBar.h"
#include "controls/l_VYRDlgControl.h"
#include "document/MenuTest.h"

using namespace rig;

namespace {

class Workbench : public ToolBarTest {
protected:
    // Comes first in the tests that use it, so that toolBar then builds its bars on this window.
    // It sets window, child and view together; a click on view puts the focus into the child.
    void makeMDIDocument()
    {
        window = new VYRDlgDocument(&application(), "doc", VYRDlgMDIDocument);
        window->SetRectDimensions(100, 100, 500, 700);
        entry(entry<VYRDlgSubMenu>(*new VYRDlgBarMenu(window, "menus"), "File"), "Save");
        child = new VYRDlgDialog(window, "child", VYRDlgMDIChild | VYRDlgGridLayout);
        view = &inRow<VYRDlgPushButton>(*child, 0);
    }

    template <class Object>
    static Object& inRow(VYRDialog& father, short row, unsigned long style = 0)
    {
        // The row is also the name, so a father takes one object per row from here.
        auto& object = *new Object(&father, "row" + std::to_string(row), style);
        object.SetGridConstraints(row, 0, 1, 1, VYRDlgGridConstraints().justification);
        return object;
    }

    VYRDlgIconBox& filled(VYRDlgIconBox& box)
    {
        for (const char* icon : {"red", "green", "blue"})
            iconButton(box, icon);
        return box;
    }

    // The spot that opens the palette lies at the right end of the box, 4 pixels inside its edge.
    void openPalette(VYRDlgIconBox& box) { user.click(areaOf(box).at(areaOf(box).width - 4, 12)); }
    void tearOff(VYRDlgIconBox& box)
    {
        // The palette has to be open first. Its members live in it, so the shell of member 0 is
        // the palette's own window, and the click goes to the strip at its top.
        openPalette(box);
        user.click(windowOf(childOf(box, 0)).at(12, 8));
    }

    // Null in tests that do without makeMDIDocument.
    VYRDlgDialog* child = nullptr;
};

} // namespace

TEST_F(Workbench, AMaximisedChildTakesWhatTheBarsLeave)
{
    makeMDIDocument();
    auto& status = *new VYRDlgStatusBar(window, "status");
    auto& top = toolBar("top");
    auto& left = toolBar("left", VYRDlgDockLeft);
    auto& bottom = toolBar("bottom", VYRDlgDockBottom);
    // No buttons here: the frame from boxIn is to be the only content of this bar.
    auto& tree = toolBar("tree", VYRDlgDockRight | VYRDlgDockableFrame, 0);
    boxIn(tree, "Model tree");
    show(*window);
    show(*child);
    window->MDIMaximize(child);
    settle();
    screenshot("mdi-with-bars");

    // Checks the tiling from three sides: the child fills the work area exactly, the status bar
    // ends where the window ends, and no given bar reaches into the work area. A bar is measured
    // by its parent widget, so that what surrounds the bar counts as well.
    const auto expectTiled = [&](std::initializer_list<VYRDialog*> bars) {
        EXPECT_EQ(areaOf(child), workArea());
        EXPECT_EQ(areaOf(status).bottom(), areaOf(window).bottom());
        for (VYRDialog* bar : bars)
            EXPECT_FALSE(areaOf(XtParent(Thing(bar).widget)).overlaps(workArea())) << bar->GetName().CastToCharPtr();
    };
    expectTiled({&top, &left, &bottom, &status});
    for (VYRDialog* bar : {&top, &left, &bottom})
        expectClickable(childOf(*bar, 2));

    // Taken with all bars docked and the status bar shown. Undocking the left bar must then widen
    // the area, and hiding the status bar must make it higher, with the maximised child following
    // both.
    const Area before = workArea();
    user.drag(handleOf(left), workArea().centre());
    EXPECT_EQ(left.GetDockState(), VYRDlgDockFloating);
    status.SetVisibility(VYRDlgHide);
    settle();
    EXPECT_EQ(areaOf(child), workArea());
    EXPECT_GT(workArea().width, before.width);
    EXPECT_GT(workArea().height, before.height);

    // Takes both changes back. The double click on the caption docks the bar again, and the area
    // must return to the very same rectangle, not just to a similar size.
    status.SetVisibility(VYRDlgShow);
    user.doubleClick(captionOf(left));
    EXPECT_EQ(workArea(), before);
    expectTiled({&top, &left, &bottom, &status});
}

TEST_F(Workbench, AToolBarsEditorTakesWhatIsTypedElsewhere)
{
    makeMDIDocument();
    auto& bar = toolBar("search");
    auto& editor = *new VYRDlgEditor(&bar, "name");
    show(*window);
    show(*child);
    // The focus goes to the button in the child, so the keys reach the editor only because the bar
    // passes them on.
    user.click(view);
    user.type("ab");
    EXPECT_EQ(textOf(editor), "ab");

    // A hidden bar takes no keys: the "c" must neither show now nor turn up later, which is why
    // the text after the next typing is "abde" and not "abcde".
    bar.SetVisibility(VYRDlgHide);
    user.click(view);
    user.type("c");
    EXPECT_EQ(textOf(editor), "ab");

    bar.SetVisibility(VYRDlgShow);
    bar.Dock(0);
    bar.SetFloatingPosition(850, 200);
    user.click(view);
    user.type("de");
    EXPECT_EQ(textOf(editor), "abde");

    // Nothing is compared after this. The step is passed if a key can still be typed once the
    // editor that used to take it is gone.
    delete &bar;
    user.click(view);
    user.type("f");
}

TEST_F(Workbench, APaletteTornOffInAnMDIChildComesAndGoesWithIt)
{
    makeMDIDocument();
    auto& box = filled(inRow<VYRDlgIconBox>(*child, 1));
    show(*window);
    show(*child);
    tearOff(box);
    screenshot("torn-off-in-child");
    expectClickable(childOf(box, 1));
    // Kept as a widget, so that the same shell is asked before, during and after the time that the
    // child is hidden.
    const Widget palette = shellOf(childOf(box, 1));
    EXPECT_TRUE(isShown(palette));

    child->SetVisibility(VYRDlgHide);
    settle();
    EXPECT_FALSE(isShown(palette));
    show(*child);
    EXPECT_TRUE(isShown(palette));

    const Area before = workArea();
    // The double click docks the palette above the work area, whose top moves down. With the child
    // deleted, the docked palette must go too and give back the whole area.
    user.doubleClick(windowOf(childOf(box, 0)).at(5, 12));
    EXPECT_GT(workArea().y, before.y);
    delete child;
    settle();
    EXPECT_EQ(workArea(), before);
}

TEST_F(Workbench, AnIconBoxOutlivesTheDocumentThatItLeft)
{
    auto& group = inRow<VYRDlgFrame>(document(), 1, VYRDlgGridLayout);
    auto& carried = filled(inRow<VYRDlgIconBox>(group, 0));
    auto& moved = filled(*new VYRDlgIconBox(&toolBar("bar"), "moved"));
    auto& other = *new VYRDlgDocument(&application(), "other", VYRDlgGridLayout);
    other.SetRectDimensions(700, 100, 300, 300);
    inRow<VYRDlgPushButton>(other, 0);
    show(other);
    show(document());
    tearOff(carried);
    tearOff(moved);

    // The box travels inside its frame, while the other box is reparented by itself further down.
    // Row 1 is set anew because row 0 of the other document already holds a button.
    group.Reparent(&other);
    group.SetGridConstraints(1, 0, 1, 1, VYRDlgGridConstraints().justification);
    settle();
    tearOff(carried);
    // The new palette must hang below the other document. Below the old one it would die with the
    // window deleted next.
    EXPECT_EQ(XtParent(shellOf(childOf(carried, 0))), find(other, "otherCa"));

    moved.Reparent(new VYRDlgToolBar(&other, "bar"));
    delete window;
    settle();
    for (VYRDlgIconBox* box : {&carried, &moved}) {
        // The first box was torn off after its move already; this one still has to be, as its
        // earlier palette belonged to the old document.
        if (box == &moved)
            tearOff(moved);
        user.click(childOf(*box, 2));
        EXPECT_EQ(box->GetSelect(), 2);
        EXPECT_TRUE(isShown(childOf(*box, 2)));
    }
}

// The menu stayed under the dialog, and died with it: Motif then posted a shell that was gone.
TEST_F(Workbench, AnOptionMenuTakesItsMenuIntoAToolBarAndOutlivesTheDialogThatItLeft)
{
    auto& bar = toolBar("bar");
    auto& dialog = *new VYRDlgDialog(&application(), "dialog", VYRDlgNoButtons);
    auto& combo = *new VYRDlgCombo(&dialog, "combo", VYRDlgComboOptionStyle);
    for (const char* line : {"Steel", "Titanium", "Oak"})
        combo.SetLine(line);
    dialog.SetRectPosition(700, 100);
    show(dialog);
    show(document());
    // Moved by the choice itself, from inside its own menu.
    on(combo, combo.GetComboSelectNotification(), [&] { combo.Reparent(&bar); });
    user.click(combo);
    // Without the pause, Motif could take the release of the next click for the end of the press
    // that posted the menu.
    user.pause(std::chrono::milliseconds(250));
    user.click(find(dialog, "Oak"));
    settle();
    // Stops the test if the combo is still the dialog's child, since deleting the dialog would
    // then take the combo along and leave the reference dangling.
    ASSERT_GE(bar.GetChildNumberFromChild(&combo), 0);
    delete &dialog;
    settle();
    // Lines count from 0, so 1 is Titanium and 2 is Oak. Oak is selected already, and starting
    // with Titanium makes both choices a change. The handler above still runs each time, now with
    // the bar as father already. Hiding the document in between checks that the menu survives that
    // too.
    for (int line : {1, 2}) {
        user.click(combo);
        user.pause(std::chrono::milliseconds(250));
        user.click(find(document(), line == 1 ? "Titanium" : "Oak"));
        EXPECT_EQ(combo.GetSelect(), line);
        document().SetVisibility(VYRDlgHide);
        settle();
        show(document());
    }
    EXPECT_EQ(textOf(find(combo, "OptionButton")), "Oak");
}

TEST_F(Workbench, AnIconBoxShowsThePointerAndItsStateInEitherLook)
{
    installIcon("tool", red, 22);
    const auto tryLook = [this] {
        auto& box = *new VYRDlgIconBox(&toolBar("bar"), "box");
        auto& member = iconButton<VYRDlgCheckButton>(box, "tool");
        show(document());
        // The reference picture needs the pointer outside the box. It serves three comparisons:
        // different under the pointer, equal once the pointer has left, and different again when
        // the button is checked.
        const Picture resting(box);
        user.moveTo(areaOf(box).at(8, 8));
        EXPECT_NE(Picture(box), resting);
        user.moveTo(view);
        EXPECT_EQ(Picture(box), resting);

        member.SetState(VYRDlgChecked);
        settle();
        EXPECT_NE(Picture(box), resting);
    };
    // The look is chosen by the environment, so each one gets a process of its own.
    for (const char* look : {"Y4", "Y5"})
        EXPECT_SUCCEEDS(inNewProcess(tryLook, {{"VYR_DEVELOPMENT_STAGE", "1"}, {"DIALOGLOOK", look}}));
}

TEST_F(Workbench, BigButtonsEnlargeAnIconBox)
{
    auto& usual = filled(*new VYRDlgIconBox(&toolBar("usual"), "box"));
    show(document());
    // Set only after the first box has been built and shown, as that box gives the usual size.
    // With the ratio 1.5, a usual width of 40 would call for 60.
    l_VYRDlgControl::sBigButton = 1;
    l_VYRDlgControl::sButtonRatio = 1.5;
    auto& big = filled(*new VYRDlgIconBox(&toolBar("big"), "box"));
    settle();
    EXPECT_EQ(areaOf(big).width, areaOf(usual).width * 3 / 2);
}

TEST_F(Workbench, ContextsShareOnePlaceWithoutAdvancedPositioning)
{
    // Set before the new process starts, so that both runs work without advanced positioning.
    setenv("NOVYRDLGADVANCEDTOOLBARPOSITIONING", "1", 1);
    EXPECT_SUCCEEDS(inNewProcess([&] {
        auto& bar = toolBar("bar");
        show(document());
        VYRDlgDocumentProtected::ChangeToolBarContext(window, "Sketch");
        // Undocks the bar in one context. As the contexts share a place, it must still float in
        // the other.
        user.doubleClick(handleOf(bar));
        VYRDlgDocumentProtected::ChangeToolBarContext(window, "Part");
        settle();
        EXPECT_EQ(bar.GetDockState(), VYRDlgDockFloating);
    }));
    // A second bar of the same name, in this process, must come up floating: the place outlasts
    // the process that set it.
    auto& bar = toolBar("bar");
    show(document());
    EXPECT_EQ(bar.GetDockState(), VYRDlgDockFloating);
}

TEST_F(Workbench, SurvivesTheEndOfTheDocumentAtADrop)
{
    for (const bool afloat : {false, true}) {
        // Lets each pass start with a document of its own.
        window = nullptr;
        auto& bar = toolBar(afloat ? "ContextualOptions" : "bar", afloat ? VYRDlgDockFloating : 0);
        show(document());
        // The window is deleted while the bar is still sending. The exchange clears the pointer
        // before the destructor runs, so nothing finds the dying window through it.
        on(bar, bar.GetWindDockNotification(), [this] { delete std::exchange(window, nullptr); });
        // Both ways end in the same notification: a floating bar docks at a double click, a docked
        // one is dropped in the middle of the work area.
        if (afloat)
            user.doubleClick(captionOf(bar));
        else
            user.drag(handleOf(bar), workArea().centre());
        EXPECT_EQ(window, nullptr);
    }
}

TEST_F(Workbench, SurvivesDeletionFromAChildsMenuAndFromAPalette)
{
    makeMDIDocument();
    auto& bar = toolBar("bar", VYRDlgDockFloating);
    bar.SetFloatingPosition(850, 200);
    auto& box = filled(*new VYRDlgIconBox(&bar, "box"));
    auto& ctx = *new VYRDlgContextualMenu(child, "ctx");
    auto& item = entry(ctx, "Fit");
    show(*window);
    show(*child);
    user.click(view, 3);
    user.pause(std::chrono::milliseconds(250));
    EXPECT_EQ(linesOf(ctx), Names{"Fit"});
    // The menu belongs to the child, so the item is destroyed from inside its own notification.
    on(item, item.GetMenuIActivateNotification(), [this] { delete child; });
    user.click(item);
    // The cast holds because filled makes its members with iconButton's default type, a push
    // button. Its handler deletes the window, and with it the floating bar, the box and the open
    // palette from which the click came.
    auto& member = static_cast<VYRDlgPushButton&>(childOf(box, 1));
    on(member, member.GetPushBActivateNotification(), [this] { delete std::exchange(window, nullptr); });
    openPalette(box);
    user.click(member);
    EXPECT_EQ(window, nullptr);
}
