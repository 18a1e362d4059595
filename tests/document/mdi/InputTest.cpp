// What the event filters do in an MDI document.

#include "MDITest.h"

#include "VYRDlgContextualMenu.h"
#include "VYRDlgDialogProtected.h"
#include "VYRDlgEditorProtected.h"
#include "VYRDlgMotif.h"
#include "VYRDlgSelectorList.h"

#include <Xm/Text.h>

namespace {

using MDIInput = MDITest;

TEST_F(MDIInput, TabGoesRoundTheEditorsAndTypingFindsTheCommandLine)
{
    auto& bar = *new VYRDlgStatusBar(&document(), "status");
    bar.SetPowerInputMode(1);
    auto& child = newChild("child");
    auto &bottom = place<VYRDlgEditor>(child, "bottom", 2, 0), &right = place<VYRDlgEditor>(child, "right", 1, 1),
         &left = place<VYRDlgEditor>(child, "left", 1, 0);
    open(child);

    // The letters name the order of the Tab stops. From left at row 1, column 0, they go to right
    // (1,1), bottom (2,0), the command line and back to left. The editors were created in another
    // order, so the grid decides and not the creation.
    user.click(left);
    for (const char* letter : {"a", "b", "c", "d"}) {
        pressAfresh("Tab");
        user.type(letter);
    }
    EXPECT_EQ(textOf(right) + textOf(bottom) + bar.GetPowerInputText().str() + textOf(left), "abcd");

    user.click(viewOf(child));
    user.type("x");
    EXPECT_EQ(bar.GetPowerInputText(), "cx");
    user.key("Escape");
    user.key("space");
    // One activation is the click's and the other the space's, so after Escape the keys go to the
    // button again and not to the command line.
    EXPECT_EQ(sentBy(viewOf(child)), (Names{"PushBActivate", "PushBActivate"}));

    auto& thief = place<VYRDlgEditor>(child, "thief", 2, 1, VYRDlgEditorKeystrokeThief);
    settle();
    user.click(viewOf(child));
    user.type("y");
    EXPECT_EQ(textOf(thief), "y");
    delete &thief;
    delete &bar;
    settle();
    user.click(viewOf(child));
    // Nothing is expected here but to survive: both receivers of stray keys are gone, and the key
    // must not be sent to either of them.
    user.type("z");
}

TEST_F(MDIInput, AQuickEditorConfirmsItsDialogAndHandsTheKeyToTheViewer)
{
    auto& child = newChild("child");
    auto& viewer = place<VYRDlgFrame>(child, "viewer", 1, 0);
    auto& holder = *new VYRDlgMotif(&viewer, "holder");
    VYRDlgDialogProtected::SetViewer(&child, &viewer);
    open(child);
    const Widget canvas = x11::create(xmTextWidgetClass, holder.GetFatherWidget(), "canvas", XmNvalue, "ab");
    XtManageChild(canvas);

    auto& panel = *new VYRDlgDialog(window, "panel", VYRDlgGridLayout);
    auto& quick = place<VYRDlgEditor>(panel, "quick", 0, 0);
    auto& notes = place<VYRDlgEditor>(panel, "notes", 1, 0, VYRDlgEditorMultiLine);
    VYRDlgEditorProtected::SetQuickEditMode(&quick, 1);
    VYRDlgEditorProtected::SetShiftEnterActive(&notes, 1);
    show(panel);
    EXPECT_TRUE(areaOf(window).contains(areaOf(panel)));

    user.click(notes);
    user.type("a");
    user.key("Shift+Return");
    // Shift+Return has put a line break into notes, while this plain Return at the end adds none,
    // hence "a\nb".
    user.type("b\n");
    EXPECT_EQ(notes.GetText(), "a\nb");
    user.click(quick);
    // Drops what the panel has sent so far, so that the DiaOK below can come only from the Delete
    // key.
    sentBy(panel);
    user.key("Delete");
    EXPECT_THAT(sentBy(panel), testing::Contains("DiaOK"));
    // The same key press also reaches the viewer: Delete at the start of "ab" leaves "b".
    EXPECT_EQ(textOf(canvas), "b");
}

TEST_F(MDIInput, AClickInAListActivatesItsChildToo)
{
    auto& rear = newChild("rear");
    auto& list = place<VYRDlgSelectorList>(rear, "list", 1, 0);
    list.SetLine("Steel");
    open(rear);
    // Opened last, front is the active child, so one click has to select in the list and activate
    // rear as well.
    open("front");
    user.click(areaOf(list).at(10, 10));
    EXPECT_THAT(sentBy(list), testing::Contains("ListSingleClick"));
    EXPECT_EQ(window->MDIGetActive(), &rear);
}

TEST_F(MDIInput, MoreInfoRunsTheCommandOfF1)
{
    auto& child = newChild("child");
    viewOf(child).SetLongHelp("The model");
    viewOf(child).SetLongHelpId("model");
    open(child);
    user.click(viewOf(child));
    user.key("F1");
    ASSERT_TRUE(popup());
    // Set only now, because the F1 above had to open the help. No key is pressed after this: the
    // label alone runs the command that F1 stands for.
    save->SetAcceleratorString("F1");
    user.click(findLabelled(popup(), Static->moreInfoLabel.str()));
    EXPECT_EQ(sentBy(*save), Names{"MenuIActivate"});
}

TEST_F(MDIInput, ButtonThreeShowsTheMenuOfTheActiveChild)
{
    auto& child = newChild("child");
    auto& item = *new VYRDlgPushItem(new VYRDlgContextualMenu(&viewOf(child), "menu"), "Fit");
    open(child);
    user.click(viewOf(child), 3);
    user.pause(250ms);
    user.click(item);
    EXPECT_EQ(sentBy(item), Names{"MenuIActivate"});
    user.click(Point{workArea().right() - 5, workArea().bottom() - 5}, 3);
    user.click(viewOf(child));
    // A single activation for the whole test: the clicks with button 3 count for none, and the one
    // in the corner leaves nothing open that would swallow this last click.
    EXPECT_EQ(sentBy(viewOf(child)), activated);
}

TEST_F(MDIInput, ADragWithoutASourceStartsInTheActiveChild)
{
    auto& target = open("target");
    auto& source = open("source");
    // Tiled, the children do not cover each other, so the pointer can glide from one to the other.
    window->MDITile(0);
    application().SetDragAvailability(1);
    VYRDialog& dropSite = viewOf(target);
    on(dropSite, dropSite.GetDragOverNotification(), [this] { application().SetDropEffect(DROPEFFECT_COPY); });
    settle();

    user.press(areaOf(source).at(0, 0));
    // With a null source the active child, opened last, is told of the start and the end of the
    // drag.
    application().StartDrag(nullptr, DROPEFFECT_COPY);
    settle();
    user.glideTo(dropSite);
    user.release();
    EXPECT_THAT(sentBy(source), testing::IsSupersetOf({"StartDrag", "EndDrop"}));
    EXPECT_THAT(sentBy(dropSite), testing::Contains("Drop"));
}

} // namespace
