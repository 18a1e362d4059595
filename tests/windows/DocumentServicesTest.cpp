// What the window base does for a top-level shell, and what dialogs and boxes ask of the document above them.

#include "DialogBoxTest.h"

#include "VYRDlgDecorator.h"
#include "VYRDlgDialogProtected.h"
#include "VYRDlgDocument.h"
#include "VYRDlgEditor.h"
#include "VYRDlgFrame.h"
#include "VYRDlgMotif.h"
#include "VYRDlgStatusBar.h"
#include "VYRDlgTabContainer.h"
#include "VYRDlgTabPage.h"
#include "core/Envelope.h"
#include "windows/PowerInputBar.h"

using namespace rig;

namespace {

class DocumentServices : public DialogBoxTest {
protected:
    VYRDlgDocument& makeDocument(unsigned long style = 0)
    {
        auto& document = *new VYRDlgDocument(&application(), "document", style);
        // The height comes before the width here, while an Area has the width first: this document
        // is 600 wide and 500 high.
        document.SetRectDimensions(200, 150, 500, 600);
        return document;
    }

    VYRDlgDocument& showWithPowerInput(unsigned long style = 0)
    {
        VYRDlgDocument& document = makeDocument(style);
        (new VYRDlgStatusBar(&document, "status"))->SetPowerInputMode(1);
        show(document);
        return document;
    }

    // The dialog that holds the power input, or null if none does. The document must have a status
    // bar, since the pointer to it is followed unchecked.
    static VYRDialog* panelOf(VYRDlgDocument& document)
    {
        return envelopeOf(static_cast<l_VYRDlgWindow*>(letterOf(&document))->GetStatusBar()->GetPowerInputFocus());
    }

    static Area clientOf(VYRDlgDocument& document)
    {
        return areaOf(letterOf(&document)->GetBaseWidget(l_VYRDlgWindow::documentClientArea));
    }
};

// The whole display of the tests. A maximised window is compared with it by its frame, decoration
// included.
constexpr Area screen{0, 0, 1280, 1024};

TEST_F(DocumentServices, ATopLevelWindowFollowsTheWindowManager)
{
    VYRDlgDocument& document = makeDocument();
    show(document);
    const Area before = areaOf(document);
    EXPECT_EQ(before, (Area{200, 150, 600, 500}));

    user.iconify(document);
    EXPECT_TRUE(document.IsMinimized());
    user.deiconify(document);
    EXPECT_FALSE(document.IsMinimized());
    // Each call answers only what came since the previous one, so the later checks in this test do
    // not see these two names again.
    EXPECT_EQ(sentBy(document), (Names{"WindMinimize", "WindRestore"}));

    user.activate(document);
    // The window manager's own key for maximising: the document learns of the change from outside,
    // without a call to Maximize. The key goes to the active window, hence the activation before
    // it.
    user.key("Alt+F10");
    EXPECT_TRUE(document.IsMaximized());
    document.Restore();
    settle();
    EXPECT_EQ(areaOf(document), before);
    EXPECT_EQ(sentBy(document), (Names{"WindMaximize", "WindRestore"}));

    document.Minimize();
    settle();
    // Going from minimised straight to maximised sends no WindRestore in between.
    document.Maximize();
    settle();
    EXPECT_EQ(frameOf(document), screen);
    EXPECT_EQ(sentBy(document), (Names{"WindMinimize", "WindMaximize"}));
}

TEST_F(DocumentServices, AFirstWindowCanOpenMaximised)
{
    VYRDlgDocument& document = makeDocument();
    // Asked for before the window exists on the screen, so the request must be kept until the
    // first show.
    document.Maximize();
    show(document);
    EXPECT_EQ(frameOf(document), screen);
    EXPECT_TRUE(document.IsMaximized());
    document.Restore();
    settle();
    EXPECT_FALSE(document.IsMaximized());
    // The place after this restore is left open; the frame only has to lie within the screen.
    EXPECT_TRUE(screen.contains(frameOf(document)));
}

TEST_F(DocumentServices, ADialogOpensAgainstTheRightEdge)
{
    VYRDlgDocument& document = makeDocument();
    show(document);
    VYRDlgDialog& box = makeDialog(VYRDlgAtRightEdge, "box", &document);
    show(box);
    EXPECT_EQ(areaOf(box).right(), clientOf(document).right());
    EXPECT_EQ(areaOf(box).y, clientOf(document).y);
}

TEST_F(DocumentServices, AnMDIChildLivesInAFrameOfTheClient)
{
    VYRDlgDocument& document = makeDocument(VYRDlgMDIDocument);
    show(document);
    VYRDlgDialog& child = makeDialog(VYRDlgMDIChild | VYRDlgModal | VYRDlgOKButton, "child", &document);
    auto& button = addRow<VYRDlgPushButton>(child, "Inside");
    // An MDI child loses the modal and OK bits and gains VYRDlgNoButtons. The mask leaves the
    // other style bits out of the comparison.
    EXPECT_EQ(child.GetStyle() & (VYRDlgModal | VYRDlgOKButton | VYRDlgNoButtons), VYRDlgNoButtons);
    document.MDIMaximize(&child);
    show(child);
    // The document is 600 wide, so a width above 550 shows that the child fills the client area,
    // although it was maximised before its first show.
    EXPECT_GT(areaOf(child).width, 550);

    document.MDIRestore(&child);
    settle();
    child.SetRectDimensions(20, 30, 400, 350);
    settle();
    EXPECT_EQ(areaOf(XtParent(Thing(child).widget)).width, 350);
    EXPECT_EQ(areaOf(button).bottom(), areaOf(child).bottom());
    user.click(button);
    EXPECT_EQ(sentBy(button), Names{"PushBActivate"});

    // In a dialog, the bit of an MDI document is that of the Preview button.
    VYRDlgDialog& withPreview = makeDialog(VYRDlgPreviewButton);
    // The parent's Preview bit must not make it pass for an MDI document, so the child loses its
    // MDI bit.
    EXPECT_FALSE(makeDialog(VYRDlgMDIChild, "plain", &withPreview).GetStyle() & VYRDlgMDIChild);
}

TEST_F(DocumentServices, ADyingDialogLeavesEveryDisplayPriorityList)
{
    VYRDlgDocument& document = makeDocument(VYRDlgMDIDocument);
    VYRDlgDialog& first = makeDialog(VYRDlgMDIChild, "first", &document);
    VYRDlgDialog& second = makeDialog(VYRDlgMDIChild, "second", &document);
    VYRDlgDialog& above = makeDialog(VYRDlgMDIChild, "above", &document);
    first.AddChildForDisplayPriority(&above);
    second.AddChildForDisplayPriority(&above);
    second.AddChildForDisplayPriority(&first);
    // The second dialog was never in the first one's list, so this removes nothing. The lists are
    // then {above} and {above, first}, and the deletion below must leave {} and {first}.
    first.RemoveChildForDisplayPriority(&second);

    delete &above;
    settle();
    EXPECT_TRUE(letter(first).displayPriorityChildren().empty());
    EXPECT_EQ(letter(second).displayPriorityChildren(), std::vector{&letter(first)});
}

TEST_F(DocumentServices, ALinkedDialogTakesThePowerInputUntilItDies)
{
    VYRDlgDocument& document = showWithPowerInput();
    VYRDlgDialog& linked = makeDialog(VYRDlgPowerInputLink, "linked", &document);
    VYRDlgDialog& plain = makeDialog(0, "plain", &document);
    VYRDlgDialog& modal = makeDialog(VYRDlgPowerInputLink | VYRDlgModal, "modal", &document);
    // The linked dialog is shown first and keeps the power input: the plain one lacks the link,
    // and the modal one does not take it in spite of its link.
    for (VYRDlgDialog* box : {&linked, &plain, &modal})
        show(*box);
    EXPECT_EQ(panelOf(document), &linked);

    delete &linked;
    EXPECT_EQ(panelOf(document), nullptr);
    // From here on panelOf can no longer be used. A dialog that outlives the status bar must still
    // answer a label, an empty one.
    delete document.GetStatusBar();
    settle();
    EXPECT_EQ(plain.BuildPowerInputLabel(), "");
}

TEST_F(DocumentServices, ThePowerInputFollowsTheTabThatIsClicked)
{
    VYRDlgDocument& document = showWithPowerInput();
    auto& panel = *new VYRDlgDialog(&document, "panel", VYRDlgPowerInputLink);
    auto& tabs = *new VYRDlgTabContainer(&panel, "tabs");
    // Each page holds one editor titled like its tab, so the power input label tells which page is
    // in front.
    for (const char* name : {"Length", "Angle"})
        (new VYRDlgEditor(new VYRDlgTabPage(&tabs, name), "field"))->SetTitle(name);
    show(panel);
    EXPECT_EQ(document.GetStatusBar()->GetPowerInputLabel(), "Length");
    user.click(findLabelled(tabs, "Angle"));
    EXPECT_EQ(document.GetStatusBar()->GetPowerInputLabel(), "Angle");
}

TEST_F(DocumentServices, ADecoratorHandsThePowerInputOverAndLeavesMDIChildrenAlone)
{
    VYRDlgDocument& document = showWithPowerInput(VYRDlgMDIDocument);
    auto& group = *new VYRDlgDecorator(&document, "group");
    VYRDlgDialog& child = makeDialog(VYRDlgMDIChild, "child", &group);
    VYRDlgDialog& member = makeDialog(VYRDlgPowerInputLink, "member", &group);
    show(child);
    show(member);
    // The decorator stands between the child and the document, yet the child must keep its MDI
    // style. The checks below mean nothing without it, so the test stops here if it is lost.
    ASSERT_TRUE(child.GetStyle() & VYRDlgMDIChild);
    EXPECT_NEAR(areaOf(member).right(), clientOf(document).right() - 20, 1)
        << "unplaced, it goes to the client's corner";

    group.SetVisibility(VYRDlgHide);
    // Takes the power input while the group is hidden, so that showing the group again has
    // something to win back for its member.
    show(makeDialog(VYRDlgPowerInputLink, "other", &document));
    EXPECT_TRUE(isShown(child) && !isShown(member));
    show(group);
    EXPECT_EQ(panelOf(document), &member);

    group.SetVisibility(VYRDlgHide);
    settle();
    // The dialog named "other" is still shown, but the power input does not fall back to it.
    EXPECT_EQ(panelOf(document), nullptr);
}

TEST_F(DocumentServices, TheEnvironmentCanLinkEveryDialogToThePowerInput)
{
    // Must be set before the dialogs are made. The first box below has style 0, so its link bit
    // can come only from here; an MDI child is left out.
    setenv("PowerInputAnyPanel", "On", 1);
    VYRDlgDocument& document = makeDocument(VYRDlgMDIDocument);
    EXPECT_TRUE(makeDialog().GetStyle() & VYRDlgPowerInputLink);
    EXPECT_FALSE(makeDialog(VYRDlgMDIChild, "child", &document).GetStyle() & VYRDlgPowerInputLink);
}

TEST_F(DocumentServices, AnMDIChildFindsItsViewersHolderAsLongAsTheViewerLives)
{
    VYRDlgDocument& document = makeDocument(VYRDlgMDIDocument);
    VYRDlgDialog& child = makeDialog(VYRDlgMDIChild, "child", &document);
    auto& viewer = *new VYRDlgFrame(&child, "viewer");
    // A second child in the viewer, so the search has to pick the holder out rather than take
    // whatever comes first.
    new VYRDlgLabel(&viewer, "caption");
    auto& holder = *new VYRDlgMotif(&viewer, "holder");
    VYRDlgDialogProtected::SetViewer(&child, &viewer);
    EXPECT_EQ(letter(child).GetViewerAuxiliaryWindow(), holder.GetLetterObject());

    delete &viewer;
    // The holder dies with the viewer that contains it, so the answer must become null and not a
    // stale pointer.
    EXPECT_EQ(letter(child).GetViewerAuxiliaryWindow(), nullptr);
}

} // namespace
