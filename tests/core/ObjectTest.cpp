/*
 * Drives the dialog toolkit's base object through real widgets and checks what survives creation,
 * update, sensitivity changes and destruction. Client code holds an outer object, while an inner
 * letter, reached with inside() or letterOf(), carries the state and the widget. Setters mostly
 * mark the letter dirty, and the widget catches up when settle() or the end of a user action lets
 * the pending update run, so the order of setter, settle and check matters. Several tests delete
 * objects from inside their own callbacks, where the letter has to outlive the outer object for a
 * while.
 */
#include "core/CoreTest.h"

#include "VYRDlgMotif.h"

#include <Xm/PushB.h>

namespace {

using DialogObject = CoreTest;

TEST_F(DialogObject, WithoutALetterAnswersNothing)
{
    VYRDlgDialog* dialog = newDialog();
    VYRDlgBouchon = 1;
    VYRDlgMotif stub(dialog, "stub");
    // The flag is global, so it must drop back to 0 before the next constructions: underStub then
    // lacks a letter only because its father has none, and orphan because it has no father.
    VYRDlgBouchon = 0;
    VYRDlgMotif underStub(&stub, "underStub");
    VYRDlgMotif orphan(nullptr, "orphan");

    // Without a letter, setters do nothing and getters give empty, zero or null answers. The child
    // number is 0 here, whereas a father that has a letter answers -1 for a stranger.
    for (VYRDlgMotif* object : {&stub, &underStub, &orphan}) {
        object->SetTitle("Ignored");
        EXPECT_EQ(object->GetTitle(), "");
        EXPECT_EQ(object->GetName(), "");
        EXPECT_EQ(object->GetVisibility(), 0u);
        EXPECT_EQ(object->GetChildNumberFromChild(dialog), 0);
        EXPECT_EQ(object->GetGridConstraints(), VYRDlgGridConstraints());
        EXPECT_EQ(object->GetFatherWindow(), nullptr);
        EXPECT_EQ(object->GetCreateNotification(), nullptr);
        EXPECT_EQ(object->GetXtDisplay(), nullptr);
        EXPECT_EQ(object->Reparent(dialog), 0);
        // The kind is still known, so this answer cannot depend on the letter.
        EXPECT_TRUE(object->IsAKindOf("VYRDlgBlackBox") && object->IsAKindOf("VYRCommand"));
    }

    // The immersive look has no letter to give when its module is missing.
    l_VYRInteractiveApplication::sImmersiveUI = 1;
    EXPECT_EQ(VYRDlgPushButton(dialog, "immersive").GetLetterObject(), nullptr);
    l_VYRInteractiveApplication::sImmersiveUI = 0;
    // Objects that got no letter must not have been entered among the dialog's children.
    EXPECT_EQ(dialog->GetChildCount(), 0);
}

TEST_F(DialogObject, MistakesAreReportedToDevelopers)
{
    // The first message comes from the constructor, which objects to the space in the name, and
    // the second from the setter, because the father has no grid layout. The mistakes are
    // reported, yet the object stays usable enough for the second call.
    const Outcome outcome = inNewProcess([this] { (new Probe(newDialog(), "two words"))->SetGridConstraints({}); },
                                         {{"VYR_DEVELOPMENT_STAGE", "1"}});
    EXPECT_EQ(outcome.output, "Dialog object name is invalid >two words<\n"
                              "Warning : two words'father should have VYRDlgGridLayout style\n");
}

TEST_F(DialogObject, StyleKeepsOneVisibilityAndOneSensitivity)
{
    VYRDlgDialog* dialog = newDialog();
    // Bits 2 and 4 form one group, and 8, 0x10 and 0x20 the other. The lowest bit given in a group
    // wins, and an empty group falls back to its lowest bit: 0x30 keeps 0x10 and gains 2, giving
    // 0x12. In the last case neither group is given, so 0xA is added, and of the high bits only
    // 0x80000000 and 0x100 are kept.
    const std::pair<unsigned long, unsigned long> cases[] = {
        {0, 0xA}, {4, 0xC}, {6, 0xA}, {0x18, 0xA}, {0x30, 0x12}, {0x20, 0x22}, {0xFFFFFFC1, 0x8000010A}};
    for (const auto& [given, kept] : cases)
        EXPECT_EQ((new Probe(dialog, "probe", given))->GetStyle(), kept) << given;
}

TEST_F(DialogObject, ChildrenAreRenumberedWhenOneGoes)
{
    VYRDlgDialog* dialog = newDialog();
    auto* frame = new VYRDlgFrame(dialog, "frame");
    Probe* children[4];
    for (Probe*& child : children)
        child = new Probe(frame, "child");
    // The letter has to be fetched before the delete, since the outer object cannot be asked
    // afterwards.
    l_VYRDialog* second = children[1]->inside();

    delete children[1];
    // Destroying a letter whose outer object is already gone must not renumber the brothers a
    // second time.
    second->Destroy(1);
    EXPECT_EQ(second->GetNumChild(), 0);
    // GetNumChild counts from 1, with 0 for a letter that has left its father, while
    // GetChildFromChildNumber counts from 0. After the removal children[3] is number 3 and sits at
    // index 2, so index 3 is null.
    EXPECT_EQ(children[0]->inside()->GetNumChild(), 1);
    EXPECT_EQ(children[3]->inside()->GetNumChild(), 3);
    EXPECT_EQ(frame->GetChildFromChildNumber(1), children[2]);
    EXPECT_EQ(frame->GetChildFromChildNumber(3), nullptr);
    EXPECT_EQ(frame->GetChildNumberFromChild(dialog), -1);
    EXPECT_EQ(children[0]->GetFatherWindow(), dialog);
}

TEST_F(DialogObject, ACallbackDeletesItsOwnDialog)
{
    VYRDlgDialog* other = newDialog("other");
    auto* otherButton = new VYRDlgPushButton(other, "Other");
    showAside(*other);

    VYRDlgDialog* dialog = newDialog();
    auto* frame = new VYRDlgFrame(dialog, "frame");
    auto* button = new VYRDlgPushButton(frame, "Close");
    int deaths = 0;
    // One probe hangs directly under the dialog and one under the frame, so two deaths show that
    // the deletion reaches nested children.
    for (VYRDialog* father : std::initializer_list<VYRDialog*>{dialog, frame})
        (new Probe(father, "probe"))->deaths = &deaths;
    onClick(button, [&] {
        delete dialog;
        // The father's letters go now; the busy button's has to wait.
        theApplication()->ExplicitCleanUp();
    });
    show(*dialog);
    // The reference is taken while the dialog still exists and reads null once the shell is
    // destroyed, where a plain Widget would be left dangling.
    const x11::WidgetRef shell = shellOf(dialog);

    user.click(button);
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(shell.get(), nullptr);
    // A click in another dialog proves that the deletion in mid-callback did not leave the
    // application busy or deaf to input.
    user.click(otherButton);
    EXPECT_EQ(sentBy(*otherButton), Names{"PushBActivate"});
}

TEST_F(DialogObject, ACreateCallbackDeletesBrothersAndItself)
{
    VYRDlgDialog* dialog = newDialog();
    auto* first = new Probe(dialog, "first");
    auto* second = new Probe(dialog, "second");
    auto* third = new Probe(dialog, "third");
    auto* last = new Probe(dialog, "last");
    // The deletions hit a brother already passed, one still to come and the object being created,
    // so the walk over the children must cope with its list shrinking on both sides.
    on(*second, second->GetCreateNotification(), [&] {
        delete first;
        delete third;
        delete second;
    });
    show(*dialog);
    EXPECT_EQ(dialog->GetChildCount(), 2); // With the default contextual menu.
    EXPECT_TRUE(isShown(last));
}

TEST_F(DialogObject, AZombieIsSilentButStaysInTheTree)
{
    VYRDlgDialog* dialog = newDialog();
    auto* probe = new Probe(dialog, "probe");
    show(*dialog);
    sentBy(*probe);
    const x11::WidgetRef widget = probe->inside()->widget;

    // The widget goes at the next update, but the outer object is not deleted. Later changes, even
    // a newcomer that makes the father update again, must not rebuild it or make it send anything,
    // and it keeps index 0.
    probe->inside()->RequestDelayedDestruction();
    l_VYRDialog::registerDifferUpdate();
    settle();
    probe->SetVisibility(VYRDlgHide);
    new Probe(dialog, "newcomer");
    settle();
    EXPECT_EQ(widget.get(), nullptr);
    EXPECT_FALSE(probe->inside()->built);
    EXPECT_EQ(sentBy(*probe, true), Names{});
    EXPECT_EQ(dialog->GetChildFromChildNumber(0), probe);
}

TEST_F(DialogObject, ARebuiltLetterKeepsItsNewWidget)
{
    VYRDlgDialog* dialog = newDialog();
    auto* probe = new Probe(dialog, "probe");
    probe->SetTitle("Again");
    show(*dialog);
    l_Probe* letter = probe->inside();
    const x11::WidgetRef old = letter->widget;
    const Area area = areaOf(probe);

    // The old widget's destruction can finish after Build() has stored the new one, so its late
    // cleanup must not clear the letter's widget field.
    letter->UnBuild();
    letter->Build();
    settle();
    EXPECT_EQ(old.get(), nullptr);
    ASSERT_TRUE(letter->built);
    EXPECT_EQ(textOf(probe), "Again");
    EXPECT_EQ(areaOf(probe), area);

    // Destroying the current widget directly through Xt must reset the field, or the letter would
    // keep a dangling pointer.
    XtDestroyWidget(letter->widget);
    EXPECT_EQ(letter->widget, nullptr);
}

TEST_F(DialogObject, ADisabledFrameSilencesItsChildrenAndRemembersTheirOwnState)
{
    VYRDlgDialog* dialog = newDialog();
    auto* toggle = new VYRDlgPushButton(dialog, "Disable");
    auto* frame = new VYRDlgFrame(dialog, "frame");
    std::vector<VYRDlgPushButton*> buttons{new VYRDlgPushButton(frame, "Enabled"),
                                           new VYRDlgPushButton(frame, "Disabled", VYRDlgDisable),
                                           new VYRDlgPushButton(frame, "Undefined", VYRDlgUndefined)};
    onClick(toggle, [&] { frame->SetSensitivity(frame->IsSetSensitivity() ? VYRDlgDisable : VYRDlgEnable); });
    std::string heard;
    const auto listen = [&](VYRDlgPushButton* button) {
        // The button pointer is captured by value because the parameter ends with the call to
        // listen, while the callback lives on.
        onClick(button, [&heard, button] { heard += button->GetName().str() + " "; });
    };
    for (VYRDlgPushButton* button : buttons)
        listen(button);
    auto* placeholder = new Probe(frame, "placeholder");
    show(*dialog);

    user.click(toggle);
    // This button is created while the frame is already disabled, then takes over the
    // placeholder's attachments. It must be silent at once and come alive with the frame.
    listen(buttons.emplace_back(new VYRDlgPushButton(frame, "Late")));
    frame->ReplaceKeepAttachments(buttons.back(), placeholder);
    delete placeholder;
    settle();
    screenshot("core-disabled-frame");
    for (VYRDlgPushButton* button : buttons)
        user.click(button);
    EXPECT_EQ(heard, "");

    user.click(toggle);
    for (VYRDlgPushButton* button : buttons)
        user.click(button);
    // Enabling the frame gives back each button's own state: the one disabled by itself stays
    // silent, and the undefined one counts as enabled.
    EXPECT_EQ(heard, "Enabled Undefined Late ");
}

TEST_F(DialogObject, SettersInOneCallbackCostOneUpdate)
{
    VYRDlgDialog* dialog = newDialog();
    auto* button = new VYRDlgPushButton(dialog, "Go");
    auto* probe = new Probe(dialog, "probe");
    onClick(button, [&] {
        for (int number = 1; number <= 1000; ++number)
            probe->SetTitle(std::to_string(number));
        probe->SetVisibility(VYRDlgHide);
        probe->SetVisibility(VYRDlgShow);
        // Inside the callback the widget still shows the old text, as the thousand titles wait for
        // a single update.
        EXPECT_EQ(textOf(probe), "probe");
        EXPECT_TRUE(letterOf(dialog)->IsBusy());
    });
    show(*dialog);
    int unmaps = 0;
    x11::Bindings bindings;
    bindings.onEvent(probe->inside()->widget, StructureNotifyMask,
                     [&](XEvent* event) { unmaps += event->type == UnmapNotify; });

    user.click(button);
    EXPECT_EQ(textOf(probe), "1000");
    // Hide followed by show cancels out before the update, so the window must never be unmapped.
    EXPECT_EQ(unmaps, 0);
    EXPECT_FALSE(letterOf(dialog)->IsBusy());
    EXPECT_TRUE(probe->inside()->IsUpToDate());

    probe->SetTitle("Refreshed");
    // Refresh applies the pending title immediately, without a settle.
    probe->Refresh();
    EXPECT_EQ(textOf(probe), "Refreshed");
}

TEST_F(DialogObject, WhatIsSetDuringAnUpdateIsNotLost)
{
    VYRDlgDialog* dialog = newDialog();
    auto* probe = new Probe(dialog, "probe");
    show(*dialog);
    on(*probe, probe->GetResizeNotification(), [&] { probe->SetTitle("Resized"); });
    probe->SetRectDimensions(2, 2, 20, 70);
    settle();
    EXPECT_EQ(textOf(probe), "Resized");

    // A bit of the class's own comes back; one that nobody takes is dropped.
    l_Probe* letter = probe->inside();
    int applied = 0;
    // The first pass takes Icon and marks it again, so a second pass runs and applied ends at 2.
    // Accelerator is taken by nobody and must be dropped, otherwise the letter would never be up
    // to date.
    letter->beforeBaseUpdate = [&] {
        if (letter->takeDirty(Dirty::Icon) && ++applied == 1)
            letter->invalidate(Dirty::Icon);
    };
    letter->invalidate(Dirty::Icon | Dirty::Accelerator);
    settle();
    // The hook refers to locals of this test, so it is removed before they go out of scope.
    letter->beforeBaseUpdate = nullptr;
    EXPECT_EQ(applied, 2);
    EXPECT_TRUE(letter->IsUpToDate());
}

TEST_F(DialogObject, GeometryTakesHeightFirstAndKeepsToTheRangeOfX)
{
    VYRDlgDialog* dialog = newDialog();
    auto* frame = new VYRDlgFrame(dialog, "frame");
    auto* probe = new Probe(frame, "probe");
    show(*dialog);
    sentBy(*probe);

    probe->SetRectDimensions(10, 5, 20, 40);
    const Area area = areaOf(probe);
    EXPECT_EQ(std::pair(area.width, area.height), std::pair(40, 20));
    settle();
    probe->SetRectDimensions(10, 5, 20, 40);
    // X positions are signed 16-bit, so 40000 does not fit, and a height of 0 is no valid size.
    // The call leaves the area untouched, its width of 99 included, and the repeated call before
    // it changes nothing, hence a single Resize.
    probe->SetRectDimensions(40000, 5, 0, 99);
    settle();
    EXPECT_EQ(areaOf(probe), area);
    EXPECT_EQ(sentBy(*probe, true), Names{"Resize"});

    for (VYRDialog* object : std::initializer_list<VYRDialog*>{frame, probe}) {
        Point point;
        object->GetAbsolutePosition(point.x, point.y);
        EXPECT_EQ(point, areaOf(object).at(0, 0));
    }

    const auto innermostAt = [&](int x) {
        l_VYRDlgList chain;
        letterOf(dialog)->FindDlgUnderCursor({x, area.y}, chain);
        return envelopeOf(chain.of<l_VYRDialog>()[chain.count - 1]);
    };
    // right() is the last column inside the probe; one pixel further the chain ends at the frame.
    EXPECT_EQ(innermostAt(area.right()), probe);
    EXPECT_EQ(innermostAt(area.right() + 1), frame);

    // The position itself fits in 16 bits, but the far edge does not: 32760 + 40 is 32800, above
    // 32767. Moving back must show the probe again.
    probe->SetRectPosition(32760, 0);
    EXPECT_FALSE(isShown(probe));
    probe->SetRectPosition(10, 5);
    EXPECT_TRUE(isShown(probe));
}

TEST_F(DialogObject, RadioGroupsEndAtSeparators)
{
    auto* frame = new VYRDlgFrame(newDialog(), "frame");
    std::vector<l_Probe*> row;
    for (const Kind::Code kind : {Kind::RadioButton, Kind::Separator, Kind::RadioButton, Kind::RadioButton, Kind::Label,
                                  Kind::RadioButton, Kind::SeparatorItem, Kind::RadioItem}) {
        row.push_back((new Probe(frame, "probe", 0, {kind}))->inside());
        row.back()->state = VYRDlgChecked;
    }
    l_VYRDialog* father = letterOf(frame);

    // Row[3] is child number 4. Its group is rows 2, 3 and 5: the label does not split it, while
    // the separators at 1 and 6 keep rows 0 and 7 checked. The second round must change nothing.
    for (int round = 0; round < 2; ++round)
        father->DeselectAllBrothers(row[3]->GetNumChild(), 0);
    std::string states;
    for (const l_Probe* letter : row)
        states += letter->state == VYRDlgChecked ? 'x' : '-';
    EXPECT_EQ(states, "xx-xx-xx");
    for (const int number : {3, 4, 6})
        EXPECT_EQ(father->GetSelectedBrother(number), row[3]);

    row[2]->SetSensitivity(VYRDlgDisable);
    // GetBrother goes backwards with 1 and forwards with 0, and unlike the selection it crosses
    // separators. From row 5 it passes over the radio item and wraps round to row 0.
    EXPECT_EQ(father->GetBrother(row[3], 1), row[0]);
    EXPECT_EQ(father->GetBrother(row[5], 0), row[0]);
    row[0]->SetVisibility(VYRDlgHide);
    row[5]->SetVisibility(VYRDlgHide);
    // With rows 0 and 5 hidden and row 2 disabled, no candidate is left, and the starting button
    // is not returned as its own brother.
    EXPECT_EQ(father->GetBrother(row[3], 0), nullptr);
}

TEST_F(DialogObject, AClientsButtonWithItsOwnUserDataDrawsAndFires)
{
    VYRDlgDialog* dialog = newDialog();
    auto* holder = new VYRDlgMotif(dialog, "holder");
    auto* probe = new Probe(dialog, "probe");
    Widget button = nullptr;
    int clicks = 0;
    x11::Bindings bindings;
    on(*holder, holder->GetCreateNotification(), [&] {
        // XmNuserData belongs to the client here and points to an int, so fromWidget must not take
        // it for a letter.
        button = x11::create(xmPushButtonWidgetClass, holder->GetFatherWidget(), "Client", XmNuserData, &clicks);
        bindings.onCallback(button, XmNactivateCallback, [&] { ++clicks; });
        XtManageChild(button);
    });
    show(*dialog);
    EXPECT_EQ(areaOf(holder).width, 200);
    const int paints = probe->inside()->paints;

    // Coming back from the icon makes the windows paint again, which the probe's paint count
    // confirms.
    user.iconify(dialog);
    user.deiconify(dialog);
    screenshot("core-motif-holder");
    EXPECT_GT(Picture(button).distinctColours(), 2);
    EXPECT_GT(probe->inside()->paints, paints);
    user.click(button);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(l_VYRDialog::fromWidget(button), nullptr);
    EXPECT_EQ(l_VYRDialog::fromWidget(probe->inside()->widget), probe->inside());
}

} // namespace
