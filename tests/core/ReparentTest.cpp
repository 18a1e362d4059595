/*
 * Moves dialog objects between windows while they are shown, hidden or taken out of the tree, and
 * checks that they still work there. The tests cover texts and drop sites, layout on both sides,
 * the moves that must be refused, and widgets nested the other way round from their objects.
 * Reparent returns 1 for a move and 0 for a refusal, and a null father takes the object out of the
 * tree. Most tests drive real input, so they settle or show a window before they look at the
 * result.
 */
#include "core/CoreTest.h"

#include "VYRDlgEditor.h"
#include "VYRDlgLabel.h"
#include "VYRDlgMotif.h"
#include "VYRDlgSelectorList.h"
#include "x11/Widgets.h"

#include <X11/extensions/XTest.h>
#include <Xm/Display.h>
#include <Xm/DragDrop.h>
#include <Xm/Form.h>
#include <Xm/RowColumn.h>
#include <Xm/Text.h>
#include <Xm/TextF.h>

// Weak symbols are null when the leak checker is not linked in, so their addresses must be tested
// before each call.
extern "C" [[gnu::weak]] void __lsan_disable();
extern "C" [[gnu::weak]] void __lsan_enable();

namespace {

using Reparent = CoreTest;

/// Motif's drag loop polls and never waits, so the test gets no turn until the drop.
void dragInOneGo(Spot to)
{
    // The X server holds back the three motions and the release by 100 ms each, so the whole drag
    // is sent at once and takes about 400 ms.
    constexpr unsigned long pause = 100;
    XTestFakeButtonEvent(observer(), Button2, True, 0);
    // Comes in from 20 pixels to the right and ends exactly on the target, so the drop site sees
    // movement before the release.
    for (const int distance : {20, 10, 0})
        XTestFakeMotionEvent(observer(), -1, to.x + distance, to.y, pause);
    XTestFakeButtonEvent(observer(), Button2, False, pause);
    // Nothing here waits for a reply, so the events must be pushed out before the drag loop takes
    // over.
    XFlush(observer());
}

TEST_F(Reparent, AMovedFrameOutlivesItsDialogAndItsTextsStillWork)
{
    VYRDlgDialog* target = newDialog("target");
    auto* placeholder = new VYRDlgFrame(target, "placeholder");
    showAside(*target);

    VYRDlgDialog* source = newDialog("source");
    auto* button = new VYRDlgPushButton(source, "Move");
    auto* frame = new VYRDlgFrame(source, "frame");
    auto* holder = new VYRDlgMotif(frame, "holder");
    Widget texts[3];
    // The array is filled by this handler, so the texts may be used only once the source has been
    // shown.
    on(*holder, holder->GetCreateNotification(), [&] {
        texts[0] = x11::create(xmTextWidgetClass, holder->GetFatherWidget(), "text", XmNcolumns, 8);
        texts[1] = x11::create(xmTextFieldWidgetClass, holder->GetFatherWidget(), "field", XmNy, 50);
        texts[2] = x11::create(xmTextWidgetClass, holder->GetFatherWidget(), "fixed", XmNy, 100, XmNcolumns, 8,
                               XmNeditable, False);
        XtManageChildren(texts, 3);
    });
    onClick(button, [&] {
        // The order matters: the frame leaves before its old window is deleted, and takes over the
        // placeholder's attachments while the placeholder still exists. The deleted window also
        // holds the button whose click is being handled.
        EXPECT_EQ(frame->Reparent(target), 1);
        target->ReplaceKeepAttachments(frame, placeholder);
        delete placeholder;
        delete source;
    });
    show(*source);
    user.click(texts[0]);
    user.type("be");
    ASSERT_EQ(textOf(texts[0]), "be");

    user.click(button);
    screenshot("core-reparented");
    EXPECT_EQ(frame->GetFatherWindow(), target);
    EXPECT_EQ(shellOf(texts[0]), shellOf(target));
    user.click(texts[0]);
    // "be" was typed before the move, so "fore" completes the word in the same text. The tab then
    // carries the focus to the field, which gets "after".
    user.type("fore\tafter");
    EXPECT_EQ(textOf(texts[0]), "before");
    EXPECT_EQ(textOf(texts[1]), "after");
    EXPECT_FALSE(XmTextGetEditable(texts[2]));

    // The drop site has moved too. The toolkit turns Motif's drags off, so the test stands in for another program.
    x11::set(XmGetXmDisplay(display()), XmNdragInitiatorProtocolStyle, XmDRAG_DYNAMIC);
    // A Motif label without a label string shows its name, so dropping it on the field turns
    // "after" into "afterwards".
    const Widget label = x11::create(xmLabelWidgetClass, holder->GetFatherWidget(), "wards", XmNy, 150);
    XtManageChild(label);
    settle();
    user.moveTo(label);
    if (__lsan_disable)
        startBlocking(__lsan_disable); // Motif's text field leaks a record for each drop.
    dragInOneGo(texts[1]);
    EXPECT_TRUE(eventually([&] { return textOf(texts[1]) == "afterwards"; })) << textOf(texts[1]);
    if (__lsan_enable)
        startBlocking(__lsan_enable);

    // These follow the father given at construction, which is gone.
    frame->SetSensitivity(VYRDlgDisable);
    frame->AddResourcePath("Missing", "Path");
    // The frame now belongs to the target, which has to bear its early deletion.
    delete frame;
    settle();
}

// The move alone gives the frame no place among its new brothers. Once it is attached there, the window that it joins
// lays it out beside them and grows around it, and the window that it left gives up its room.
TEST_F(Reparent, AFrameAttachedInItsNewWindowLiesBesideItsButtonAndBothWindowsFollow)
{
    VYRDlgDialog* target = newDialog("target");
    auto* resident = new VYRDlgPushButton(target, "Resident");
    showAside(*target);
    VYRDlgDialog* source = newDialog("source");
    new VYRDlgPushButton(source, "Stay");
    auto* frame = new VYRDlgFrame(source, "frame");
    new VYRDlgSelectorList(frame, "list");
    show(*source);
    // Measured before the move, as the newcomer must not push the resident button aside.
    const Area button = areaOf(resident);

    ASSERT_EQ(frame->Reparent(target), 1);
    target->SetHorizontalAttachment(0, VYRDlgAttachTopOrLeft, frame);
    settle();
    EXPECT_EQ(areaOf(resident), button);
    EXPECT_EQ(areaOf(frame).x, button.right());
    EXPECT_TRUE(areaOf(target).contains(areaOf(frame)));
    // Only the "Stay" button is left in the source, so the window must have become narrower than
    // the frame it lost.
    EXPECT_LT(areaOf(source).width, areaOf(frame).width);
}

TEST_F(Reparent, RefusesWhatCannotWorkAndThenChangesNothing)
{
    VYRDlgDialog* dialog = newDialog();
    VYRDlgDialog* other = newDialog("other");
    auto* frame = new VYRDlgFrame(dialog, "frame");
    auto* inner = new VYRDlgFrame(frame, "inner");
    auto* menu = new Probe(frame, "menu", 0, {Kind::Menu});
    letterOf(dialog)->SetDefaultContextualMenu(menu->inside());

    // Makes a father of the given kind that already holds some children, so that both full and
    // roomy boxes can be tried.
    const auto box = [&](Kind::Code kind, int children) {
        auto* result = new Probe(other, "box", 0, {Kind::Box, kind});
        while (children--)
            new Probe(result, "child");
        return result;
    };
    // Refused in turn are the present father, the frame itself, its own descendant, a control that
    // is no box, a container with one child, a splitter with two, and a tab container even when
    // empty.
    for (VYRDialog* father :
         std::initializer_list<VYRDialog*>{dialog, frame, inner, new Probe(other, "control"), box(Kind::Container, 1),
                                           box(Kind::Splitter, 2), box(Kind::TabContainer, 0)})
        EXPECT_EQ(frame->Reparent(father), 0) << father->GetName();
    // A menu cannot be moved on its own, although it travels with the frame that holds it.
    EXPECT_EQ(menu->Reparent(other), 0);
    EXPECT_EQ(frame->GetFatherWindow(), dialog);
    EXPECT_EQ(letterOf(dialog)->GetDefaultContextualMenu(), menu->inside());

    // One child leaves room in a splitter. The default menu lies inside the frame, so that role
    // must pass from the old window to the new one.
    EXPECT_EQ(frame->Reparent(box(Kind::Splitter, 1)), 1);
    EXPECT_EQ(dialog->GetChildCount(), 0);
    EXPECT_EQ(letterOf(dialog)->GetDefaultContextualMenu(), nullptr);
    EXPECT_EQ(letterOf(other)->GetDefaultContextualMenu(), menu->inside());
    letterOf(other)->SetDefaultContextualMenu(nullptr);

    EXPECT_EQ(frame->Reparent(nullptr), 1);
    // The frame is already out of the tree, so a second removal changes nothing and returns 0.
    // Without a father, the frame is left for the test to delete.
    EXPECT_EQ(frame->Reparent(nullptr), 0);
    EXPECT_EQ(frame->GetFatherWindow(), nullptr);
    delete frame;
}

TEST_F(Reparent, AButtonWaitsForAHiddenFatherAndTakesItsSensitivity)
{
    VYRDlgDialog* source = newDialog("source");
    auto* disabled = new VYRDlgFrame(source, "disabled", VYRDlgDisable);
    auto* button = new VYRDlgPushButton(disabled, "Traveller");
    showAside(*source);

    VYRDlgDialog* target = newDialog("target");
    // The target has not been shown yet, so the move succeeds but the button stays unseen until
    // its new window appears.
    ASSERT_EQ(button->Reparent(target), 1);
    settle();
    EXPECT_FALSE(isShown(button));
    show(*target);
    EXPECT_EQ(shellOf(button), shellOf(target));
    // The old father was disabled. A click that gets through shows that the button now follows the
    // enabled window.
    user.click(button);
    EXPECT_EQ(sentBy(*button), Names{"PushBActivate"});
}

// A letter taken out of the tree keeps its widget where it was, here inside the frame that then goes under it. An
// update inside the letter that left, here the label's, moves the frame at once.
TEST_F(Reparent, AFrameMayGoUnderOneThatLeftItWithItsWidgetInside)
{
    VYRDlgDialog* dialog = newDialog();
    auto* panel = new VYRDlgFrame(dialog, "panel");
    auto* results = new VYRDlgFrame(panel, "results");
    auto* label = new VYRDlgLabel(results, "Results");
    auto* editor = new VYRDlgEditor(panel, "editor");
    auto* button = new VYRDlgPushButton(panel, "Regroup");
    onClick(button, [&] {
        // After these two moves the panel is a child of the results, while the widget of the
        // results still lies inside that of the panel. The refresh forces the widgets to be sorted
        // out within the click.
        EXPECT_EQ(results->Reparent(nullptr), 1);
        EXPECT_EQ(panel->Reparent(results), 1);
        label->Refresh();
    });
    show(*dialog);
    ASSERT_TRUE(XmDropSiteRegistered(Thing(editor).widget));
    user.click(button);
    // The results belong to no window yet, so what lies under them cannot be seen.
    EXPECT_FALSE(isShown(button));

    ASSERT_EQ(results->Reparent(dialog), 1);
    settle();
    // Checked both ways, as the nesting of the two widgets must have been turned round.
    EXPECT_TRUE(x11::liesIn(Thing(panel).widget, Thing(results).widget));
    EXPECT_FALSE(x11::liesIn(Thing(results).widget, Thing(panel).widget));
    EXPECT_EQ(shellOf(editor), shellOf(dialog));
    // The editor's drop site was there before the click and must have survived both moves.
    EXPECT_TRUE(XmDropSiteRegistered(Thing(editor).widget));
}

TEST_F(Reparent, AWidgetGetsTheConstraintsOfItsNewParent)
{
    VYRDlgDialog* dialog = newDialog();
    auto* holder = new VYRDlgMotif(dialog, "holder");
    show(*dialog);
    const Widget area = holder->GetFatherWidget();
    const Widget form =
        x11::create(xmFormWidgetClass, area, "form", XmNwidth, 150, XmNheight, 80, XmNresizePolicy, XmRESIZE_NONE);
    const Widget column = x11::create(xmRowColumnWidgetClass, area, "column", XmNy, 100);
    const Widget label = x11::create(xmLabelWidgetClass, area, "label");
    for (const Widget widget : {form, column, label})
        XtManageChild(widget);

    // The label visits the form twice with other parents in between, so its constraints have to be
    // made anew on the return.
    for (const Widget parent : {form, column, area, form})
        l_VYRDialog::ReparentWidget(label, parent, 1);
    // These resources belong to the form's constraints and take effect only if the label carries
    // them. The offset of 40 must then show in its position.
    x11::set(label, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 40);
    settle();
    EXPECT_EQ(areaOf(label).x, areaOf(form).x + 40);
}

} // namespace
