/*
 * Checks what letter->PreProcessEvent() does with an event before the widgets see it: whether it
 * lets the event through, changes it, or reports it elsewhere. Some tests hand it events built in
 * passes(), others let the simulated user act and watch what arrives at handlers and callbacks.
 * FakeControl takes the place of a real combo or list and records the calls it gets. Much of the
 * filter's state is global, so the tests set variables such as lastBusyTimestamp or
 * DlgScrollBarOwner directly.
 */
#include "application/Program.h"

#include "application/ListTracking.h"
#include "core/WidgetToDestroy.h"
#include "core/l_VYRDlgStatic.h"
#include "x11/Bindings.h"

#include <Xm/CascadeB.h>
#include <Xm/DrawingA.h>
#include <Xm/List.h>
#include <Xm/PushB.h>
#include <Xm/RowColumn.h>
#include <Xm/Text.h>

using testing::ElementsAre;

namespace {

/// Stands behind a widget as a control of one kind does.
class FakeControl : public l_VYRDialog, public ListTracking {
public:
    FakeControl(Kind::Code kind, Widget target, VYRDialog* envelope)
        : l_VYRDialog(nullptr, "fake", envelope, 0), kind(kind)
    {
        standBehind(target);
    }
    ~FakeControl() override { SetAPIObject(nullptr); }

    void Build() override {}
    // Adds one chosen kind to those of the base class, so that one fake can pass for a combo or
    // for either sort of list.
    bool IsAKindOf(unsigned long code) const override { return code == kind || l_VYRDialog::IsAKindOf(code); }

    bool isTrackingScroll() const override { return scrolling; }
    void onScrollStart() override { calls.push_back("start"); }
    void onScroll() override { calls.push_back("scroll"); }
    void onScrollStop() override { calls.push_back("stop"); }
    void onExpose(int column) override { calls.push_back("expose " + std::to_string(column)); }
    void setVerticalScrollBarPosition(int) override { calls.push_back("place"); }

    Kind::Code kind;
    bool scrolling = false;
    std::vector<std::string> calls;
};

class EventFilter : public Program {
protected:
    void SetUp() override { start(); }

    bool passes(int type, Widget widget, unsigned button = Button1, Time time = 1)
    {
        XEvent event{};
        // The button member is filled whatever the type is. Type, display and window lie in the
        // head that the event structures share, so they are found there for an Expose or a
        // KeyPress too. A null widget stands for the root window.
        event.xbutton.type = type;
        event.xbutton.display = VYRDialogDisplay;
        event.xbutton.window = widget ? XtWindow(widget) : DefaultRootWindow(VYRDialogDisplay);
        event.xbutton.button = button;
        event.xbutton.time = time;
        return letter->PreProcessEvent(&event);
    }

    static Widget addChild(WidgetClass widgetClass, Widget parent, const char* name)
    {
        const Widget child = x11::create(widgetClass, parent, name, XmNwidth, 40, XmNheight, 20, XmNmarginHeight, 0);
        XtManageChild(child);
        return child;
    }

    x11::Bindings bindings;
};

TEST_F(EventFilter, IgnoredAndDyingWidgetsGetNoInput)
{
    const Widget area = showPlain(xmDrawingAreaWidgetClass);
    const Widget button = addChild(xmPushButtonWidgetClass, area, "button");
    EXPECT_EQ(letter->PreProcessEvent(nullptr), 0);

    // Being on the list costs a widget its input only: the Expose still passes, and so does a
    // release in the parent, which is not listed itself.
    DlgWidgetListIgnored.insertTail(button);
    EXPECT_FALSE(passes(ButtonRelease, button));
    EXPECT_TRUE(passes(Expose, button));
    EXPECT_TRUE(passes(ButtonRelease, area));
    DlgWidgetListIgnored.empty();

    l_VYRDlgPreviousFocusOwner = button;
    // Only the area is named, yet the button inside it loses its keys as well, and the remembered
    // focus owner, which was that button, ends up null. UnmapNotify is no input and still passes.
    destroyWidgetLater(area);
    EXPECT_FALSE(passes(KeyPress, button));
    EXPECT_TRUE(passes(UnmapNotify, button));
    EXPECT_EQ(l_VYRDlgPreviousFocusOwner.get(), nullptr);
}

TEST_F(EventFilter, OnlyMenusLoseTheClicksOfABusyPeriod)
{
    const Widget area = showPlain(xmDrawingAreaWidgetClass);
    const Widget button = addChild(xmPushButtonWidgetClass, area, "button");
    const Widget bar = x11::create(XmCreateMenuBar, area, "bar");
    const Widget menu = addChild(xmCascadeButtonWidgetClass, bar, "menu");
    XtManageChild(bar);

    // No busy period has been noted yet, so even the highest 32-bit server time passes.
    EXPECT_TRUE(passes(ButtonPress, menu, Button1, 0xFFFFFFFF));
    // The comparison is strict: with the mark at 1000, a click in the menu stamped 1000 passes and
    // one stamped 1001 is dropped, whichever button it is. The push button and the root window are
    // no menus and keep theirs at 1001.
    lastBusyTimestamp = 1000;
    EXPECT_TRUE(passes(ButtonPress, menu, Button1, 1000));
    EXPECT_FALSE(passes(ButtonPress, menu, Button1, 1001));
    EXPECT_FALSE(passes(ButtonRelease, menu, Button3, 1001));
    EXPECT_TRUE(passes(ButtonPress, button, Button1, 1001));
    EXPECT_TRUE(passes(ButtonPress, nullptr, Button3, 1001));
    // With this set, the very press that was dropped above passes.
    bGrabMode = 1;
    EXPECT_TRUE(passes(ButtonPress, menu, Button1, 1001));
}

TEST_F(EventFilter, APressInAComboOrListIsReportedButNotInAClientsOwnWidget)
{
    VYRDlgDialog& sender = showDialog("Sender");
    const Widget text = showPlain(xmTextWidgetClass), list = showPlain(xmListWidgetClass);
    const Widget clientsText = showPlain(xmTextWidgetClass);
    // User data alone must not make a widget count as a control: this text has some, but no
    // FakeControl stands behind it.
    x11::set(clientsText, XmNuserData, 0x1234);
    const FakeControl combo(Kind::Combo, text, &sender), selector(Kind::SelectorList, list, &sender);
    std::vector<std::string> received;
    const auto note = [&](VYRCommand*, VYRNotification* notification) { received.push_back(notification->IsA()); };
    program->AddAnalyseNotificationCB(nullptr, sharedNotification<VYRDlgComboSingleClickNotification>(), note);
    program->AddAnalyseNotificationCB(nullptr, sharedNotification<VYRDlgListSingleClickNotification>(), note);

    for (const Widget widget : {text, list, clientsText})
        user.click(widget);
    // X delivers a turn of the wheel as button presses. This one must not be taken for a click, so
    // the list below stays at two entries for three clicks and a turn.
    user.wheel(list, 1);
    EXPECT_THAT(received, ElementsAre("VYRDlgComboSingleClickNotification", "VYRDlgListSingleClickNotification"));
}

TEST_F(EventFilter, ADragOutOfAMultiColumnListIsEnded)
{
    const Widget list = showPlain(xmListWidgetClass);
    const FakeControl control(Kind::MultiList, list, nullptr);
    int releases = 0;
    bindings.onEvent(list, ButtonReleaseMask, [&] { ++releases; });

    user.press(list);
    EXPECT_EQ(control.buttonState, ListTracking::Pressed);
    // The button is still held down here. The release that the handler counts must therefore come
    // from the program, since the user's own follows only at the end.
    user.glideTo(rig::areaOf(list).centre().movedBy(0, 300));
    EXPECT_GT(releases, 0);
    EXPECT_EQ(control.buttonState, ListTracking::Released);
    user.release();
}

TEST_F(EventFilter, TheOwnerOfTheSharedScrollBarHearsOfScrollingAndExposure)
{
    const Widget area = showPlain(xmDrawingAreaWidgetClass);
    const Widget bar = addChild(xmPushButtonWidgetClass, area, "vsb");
    const Widget board = addChild(xmDrawingAreaWidgetClass, area, "bboard[12]");
    FakeControl owner(Kind::MultiList, area, nullptr);
    DlgScrollBarOwner = &owner;
    // Two states, four event types and three targets make 24 events. All of them pass, but the
    // owner hears of just five, so most combinations must leave it alone. The scrolling flag is
    // what the fake answers to isTrackingScroll().
    for (const bool scrolling : {false, true}) {
        owner.scrolling = scrolling;
        for (const int type : {ButtonPress, MotionNotify, ButtonRelease, Expose})
            for (const Widget widget : {bar, board, Widget{}})
                EXPECT_TRUE(passes(type, widget));
    }
    // The owner is a local object, so the global pointer must not outlive this test.
    DlgScrollBarOwner = nullptr;
    // The 12 is the number in brackets in the board's name.
    EXPECT_THAT(owner.calls, ElementsAre("place", "start", "scroll", "stop", "expose 12"));
}

TEST_F(EventFilter, CrossingsReachEvenAnInsensitiveWidgetAsMessages)
{
    const Widget button = showPlain(xmPushButtonWidgetClass);
    // Xt dispatches no EnterNotify to an insensitive widget, whereas a client message still
    // reaches it.
    XtSetSensitive(button, False);
    std::vector<Atom> messages;
    const auto note = [&](XEvent* event) {
        if (event->type == ClientMessage)
            messages.push_back(event->xclient.message_type);
    };
    // Client messages belong to no event mask, so the handler has to ask for them separately.
    bindings.onEvent(button, EnterWindowMask | LeaveWindowMask, note, {.nonMaskable = true});
    user.moveTo(button);
    user.moveTo(rig::Point{5, 5});
    EXPECT_THAT(messages, ElementsAre(Letter::Atom_Enter, Letter::Atom_Leave));
}

TEST_F(EventFilter, APressInAnMdiChildGoesToItsFrameFirst)
{
    const Widget client = showPlain(xmDrawingAreaWidgetClass);
    const Widget frame = addChild(xmDrawingAreaWidgetClass, client, "frame");
    const Widget button = addChild(xmPushButtonWidgetClass, frame, "button");
    std::vector<Widget> pressed;
    for (const Widget widget : {frame, button})
        bindings.onEvent(widget, ButtonPressMask, [&pressed, widget] { pressed.push_back(widget); });
    VYRDlgClientMDIWidget = client;
    rig::settle();

    // The pointer is over the button, yet the frame around it has to see the press first, and the
    // button must still get its own afterwards.
    user.click(button);
    EXPECT_THAT(pressed, ElementsAre(frame, button));
    // This swallows a single press inside the frame. The one on the root window passes without
    // using it up, the first on the button is dropped, and the second passes again.
    VYRDlgWidgetToDisable = frame;
    EXPECT_TRUE(passes(ButtonPress, nullptr));
    EXPECT_FALSE(passes(ButtonPress, button));
    EXPECT_TRUE(passes(ButtonPress, button));
}

TEST_F(EventFilter, The3DMouseTalksToTheFirstWindow)
{
    Letter::Atom_SpaceMotion = XInternAtom(VYRDialogDisplay, "SpaceballMotionEventType", False);
    const Window root = DefaultRootWindow(VYRDialogDisplay);
    const auto destination = [&](Atom type) {
        XEvent event{};
        event.xclient = {ClientMessage, 0, False, VYRDialogDisplay, root, type, 32, {}};
        EXPECT_TRUE(letter->PreProcessEvent(&event));
        // The filter redirects a message by rewriting the window in the event it was given, so the
        // answer is read back from that same event.
        return event.xany.window;
    };
    // Without a window there is nobody to send it to, and the message stays addressed to the root.
    // Once a dialog is shown, its window gets the motion messages, while one of another type keeps
    // its address.
    EXPECT_EQ(destination(Letter::Atom_SpaceMotion), root);
    const Widget base = showDialog("First").GetLetterObject()->GetBaseWidget(1);
    EXPECT_EQ(destination(Letter::Atom_SpaceMotion), XtWindow(XtParent(base)));
    EXPECT_EQ(destination(None), root);
}

} // namespace
