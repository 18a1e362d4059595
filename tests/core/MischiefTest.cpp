// Objects that are moved or deleted at the worst moment. Most of these faults are a crash in Motif, some time later.

#include "core/CoreTest.h"

#include "VYRDlgBarMenu.h"
#include "VYRDlgCombo.h"
#include "VYRDlgContextualMenu.h"
#include "VYRDlgEditor.h"
#include "VYRDlgLabel.h"
#include "VYRDlgMultiList.h"
#include "VYRDlgNotify.h"
#include "VYRDlgProgress.h"
#include "VYRDlgPushItem.h"
#include "VYRDlgSelectorList.h"
#include "VYRDlgSpinner.h"
#include "VYRDlgSubMenu.h"
#include "menus/l_VYRDlgContextualMenu.h"
#include "windows/l_VYRDlgDialog.h"
#include "x11/Bindings.h"
#include "x11/Focus.h"
#include "x11/Private.h"
#include "x11/Transfers.h"
#include "x11/WidgetRef.h"
#include "x11/Widgets.h"

#include <X11/Xatom.h>
#include <Xm/BulletinBP.h>
#include <Xm/ListP.h>
#include <Xm/RowColumnP.h>
#include <Xm/VendorSEP.h>

#include <algorithm>
#include <span>
#include <utility>

namespace {

/// The beginning of Motif's record of a shell's input method, which is in no installed header.
struct ShellInputMethod {
    Widget methodWidget, focusWidget;
    XtPointer shellContext, contexts;
};

const ShellInputMethod* inputMethodOf(Widget shell)
{
    const XmWidgetExtData data = _XmGetWidgetExtData(shell, XmSHELL_EXTENSION);
    return data ? static_cast<ShellInputMethod*>(reinterpret_cast<XmVendorShellExtObject>(data->widget)->vendor.im_info)
                : nullptr;
}

/// The beginning of Motif's record of the widget that has a shell's keys, which is in no installed header.
struct FocusRecord {
    Widget activeTabGroup, focusItem;
};

FocusRecord* focusRecordOf(Widget shell)
{
    const XmWidgetExtData data = _XmGetWidgetExtData(shell, XmSHELL_EXTENSION);
    return data ? reinterpret_cast<FocusRecord*>(
                      reinterpret_cast<XmVendorShellExtObject>(data->widget)->vendor.focus_data)
                : nullptr;
}

/// Another program that holds the primary selection and leaves a request for it waiting until it is told to refuse.
class SlowOwner {
public:
    explicit SlowOwner(Display* server) : display(XOpenDisplay(DisplayString(server)))
    {
        const Window owner = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
        XSetSelectionOwner(display, XA_PRIMARY, owner, CurrentTime);
        XSync(display, False);
    }
    SlowOwner(const SlowOwner&) = delete;
    SlowOwner& operator=(const SlowOwner&) = delete;
    ~SlowOwner()
    {
        if (display)
            XCloseDisplay(display);
    }

    /// Whether a request has come; the first is kept for the refusal.
    bool isAsked() { return XCheckTypedEvent(display, SelectionRequest, &request); }

    /// Answers the kept request with nothing, and leaves the server.
    void refuseAndLeave()
    {
        const XSelectionRequestEvent& asked = request.xselectionrequest;
        XEvent refusal{.xselection = {SelectionNotify, 0, True, display, asked.requestor, asked.selection, asked.target,
                                      None, asked.time}};
        XSendEvent(display, asked.requestor, False, NoEventMask, &refusal);
        XCloseDisplay(std::exchange(display, nullptr));
    }

private:
    Display* display;
    XEvent request{};
};

/// A point of the widget's own window that none of its children covers.
Point uncoveredPartOf(Widget widget)
{
    const Area area = areaOf(widget);
    for (int dy = 1; dy < area.height; dy += 2)
        for (int dx = 1; dx < area.width; dx += 2) {
            int x = 0, y = 0;
            Window child = None;
            XTranslateCoordinates(XtDisplay(widget), DefaultRootWindow(XtDisplay(widget)), XtWindow(widget),
                                  area.x + dx, area.y + dy, &x, &y, &child);
            if (child == None)
                return area.at(dx, dy);
        }
    ADD_FAILURE() << XtName(widget) << " is covered by its children";
    return area.centre();
}

class Mischief : public CoreTest {
protected:
    Mischief() : source(newDialog("source")), target(newDialog("target"))
    {
        resident = new VYRDlgPushButton(target, "Resident");
        showAside(*target);
    }

    /// A middle click into `asker`, whose paste then waits for `other` to answer, with Xt's time-out at half a second.
    void pasteFromTheSlowOwner(VYRDlgEditor* asker, SlowOwner& other)
    {
        XtAppSetSelectionTimeout(XtWidgetToApplicationContext(Thing(asker).widget), 500);
        user.click(asker, 2);
        ASSERT_TRUE(eventually([&] { return other.isAsked(); }));
    }

    /// `other` refuses the waiting paste: `asker` waits for nothing more and has pasted nothing.
    void refuseThePaste(VYRDlgEditor* asker, SlowOwner& other)
    {
        other.refuseAndLeave();
        EXPECT_TRUE(eventually([&] { return !x11::receivesTransfer(Thing(asker).widget); }));
        EXPECT_EQ(textOf(asker), "");
    }

    VYRDlgDialog* source;
    VYRDlgDialog* target;
    VYRDlgPushButton* resident;
};

TEST_F(Mischief, AListAndAComboWorkInAnotherWindowAndOutliveTheirFirst)
{
    auto* frame = new VYRDlgFrame(source, "frame");
    auto* list = new VYRDlgSelectorList(frame, "list");
    auto* combo = new VYRDlgCombo(frame, "combo", VYRDlgComboDropDown);
    for (const char* line : {"Steel", "Titanium"}) {
        list->SetLine(line);
        combo->SetLine(line);
    }
    show(*source);
    user.click(areaOf(combo).at(areaOf(combo).width - 8, 10));
    user.key("Escape");

    ASSERT_EQ(frame->Reparent(target), 1);
    target->ReplaceKeepAttachments(frame, resident);
    delete resident;
    delete source;
    settle();
    bool selected = false;
    list->AddAnalyseNotificationCB(list, list->GetListSelectNotification(), [&](auto, auto) { selected = true; });
    user.click(areaOf(list).at(15, 30));
    EXPECT_TRUE(selected);
    user.click(areaOf(combo).at(areaOf(combo).width - 8, 10));
    user.key("Escape");
    delete frame;
    settle();
}

TEST_F(Mischief, AnEditorThatMovesItselfOnLosingTheFocusHasOneFather)
{
    auto* editor = new VYRDlgEditor(source, "editor");
    auto* refuge = new VYRDlgFrame(source, "refuge");
    show(*source);
    user.click(editor);
    on(*editor, editor->GetEditFocusOutNotification(), [&] { editor->Reparent(refuge); });

    editor->Reparent(target);
    settle();
    EXPECT_EQ(refuge->GetChildNumberFromChild(editor), 0);
    EXPECT_EQ(target->GetChildNumberFromChild(editor), -1);
    EXPECT_EQ(shellOf(editor), shellOf(source));
}

// Keys that lost their way went to the widget under the pointer, and a manager there took the editor for a gadget.
TEST_F(Mischief, AnEditorKeepsTheKeysWhileAnotherControlMoves)
{
    auto* editor = new VYRDlgEditor(source, "editor");
    auto* stay = new VYRDlgPushButton(source, "Stay");
    auto* frame = new VYRDlgFrame(source, "frame");
    auto* mover = new VYRDlgPushButton(frame, "Mover");
    show(*source);
    user.click(editor);
    user.moveTo(stay);

    for (VYRDialog* father : std::initializer_list<VYRDialog*>{source, target, source}) {
        ASSERT_EQ(mover->Reparent(father), 1);
        settle();
        user.type("7");
    }
    EXPECT_EQ(textOf(editor), "777");
}

// A frame that leaves its window takes the keys from the editor inside it, which then tells the program of its typed
// value. The program moved a button into the frame while the frame's children were being visited, and the visit read on
// in the list that Xt had replaced; Xt makes room for two children at first, so the third moves the list.
TEST_F(Mischief, AButtonMovedIntoALeavingFrameByItsEditorArrivesThere)
{
    auto* frame = new VYRDlgFrame(source, "frame");
    auto* editor = new VYRDlgEditor(frame, "editor");
    new VYRDlgPushButton(frame, "Settled");
    auto* latecomer = new VYRDlgPushButton(source, "Latecomer");
    show(*source);
    user.click(editor);
    user.type("12");
    int modified = 0;
    on(*editor, editor->GetEditModifyNotification(), [&] {
        ++modified;
        EXPECT_EQ(latecomer->Reparent(frame), 1);
        theApplication()->UpdateDisplay();
    });

    ASSERT_EQ(frame->Reparent(target), 1);
    settle();
    EXPECT_EQ(modified, 1);
    EXPECT_NE(frame->GetChildNumberFromChild(latecomer), -1);
    EXPECT_TRUE(x11::liesIn(Thing(latecomer).widget, Thing(frame).widget));
    EXPECT_EQ(shellOf(latecomer), shellOf(target));
    EXPECT_EQ(textOf(editor), "12");
}

// The dying editor took its input context off the window that it had reached, not off the one that held it, which then
// kept the freed context and set its geometry at its next resize.
TEST_F(Mischief, AWindowKeepsNoInputContextOfAnEditorThatDiedInAFrameThatLeft)
{
    auto* frame = new VYRDlgFrame(source, "frame");
    auto* doomed = new VYRDlgEditor(frame, "doomed");
    auto* go = new VYRDlgPushButton(source, "Go");
    new VYRDlgEditor(target, "settled");
    show(*source);
    const Widget shell = shellOf(source);
    ASSERT_TRUE(inputMethodOf(shell) && inputMethodOf(shell)->contexts);

    // Xt finishes destroying a widget only once the callback returns, so the editor is still inside the frame then.
    onClick(go, [&] {
        delete doomed;
        theApplication()->UpdateDisplay();
        frame->Reparent(target);
        theApplication()->UpdateDisplay();
    });
    user.click(go);
    ASSERT_NE(target->GetChildNumberFromChild(frame), -1);
    EXPECT_EQ(inputMethodOf(shell)->contexts, nullptr);
    user.resizeWindow(source, 30, 20);
}

// An answer that finds its requester gone is lost, and Xt calls the dead widget back when its time is up.
TEST_F(Mischief, AnEditorDeletedWhileAPasteIsOnItsWayGoesOnceThePasteEnds)
{
    auto* given = new VYRDlgEditor(source, "given");
    auto* taker = new VYRDlgEditor(source, "taker");
    auto* doomed = new VYRDlgEditor(source, "doomed");
    given->SetText("Steel");
    show(*source);
    const Widget text = Thing(doomed).widget;
    ASSERT_TRUE(x11::isText(text));

    user.doubleClick(areaOf(given).at(12, areaOf(given).height / 2));
    user.click(taker, 2);
    EXPECT_EQ(textOf(taker), "Steel");

    // Another program holds the selection, and answers only after the editor has been deleted.
    SlowOwner other(observer());
    user.click(doomed, 2);
    const x11::WidgetRef widget(text);
    delete doomed;
    settle();
    EXPECT_FALSE(widget && isShown(text));

    ASSERT_TRUE(eventually([&] { return other.isAsked(); }));
    other.refuseAndLeave();
    EXPECT_TRUE(eventually([&] { return !widget; }));
}

// Xt keeps one record for each selection, and requests that wait for an answer point to it. A middle click into an
// editor that never had the focus must not take the selection that it pastes, or Xt frees that record.
TEST_F(Mischief, AMiddleClickIntoANewEditorLeavesTheSelectionWithItsOwner)
{
    auto* asker = new VYRDlgEditor(source, "asker");
    auto* given = new VYRDlgEditor(source, "given");
    auto* fresh = new VYRDlgEditor(source, "fresh");
    given->SetText("Steel");
    fresh->SetText("Grade ");
    show(*source);

    // The asker waits for another program, while this one takes the selection and pastes it.
    SlowOwner other(observer());
    ASSERT_NO_FATAL_FAILURE(pasteFromTheSlowOwner(asker, other));
    user.doubleClick(areaOf(given).at(12, areaOf(given).height / 2));
    user.click(areaOf(fresh).at(areaOf(fresh).width - 8, areaOf(fresh).height / 2), 2);
    EXPECT_EQ(textOf(fresh), "Grade Steel");
    EXPECT_EQ(XGetSelectionOwner(observer(), XA_PRIMARY), XtWindow(Thing(given).widget));

    // With the record freed, Xt took the answer for another's and read the record again at the time-out.
    refuseThePaste(asker, other);
}

// The field of a combo that a middle click gives its first focus takes no selection either.
TEST_F(Mischief, AMiddleClickIntoANewComboLeavesTheSelectionWithItsOwner)
{
    auto* asker = new VYRDlgEditor(source, "asker");
    auto* given = new VYRDlgEditor(source, "given");
    auto* fresh = new VYRDlgCombo(source, "fresh", VYRDlgComboDropDown | VYRDlgComboKeyboardEntry);
    given->SetText("Steel");
    show(*source);

    SlowOwner other(observer());
    ASSERT_NO_FATAL_FAILURE(pasteFromTheSlowOwner(asker, other));
    user.doubleClick(areaOf(given).at(12, areaOf(given).height / 2));
    const Widget field = find(fresh, "fresh");
    ASSERT_TRUE(field && x11::isText(field));
    user.click(areaOf(field).at(12, areaOf(field).height / 2), 2);
    EXPECT_EQ(textOf(field), "Steel");
    EXPECT_EQ(XGetSelectionOwner(observer(), XA_PRIMARY), XtWindow(Thing(given).widget));

    refuseThePaste(asker, other);
}

// Nor does an editable spinner's field, which selects all its text whenever it gets the focus otherwise.
TEST_F(Mischief, AMiddleClickIntoASpinnerLeavesTheSelectionWithItsOwner)
{
    auto* asker = new VYRDlgEditor(source, "asker");
    auto* given = new VYRDlgEditor(source, "given");
    auto* spinner = new VYRDlgSpinner(source, "spinner", VYRDlgSpinnerEditable);
    given->SetText("5");
    show(*source);

    SlowOwner other(observer());
    ASSERT_NO_FATAL_FAILURE(pasteFromTheSlowOwner(asker, other));
    user.doubleClick(areaOf(given).at(8, areaOf(given).height / 2));
    ASSERT_EQ(XGetSelectionOwner(observer(), XA_PRIMARY), XtWindow(Thing(given).widget));
    const Widget field = Thing(spinner).widget;
    ASSERT_TRUE(x11::isText(field));
    user.click(areaOf(field).at(areaOf(field).width - 4, areaOf(field).height / 2), 2);
    EXPECT_EQ(textOf(field), "0.0000005");
    EXPECT_EQ(XGetSelectionOwner(observer(), XA_PRIMARY), XtWindow(Thing(given).widget));

    refuseThePaste(asker, other);
}

// The same record is freed when the selection passes straight from one editor to another while a paste waits.
TEST_F(Mischief, ASelectionPassingBetweenEditorsLeavesAWaitingPasteItsRecord)
{
    auto* asker = new VYRDlgEditor(source, "asker");
    auto* first = new VYRDlgEditor(source, "first");
    auto* second = new VYRDlgEditor(source, "second");
    auto* taker = new VYRDlgEditor(source, "taker");
    first->SetText("Steel");
    second->SetText("Titanium");
    show(*source);

    SlowOwner other(observer());
    ASSERT_NO_FATAL_FAILURE(pasteFromTheSlowOwner(asker, other));
    user.doubleClick(areaOf(first).at(12, areaOf(first).height / 2));
    ASSERT_EQ(XGetSelectionOwner(observer(), XA_PRIMARY), XtWindow(Thing(first).widget));
    user.doubleClick(areaOf(second).at(12, areaOf(second).height / 2));
    EXPECT_EQ(XGetSelectionOwner(observer(), XA_PRIMARY), XtWindow(Thing(second).widget));

    // The editor that lost the selection knows it, and the one that holds it gives its text.
    user.click(taker, 2);
    EXPECT_EQ(textOf(taker), "Titanium");
    user.click(first, 2);
    EXPECT_EQ(textOf(first), "SteelTitanium");

    refuseThePaste(asker, other);
}

// Whatever takes the selection inside a paste of it makes Xt free its record once the paste is over. Here the paste's
// middle click takes the focus from an edited editor, whose notification then selects the text of another.
TEST_F(Mischief, ASelectionTakenInsideAPasteOfItGoesOverOnceThePasteEnds)
{
    auto* asker = new VYRDlgEditor(source, "asker");
    auto* given = new VYRDlgEditor(source, "given");
    auto* edited = new VYRDlgEditor(source, "edited");
    auto* fresh = new VYRDlgEditor(source, "fresh");
    auto* chosen = new VYRDlgEditor(source, "chosen");
    given->SetText("Steel");
    chosen->SetText("Titanium");
    show(*source);

    SlowOwner other(observer());
    ASSERT_NO_FATAL_FAILURE(pasteFromTheSlowOwner(asker, other));
    user.click(edited);
    user.type("Grade");
    given->SetSelection(0, 5);
    ASSERT_EQ(XGetSelectionOwner(observer(), XA_PRIMARY), XtWindow(Thing(given).widget));
    on(*edited, edited->GetEditModifyNotification(), [&] { chosen->SetSelection(0, 8); });
    user.click(fresh, 2);
    EXPECT_EQ(textOf(fresh), "Steel");
    EXPECT_EQ(XGetSelectionOwner(observer(), XA_PRIMARY), XtWindow(Thing(chosen).widget));

    // The selection now gives the chosen text, and the editor that held it knows that it lost it.
    user.click(given, 2);
    EXPECT_EQ(textOf(given), "SteelTitanium");

    refuseThePaste(asker, other);
}

// Xt names the widget that sends its keys to a descendant in the destroy callbacks of that descendant. A control that
// leaves must be struck from those, or its destruction after that of its old window reaches into the dead window.
TEST_F(Mischief, AControlThatHadTheKeysOfAnOldAncestorOutlivesIt)
{
    auto* frame = new VYRDlgFrame(source, "frame");
    auto* editor = new VYRDlgEditor(frame, "editor");
    show(*source);
    const Widget frameWidget = Thing(frame).widget, text = Thing(editor).widget;
    // A program that speaks to Xt may do this, and Motif does it for the shell.
    XtSetKeyboardFocus(frameWidget, text);
    ASSERT_EQ(XtGetKeyboardFocusWidget(frameWidget), text);

    ASSERT_EQ(editor->Reparent(target), 1);
    settle();
    EXPECT_NE(XtGetKeyboardFocusWidget(frameWidget), text);
    EXPECT_NE(XtGetKeyboardFocusWidget(shellOf(source)), text);
    delete source;
    settle();
    delete editor;
    settle();
    bool pushed = false;
    onClick(resident, [&] { pushed = true; });
    user.click(resident);
    EXPECT_TRUE(pushed);
}

TEST_F(Mischief, ADialogForgetsAButtonThatHadTheFocusLast)
{
    auto* window = new VYRDlgDialog(&application(), "window", VYRDlgCloseButtonOnly);
    auto* frame = new VYRDlgFrame(window, "frame");
    auto* mover = new VYRDlgPushButton(frame, "Mover");
    auto* doomed = new VYRDlgPushButton(frame, "Doomed");
    show(*window);
    Widget board = Thing(frame).widget;
    while (!XtIsShell(XtParent(board)))
        board = XtParent(board);

    for (VYRDlgPushButton* button : {mover, doomed}) {
        const Widget widget = Thing(button).widget;
        user.click(button);
        ASSERT_EQ(BB_DynamicDefaultButton(board), widget);
        user.activate(target);
        if (button == mover)
            button->Reparent(target);
        else
            delete button;
        settle();
        EXPECT_NE(BB_DynamicDefaultButton(board), widget);
    }
}

TEST_F(Mischief, AListThatADragLeavesTwiceLeavesNoTimerBehind)
{
    auto* list = new VYRDlgSelectorList(source, "list");
    for (int line = 0; line < 100; ++line)
        list->SetLine("Steel");
    show(*source);
    user.press(areaOf(list).at(15, 12));

    const Widget motifList = XmGetFocusWidget(shellOf(list));
    ASSERT_TRUE(XmIsList(motifList));
    XEvent leave{};
    leave.xcrossing.type = LeaveNotify;
    leave.xcrossing.window = XtWindow(motifList);
    leave.xcrossing.y = 1000;
    for (int time = 0; time < 2; ++time)
        XSendEvent(observer(), leave.xcrossing.window, False, LeaveWindowMask, &leave);
    settle();
    user.release();

    // A timer that is still there takes this for its own, and clears it.
    XtIntervalId& timer = reinterpret_cast<XmListWidget>(motifList)->list.DragID;
    timer = 1;
    user.pause(std::chrono::milliseconds(400));
    EXPECT_EQ(std::exchange(timer, 0), 1u);
}

// A blocking display runs a loop of its own, through which comes the second leave that a grab makes. The first timer
// would then outlive the list and scroll what is left of it.
TEST_F(Mischief, AListDeletedWhileADragScrollsItInABlockedWindowLeavesNoTimerBehind)
{
    auto* list = new VYRDlgSelectorList(source, "list");
    for (int line = 0; line < 100; ++line)
        list->SetLine("Steel");
    show(*source);
    list->SetFirstLine(50);
    startBlocking([this] { static_cast<l_VYRDlgDialog&>(*source->GetLetterObject()).DisplayBlocked(); });

    const Area area = areaOf(list);
    user.press(area.at(15, 12));
    user.glideTo(area.at(15, -40));
    const Widget motifList = XmGetFocusWidget(shellOf(list));
    ASSERT_TRUE(XmIsList(motifList));
    ASSERT_NE(reinterpret_cast<XmListWidget>(motifList)->list.DragID, 0u);
    XEvent leave{};
    leave.xcrossing.type = LeaveNotify;
    leave.xcrossing.window = XtWindow(motifList);
    leave.xcrossing.mode = NotifyGrab;
    leave.xcrossing.y = -40;
    leave.xcrossing.state = Button1Mask;
    XSendEvent(observer(), leave.xcrossing.window, False, LeaveWindowMask, &leave);
    XFlush(observer());
    user.pause(std::chrono::milliseconds(50));

    delete list;
    user.pause(std::chrono::milliseconds(500));
    user.release();
    source->SetVisibility(VYRDlgHide);
    settle();
}

TEST_F(Mischief, AGrabEndsWithItsWidget)
{
    auto* button = new VYRDlgPushButton(source, "Grabber");
    show(*source);
    const Widget widget = Thing(button).widget;
    ASSERT_EQ(XtGrabKeyboard(widget, True, GrabModeAsync, GrabModeAsync, CurrentTime), GrabSuccess);
    // Xt would follow its record at the next key that a modal window keeps away.
    const XtDeviceRec& keyboard = _XtGetPerDisplayInput(display())->keyboard;
    ASSERT_EQ(keyboard.grab.widget, widget);
    delete button;
    settle();
    EXPECT_EQ(keyboard.grabType, XtNoServerGrab);
}

// Xt keeps the widget that last took a key, with its ancestors, and reuses that record for the next key that comes to a
// widget at the same address. Motif bids a shell farewell with a key of its own as Xt destroys it, so the record named
// the freed shell of every deleted dialog; malloc then readily gives that address to the next widget of its size, a
// frame say, and the first key typed over the frame went to it instead of to the field with the keys. ASan keeps freed
// addresses from coming back soon, so the test stands in for malloc: where Xt's record names the freed shell, it is
// made to name the new frame.
TEST_F(Mischief, AKeyTypedOverAWidgetMadeWhereADeletedDialogWasGoesToTheFieldWithTheKeys)
{
    auto* home = newDialog("home");
    auto* field = new VYRDlgEditor(home, "field");
    showAside(*home);
    user.click(field);
    new VYRDlgEditor(source, "old");
    source->SetRectPosition(600, 400);
    show(*source);
    user.type("o");
    const Widget shell = shellOf(Thing(source));
    delete source;
    settle();
    auto* progress = new VYRDlgProgress(home, "progress");
    settle();
    // Through the window manager: the program sees no key or press.
    user.activate(home);

    const Widget frame = Thing(progress).widget;
    const XtPerDisplayInput input = _XtGetPerDisplayInput(display());
    for (Widget& level : std::span(input->trace, std::max(input->traceDepth, 0)))
        if (level == shell)
            level = frame;
    if (input->focusWidget == shell)
        input->focusWidget = frame;
    user.moveTo(uncoveredPartOf(frame));
    user.type("7");
    EXPECT_EQ(textOf(field), "7");
}

TEST_F(Mischief, AContextualMenuAndItsWindowForgetWhatIsGone)
{
    auto* clicked = new VYRDlgPushButton(source, "Clicked");
    auto* other = new VYRDlgPushButton(source, "Other");
    auto* menu = new VYRDlgContextualMenu(source, "menu");
    new VYRDlgPushItem(menu, "Item");
    show(*source);
    user.click(clicked, 3);
    user.key("Escape");

    // Motif notes this when it posts a menu for a widget that has the press or the focus.
    const Widget pane = Thing(menu).widget;
    RC_CascadeBtn(pane) = Thing(clicked).widget;
    delete clicked;
    settle();
    EXPECT_EQ(RC_CascadeBtn(pane), nullptr);

    menu->Reparent(nullptr);
    delete menu;
    settle();
    user.click(other, 3);
}

TEST_F(Mischief, AContextualMenuAskedForOverItsOwnEntryIsNoSubmenuOfItself)
{
    auto* button = new VYRDlgPushButton(source, "Clicked");
    auto* menu = new VYRDlgContextualMenu(source, "menu");
    auto* item = new VYRDlgPushItem(menu, "Item");
    show(*source);
    user.click(button, 3);

    const Widget entry = Thing(item).widget, pane = XtParent(entry);
    XButtonEvent press{};
    press.type = ButtonPress;
    press.display = display();
    press.window = XtWindow(entry);
    press.button = Button3;
    RC_CascadeBtn(pane) = entry; // As Motif notes it when it sees the press.
    static_cast<l_VYRDlgContextualMenu*>(menu->GetLetterObject())->post(press);
    EXPECT_NE(RC_CascadeBtn(pane), entry);
    user.key("Escape");
}

TEST_F(Mischief, TheMenuKeyDoesNotPostThePaneOfTheLastContextualMenu)
{
    auto* button = new VYRDlgPushButton(source, "Clicked");
    auto* item = new VYRDlgPushItem(new VYRDlgContextualMenu(source, "menu"), "Item");
    show(*source);
    user.click(button, 3);
    const Widget pane = XtParent(Thing(item).widget);
    user.key("Escape");
    ASSERT_FALSE(XtIsManaged(pane));

    user.key("Menu");
    EXPECT_FALSE(XtIsManaged(pane));
}

// Motif hears the keys of a menu bar or an option menu through the outermost manager around it, and looks that manager
// up again only when the menu goes. Menus that had moved left their keys behind, and the window that they had left
// handed its keys to them after their death.
TEST_F(Mischief, MenusTakeTheirKeysAlongToAnotherWindow)
{
    auto* undo = new VYRDlgPushItem(new VYRDlgSubMenu(new VYRDlgBarMenu(source, "staying"), "Edit"), "Undo");
    auto* frame = new VYRDlgFrame(source, "frame");
    auto* fit = new VYRDlgPushItem(new VYRDlgSubMenu(new VYRDlgBarMenu(frame, "leaving"), "View"), "Fit");
    auto* combo = new VYRDlgCombo(frame, "combo", VYRDlgComboOptionStyle);
    for (const char* line : {"Shell", "Solid"})
        combo->SetLine(line);
    auto* editor = new VYRDlgEditor(source, "editor");
    show(*source);

    ASSERT_EQ(frame->Reparent(target), 1);
    settle();
    user.activate(*target);
    for (const char* key : {"Alt+v", "f"})
        user.key(key);
    EXPECT_EQ(sentBy(*fit), Names{"MenuIActivate"});

    delete frame;
    settle();
    user.click(editor);
    // As in any window where no menu answers to it, Alt+V types a v.
    for (const char* key : {"Alt+v", "w", "Alt+e", "u"})
        user.key(key);
    EXPECT_EQ(textOf(editor), "vw");
    EXPECT_EQ(sentBy(*undo), Names{"MenuIActivate"});
}

// Motif keeps the entry under the pointer as the open menu's holder of the keys. A line that goes while the option
// menu is open takes its entry along, and the menu read the freed entry as it closed, on Escape or on a press on the
// combo itself, here one whose single click moves the combo.
TEST_F(Mischief, AnOptionMenuLosesTheLineUnderThePointerWhileItIsOpen)
{
    VYRDlgCombo* combo = nullptr;
    VYRDlgDialog* window = nullptr;
    const std::function<void()> ends[] = {
        [&] { user.key("Escape"); },
        [&] {
            on(*combo, combo->GetComboSingleClickNotification(), [&] { combo->Reparent(window); });
            user.click(areaOf(combo).at(areaOf(combo).width - 6, areaOf(combo).height / 2));
        },
    };
    for (const auto& end : ends) {
        window = newDialog("window");
        combo = new VYRDlgCombo(new VYRDlgFrame(window, "frame"), "combo", VYRDlgComboOptionStyle);
        for (const char* line : {"Shell", "Solid"})
            combo->SetLine(line);
        auto* editor = new VYRDlgEditor(window, "editor");
        show(*window);
        user.click(combo);
        user.pause(std::chrono::milliseconds(250));
        user.moveTo(find(*window, "Solid"));
        user.pause(std::chrono::milliseconds(100));
        settle();
        combo->ClearLine(1);
        settle();
        end();
        settle();
        EXPECT_EQ(combo->GetLineCount(), 1);
        user.click(editor);
        user.key("w");
        EXPECT_EQ(textOf(editor), "w");
        delete window;
        settle();
    }
}

// An option menu worked by the keys keeps the entry that had them as its holder of the keys. A combo that its own
// single click moves to another father makes its menu anew there and destroys the old entries; the old menu, which
// Motif still counted as open, read the freed entry when the next press closed it.
TEST_F(Mischief, AnOptionMenuChosenByKeysMayMoveItsComboAway)
{
    auto* window = newDialog("window");
    auto* combo = new VYRDlgCombo(new VYRDlgFrame(window, "frame"), "combo", VYRDlgComboOptionStyle);
    for (const char* line : {"Shell", "Solid"})
        combo->SetLine(line);
    auto* editor = new VYRDlgEditor(window, "editor");
    show(*window);
    on(*combo, combo->GetComboSingleClickNotification(), [&] { combo->Reparent(window); });
    user.click(combo);
    user.pause(std::chrono::milliseconds(250));
    user.key("Down");
    user.key("Return");
    settle();
    user.click(editor);
    user.key("w");
    EXPECT_EQ(textOf(editor), "w");

    // The combo works in its new place.
    user.click(combo);
    user.pause(std::chrono::milliseconds(250));
    user.click(find(*window, "Solid"));
    EXPECT_EQ(combo->GetSelect(), 1);
}

// Motif may move the focus while a window's children are unbuilt one by one (an MDI child that it unmanages does so),
// and a field that loses it commits what was typed. The first child here moves it the same way. The client that
// deleted the window must hear nothing from what lies inside it.
TEST_F(Mischief, AFieldOfADeletedDialogCommitsNothingWhenAnEarlierChildTakesTheFocusAway)
{
    auto* first = new Probe(source, "first");
    auto* frame = new VYRDlgFrame(source, "frame");
    auto* spinner = new VYRDlgSpinner(frame, "spinner", VYRDlgSpinnerDoublePrecision | VYRDlgSpinnerEditable);
    spinner->SetMinMaxStep(0, 100, 1);
    auto* stay = new VYRDlgPushButton(source, "Stay");
    show(*source);
    user.click(spinner);
    user.type("7");
    first->inside()->onUnBuild = [&] { XmProcessTraversal(Thing(*stay).widget, XmTRAVERSE_CURRENT); };
    int heard = 0;
    on(*spinner, spinner->GetSpinnerModifyNotification(), [&] { ++heard; });

    delete source;
    source = nullptr;
    settle();
    EXPECT_EQ(heard, 0);
}

// A frame that moves to another window takes the focus from its field outside any dispatch, and the field commits what
// was typed inside Motif's focus action. A progress bar that the program moves then shows at once, and that update
// destroyed what the program had just deleted while the action went on in the field.
TEST_F(Mischief, AFieldThatCommitsAsItsFrameMovesMayDeleteTheFrame)
{
    auto* frame = new VYRDlgFrame(source, "frame");
    auto* spinner = new VYRDlgSpinner(frame, "spinner", VYRDlgSpinnerDoublePrecision | VYRDlgSpinnerEditable);
    spinner->SetMinMaxStep(0, 100, 1);
    auto* progress = new VYRDlgProgress(source, "progress");
    auto* stay = new VYRDlgEditor(source, "stay");
    show(*source);
    user.click(spinner);
    user.type("7");
    int heard = 0;
    on(*spinner, spinner->GetSpinnerModifyNotification(), [&] {
        ++heard;
        delete std::exchange(frame, nullptr);
        progress->SetPos(50);
    });

    ASSERT_EQ(frame->Reparent(target), 1);
    settle();
    EXPECT_EQ(heard, 1);
    user.click(stay);
    user.type("8");
    EXPECT_EQ(textOf(stay), "8");
}

// Unmanaging a deleted dialog takes the focus from its field outside any dispatch. Its own objects are silent by then,
// but a callback that the program hangs on the field's widget still runs inside Motif's focus action.
TEST_F(Mischief, AFieldOfADeletedDialogMayUpdateTheDisplayAsItLosesTheFocus)
{
    auto* editor = new VYRDlgEditor(source, "editor");
    new VYRDlgEditor(source, "next");
    show(*source);
    user.click(editor);
    user.type("7");
    x11::Bindings bindings;
    int calls = 0;
    bindings.onCallback(Thing(*editor).widget, XmNlosingFocusCallback, [&] {
        ++calls;
        theApplication()->UpdateDisplay();
    });

    delete std::exchange(source, nullptr);
    settle();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(isShown(target));
}

// Motif names the widget that it gives the keys to in its window's record only after the old holder has lost them. A
// field that commits what was typed as it loses them may notify a client that moves the new holder to another window,
// and a gauge that shows its progress at once makes the move happen there and then. The first window then named a
// widget that was no longer in it, still after that widget's death, and its scrolled windows read that name whenever
// they were resized. A middle click gives the keys to the field that it pastes into once the paste is done.
TEST_F(Mischief, AWindowForgetsTheFieldThatTookItsKeysAsItMovedAwayOnceThatFieldIsDeleted)
{
    auto* given = new VYRDlgEditor(source, "given");
    given->SetText("Steel");
    auto* spinner = new VYRDlgSpinner(source, "spinner", VYRDlgSpinnerDoublePrecision | VYRDlgSpinnerEditable);
    spinner->SetMinMaxStep(0, 100, 1);
    auto* frame = new VYRDlgFrame(source, "frame");
    auto* editor = new VYRDlgEditor(frame, "editor");
    auto* gauge = new VYRDlgProgress(source, "gauge");
    auto* table = new VYRDlgMultiList(source, "table");
    show(*source);
    user.doubleClick(areaOf(given).at(12, areaOf(given).height / 2));
    user.click(spinner);
    user.type("7");
    bool moved = false;
    on(*spinner, spinner->GetSpinnerModifyNotification(), [&] {
        if (!std::exchange(moved, true)) {
            frame->Reparent(target);
            delete frame;
            gauge->SetPos(50);
        }
    });

    user.click(editor, 2);
    ASSERT_TRUE(moved);
    table->SetRectDimensions(0, 0, 160, 300);
    settle();
    EXPECT_EQ(areaOf(table).width, 300);
}

// Motif takes each widget of a tree that leaves for another window off the traversal of its own, and passes the keys
// on as it does. A field that loses them commits what was typed, and a client that hears of it may delete part of that
// tree; a gauge that shows its progress at once makes the deletion happen there and then.
TEST_F(Mischief, AFrameMovedToAnotherWindowOutlivesAFieldThatDeletesPartOfItAsItLosesTheKeys)
{
    auto* frame = new VYRDlgFrame(source, "frame");
    auto* spinner = new VYRDlgSpinner(frame, "spinner", VYRDlgSpinnerDoublePrecision | VYRDlgSpinnerEditable);
    spinner->SetMinMaxStep(0, 100, 1);
    auto* caption = new VYRDlgLabel(frame, "caption");
    auto* gauge = new VYRDlgProgress(source, "gauge");
    show(*source);
    user.click(spinner);
    user.type("7");
    bool heard = false;
    on(*spinner, spinner->GetSpinnerModifyNotification(), [&] {
        if (!std::exchange(heard, true)) {
            delete caption;
            gauge->SetPos(50);
        }
    });

    frame->Reparent(target);
    settle();
    EXPECT_TRUE(heard);
    EXPECT_EQ(spinner->GetValue(), 7);
    EXPECT_EQ(shellOf(spinner), shellOf(target));
}

// A window gives its keys back to the widget that its record names whenever it gets them again. A frame whose field
// has them may move to another window straight away, or as the field commits what was typed on losing them: to a
// button that stays, to another window, or to a field that moves along. Once the fields are deleted, neither window may
// name one of them, and both take keys again.
TEST_F(Mischief, WindowsForgetTheFieldsThatLeftWithTheirFrameOnceTheyAreDeleted)
{
    enum class Move { AtOnce, AsAButtonTakesTheKeys, AsAnotherWindowTakesThem, AsAFieldBesideTakesThem, AsTabGoesOn };
    for (const Move move : {Move::AtOnce, Move::AsAButtonTakesTheKeys, Move::AsAnotherWindowTakesThem,
                            Move::AsAFieldBesideTakesThem, Move::AsTabGoesOn}) {
        SCOPED_TRACE(static_cast<int>(move));
        VYRDlgDialog* from = newDialog("from");
        auto* frame = new VYRDlgFrame(from, "frame");
        auto* spinner = new VYRDlgSpinner(frame, "spinner", VYRDlgSpinnerDoublePrecision | VYRDlgSpinnerEditable);
        spinner->SetMinMaxStep(0, 100, 1);
        auto* beside = new VYRDlgEditor(frame, "beside");
        auto* button = new VYRDlgPushButton(from, "button");
        auto* stay = new VYRDlgEditor(from, "stay");
        show(*from);
        user.click(spinner);
        user.type("7");
        bool moved = false;
        on(*spinner, spinner->GetSpinnerModifyNotification(), [&] {
            if (move != Move::AtOnce && !std::exchange(moved, true))
                frame->Reparent(target);
        });
        if (move == Move::AtOnce)
            moved = frame->Reparent(target) == 1;
        else if (move == Move::AsAButtonTakesTheKeys)
            user.click(button);
        else if (move == Move::AsAnotherWindowTakesThem)
            user.activate(*target);
        else if (move == Move::AsAFieldBesideTakesThem)
            user.click(beside);
        else
            user.key("Tab");
        settle();
        ASSERT_TRUE(moved);
        ASSERT_EQ(shellOf(spinner), shellOf(target));

        delete spinner;
        delete beside;
        settle();
        user.activate(*from);
        user.type("8");
        user.activate(*target);
        user.type("9");
        user.click(stay);
        user.type("5");
        EXPECT_TRUE(textOf(stay).ends_with("5"));
        delete frame;
        delete from;
        settle();
    }
}

// Motif keeps its record of the widget that has a window's keys by itself, and has been seen to name a field after its
// death. The keys that come to that window meanwhile must not make the toolkit read the field, though it had keys
// before it went.
TEST_F(Mischief, KeysForAWindowWhoseRecordNamesAFreedFieldLeaveThatFieldUnread)
{
    auto* editor = new VYRDlgEditor(source, "editor");
    auto* other = new VYRDlgEditor(source, "other");
    show(*source);
    user.click(editor);
    user.type("1");
    const Widget freed = Thing(*editor).widget;
    delete editor;
    settle();
    FocusRecord* record = focusRecordOf(shellOf(source));
    ASSERT_TRUE(record);
    const Widget named = std::exchange(record->focusItem, freed);

    user.type("x");
    user.key("Delete");
    record->focusItem = named;
    user.click(other);
    user.type("5");
    EXPECT_TRUE(textOf(other).ends_with("5"));
}

// A control moved away while its window is still being built waits, without a window of its own, in the application's
// hidden shell, and so does a label moved under a window not yet shown. As that window's layout gives the label the
// size of its new title, Motif hands the keys of the resized child of the hidden shell to that shell's first child, the
// control. Xt then waited for the control's window in the label's name, and read the label there after its deletion.
TEST_F(Mischief, AControlParkedWithoutAWindowTakesNoKeysFromALabelParkedBesideIt)
{
    auto* settings = newDialog("settings");
    auto* mesh = new VYRDlgEditor(settings, "Mesh");
    mesh->SetText("Tetrahedron");
    auto* warning = new VYRDlgNotify(&application(), "warning");
    bool moved = false;
    on(*mesh, mesh->GetSelectionChangeNotification(), [&] {
        if (!std::exchange(moved, true))
            mesh->Reparent(warning);
    });
    auto* share = new VYRDlgLabel(source, "Share");
    auto* girder = newDialog("girder");
    auto* panel = new VYRDlgFrame(girder, "panel");
    show(*source);
    show(*settings);
    ASSERT_TRUE(moved);

    share->Reparent(panel);
    share->SetTitle("Share of the allowed stress: 84 %");
    settle();
    show(*girder);
    EXPECT_EQ(textOf(share), "Share of the allowed stress: 84 %");
    delete girder;
    settle();

    ASSERT_EQ(mesh->Reparent(target), 1);
    target->ReplaceKeepAttachments(mesh, resident);
    delete resident;
    settle();
    user.click(mesh);
    user.key("End");
    user.type(" 10");
    EXPECT_EQ(textOf(mesh), "Tetrahedron 10");
}

} // namespace

// Xt binds no actions for a widget that it is destroying, so a widget whose translations change in that time keeps a
// table without them. A key or a press that reached such a widget afterwards, in any loop, had Xt call its actions
// through a null pointer (a soak's life; what left the widget alive was not found, so the test marks it by hand).
TEST_F(Mischief, AWidgetThatXtIsDestroyingTakesNoInputThroughTranslationsWithoutActions)
{
    static const XtTranslations middleButton = XtParseTranslationTable("<Btn2Down>: VYRDlgToolBarMButton()");
    auto* doomed = new VYRDlgPushButton(source, "Doomed");
    auto* alive = new VYRDlgPushButton(source, "Alive");
    int clicks = 0;
    onClick(doomed, [&] { ++clicks; });
    onClick(alive, [&] { clicks += 10; });
    for (const bool blocked : {false, true}) {
        SCOPED_TRACE(blocked ? "in a blocking display" : "in the main loop");
        show(*source);
        if (blocked)
            startBlocking([this] { static_cast<l_VYRDlgDialog&>(*source->GetLetterObject()).DisplayBlocked(); });
        clicks = 0;
        // The button keeps the keys and the pointer.
        user.click(doomed);
        ASSERT_EQ(clicks, 1);

        const Widget widget = Thing(doomed).widget;
        widget->core.being_destroyed = True;
        XtOverrideTranslations(widget, middleButton);
        user.key("space");
        user.click(doomed);
        user.click(alive);
        EXPECT_EQ(clicks, 11);

        // Bound again, it works as before.
        widget->core.being_destroyed = False;
        XtOverrideTranslations(widget, middleButton);
        user.click(doomed);
        EXPECT_EQ(clicks, 12);
        source->SetVisibility(VYRDlgHide);
        settle();
    }
}

// Xt binds a widget's actions when it realizes it and whenever its translations change, and later calls them through
// that table without looking. A live field whose table had lost them had Xt call its actions through a null pointer at
// the next key or press (a soak's life; what unbound them was not found, so the test unbinds them by hand).
TEST_F(Mischief, ALiveFieldWhoseActionsWereUnboundTakesKeysAndClicksAllTheSame)
{
    auto* editor = new VYRDlgEditor(source, "editor");
    editor->SetText("Load");
    show(*source);
    const Widget text = Thing(editor).widget;
    const auto unbind = [text] { _XtUnbindActions(text, text->core.tm.translations, text->core.tm.proc_table); };
    user.click(editor);
    user.key("End");

    unbind();
    user.type("ve");
    EXPECT_EQ(textOf(editor), "Loadve");

    unbind();
    user.click(editor);
    user.key("End");
    user.type("s");
    EXPECT_EQ(textOf(editor), "Loadves");
}

// Motif's menu bar, pressed outside its entries, empties Xt's record of the window's keyboard focus and leaves it so,
// while Motif still names the field that had the keys; a click on the field then changes nothing. The keys went to
// whatever was under the pointer: another field, or the frame itself, and there F1 had Motif hand the key to the field
// as to a gadget.
class MenuBarPressedOutsideItsEntries : public Mischief {
protected:
    void SetUp() override
    {
        auto* bar = new VYRDlgBarMenu(source, "bar");
        new VYRDlgPushItem(new VYRDlgSubMenu(bar, "File"), "Open");
        auto* frame = new VYRDlgFrame(source, "Design", VYRDlgGridLayout);
        const unsigned int justification = VYRDlgGridConstraints().justification;
        (new VYRDlgLabel(frame, "Wall"))->SetGridConstraints(0, 0, 1, 1, justification);
        wall = new VYRDlgSpinner(frame, "Wall", VYRDlgSpinnerEditable);
        wall->SetGridConstraints(0, 1, 1, 1, justification);
        (new VYRDlgLabel(frame, "Span of the girder"))->SetGridConstraints(1, 0, 1, 1, justification);
        span = new VYRDlgEditor(frame, "Span");
        span->SetGridConstraints(1, 1, 1, 1, justification);
        show(*source);

        user.click(wall);
        const Area barArea = areaOf(bar);
        user.click(barArea.at(barArea.width - 5, barArea.height / 2));
        user.key("Escape");
        user.click(wall);
    }

    void expectTypedIntoTheSpinner()
    {
        user.key("End");
        user.type("7");
        EXPECT_EQ(textOf(wall).back(), '7');
        EXPECT_EQ(textOf(span), "");
    }

    VYRDlgSpinner* wall = nullptr;
    VYRDlgEditor* span = nullptr;
};

TEST_F(MenuBarPressedOutsideItsEntries, TheFieldKeepsTheKeysWhileThePointerIsOverAnotherField)
{
    user.moveTo(span);
    expectTypedIntoTheSpinner();
}

TEST_F(MenuBarPressedOutsideItsEntries, HelpOverTheFrameGoesToTheField)
{
    user.moveTo(uncoveredPartOf(XtParent(Thing(wall).widget)));
    user.key("F1");
    expectTypedIntoTheSpinner();
}
