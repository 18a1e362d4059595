/*
 * Drives tool bars with pointer and key gestures and checks the outcome through docking state,
 * screen areas, pixels and the names of the notifications sent. A typical test makes its bars,
 * shows the document, notes an area or a picture, performs the gesture and compares. Docked bars
 * are taken by handleOf and floating ones by captionOf, so the choice follows the state that the
 * bar has reached by then. Areas are snapshots in screen coordinates and must be asked for again
 * after a move. Later tests delete a bar or the whole window from inside a notification or in the
 * middle of a drag, and check that no outline is left.
 */
#include "ToolBarTest.h"

#include "VYRDlgDocumentProtected.h"
#include "VYRDlgEditor.h"
#include "VYRSettingRepository.h"
#include "document/l_VYRDlgDocument.h"
#include "toolbars/Docking.h"
#include "toolbars/l_VYRDlgDockBar.h"
#include "toolbars/l_VYRDlgToolBar.h"

#include <climits>

using namespace rig;
using namespace std::chrono_literals;

namespace {

class Dragging : public ToolBarTest {
protected:
    // Lies 2 pixels inside the left border of the work area and 100 below its top, so a drop here
    // docks at the left unless a modifier key or the style of the bar forbids it.
    Point leftEdge() { return workArea().at(2, 100); }
    static bool isBubbleAt(Point pointer)
    {
        // Samples a strip 20 wide and 6 high that starts 16 pixels below the pointer; a single
        // pixel of the bubble's colour is enough. For a pointer at (700, 500) that is x 690 to 709
        // and y 516 to 521.
        return Picture(Area{pointer.x - 10, pointer.y + 16, 20, 6}).count(0xFFFFE1);
    }
};

} // namespace

TEST_F(Dragging, DocksOnAnotherEdgeAndLeavesNoOutline)
{
    auto& bar = toolBar("bar");
    show(document());
    // A part of the screen that the pointer crosses on its way, so an outline that is not erased
    // shows up as a difference from the first picture.
    const Area desktop{620, 100, 300, 300};
    const Picture before(desktop);

    user.press(handleOf(bar));
    user.glideTo(desktop.centre());
    // Proves that the outline is drawn here at all; without this the comparison after the drop
    // could pass for nothing.
    EXPECT_NE(Picture(desktop), before);
    // Turning the wheel while the button is held must neither end the drag nor drop the bar, since
    // the dock at the left is still expected afterwards.
    user.wheel(desktop.centre(), 1);
    user.glideTo(leftEdge());
    user.release();
    EXPECT_EQ(bar.GetDockState(), VYRDlgDockLeft);
    EXPECT_EQ(sentBy(bar), Names{"WindDock"});
    // The bar has turned upright: its length of 91 along the top becomes a height of 89, the same
    // sizes that arrangeChildren gives for three children of 24 by 24 with a handle.
    EXPECT_EQ(areaOf(bar).height, 89);
    EXPECT_EQ(Picture(desktop), before);
    screenshot("docked-left");
    expectClickable(childOf(bar, 2));
}

// Reads the counts that the dock bars themselves keep, before and after a bar moves from the top
// edge to the left one. The edge that was left must count nothing and return null for index 0,
// while the new edge lists the bar exactly once.
TEST_F(Dragging, LeavesAPlaceThatTheEdgeItLeftDoesNotCount)
{
    auto& bar = toolBar("bar");
    auto& frame = toolBar("frame", VYRDlgDockableFrame | VYRDlgDockBottom, 0);
    boxIn(frame, "Frame");
    show(document());
    auto& letter = *static_cast<l_VYRDlgDocument*>(document().GetLetterObject());
    l_VYRDlgDockBar &top = *letter.GetControlBar(DockBarId::Top), &left = *letter.GetControlBar(DockBarId::Left),
                    &bottom = *letter.GetControlBar(DockBarId::Bottom);
    EXPECT_EQ(top.GetDockedCount(), 1);
    EXPECT_EQ(top.GetDockedControlBar(0), bar.GetLetterObject());
    // A dockable frame has a count of its own, and the hidden frame drops out of it further down.
    EXPECT_EQ(bottom.GetDockableFrameCount(), 1);
    // The shared list of dock bars must hold this one once, not once for every bar docked on it.
    EXPECT_EQ(std::ranges::count(l_VYRDlgDockBar::sDockBarList(), &top), 1);

    user.press(handleOf(bar));
    user.glideTo(leftEdge());
    user.release();
    ASSERT_EQ(bar.GetDockState(), VYRDlgDockLeft);
    EXPECT_EQ(top.GetDockedCount(), 0);
    EXPECT_EQ(top.GetDockedControlBar(0), nullptr) << "the place kept for the bar";
    EXPECT_EQ(left.GetDockedCount(), 1);
    EXPECT_EQ(left.GetDockedControlBar(0), bar.GetLetterObject());
    EXPECT_EQ(left.GetDockedControlBar(1), nullptr);

    bar.SetVisibility(VYRDlgHide);
    frame.SetVisibility(VYRDlgHide);
    settle();
    // Hiding does not undock: the bar still counts as docked at the left, and only the visible
    // count falls to 0.
    EXPECT_EQ(left.GetDockedCount(), 1);
    EXPECT_EQ(left.GetDockedVisibleCount(), 0);
    EXPECT_EQ(bottom.GetDockableFrameCount(), 0);
}

TEST_F(Dragging, ObeysEscapeAnotherButtonControlAndShift)
{
    auto& bar = toolBar("bar");
    show(document());
    const Area docked = areaOf(bar);
    const Picture before(workArea());

    // The first pass cancels with Escape, the second with a click of button 2 while the drag is
    // still on. The picture is compared before the button is released, as the outline must vanish
    // at the cancel itself, and the late release must then leave the bar where it was docked.
    for (const bool byKey : {true, false}) {
        user.press(handleOf(bar));
        user.glideTo(view);
        byKey ? user.key("Escape") : user.click(view, 2);
        EXPECT_EQ(Picture(workArea()), before);
        user.release();
        EXPECT_EQ(areaOf(bar), docked);
    }

    user.press(handleOf(bar));
    user.glideTo(leftEdge());
    // The keys go down after the last movement, so the drop has to heed the modifiers held at the
    // release and not those of the last motion. Ctrl+Shift keeps the bar afloat although it is
    // over the left edge, and turns it upright, hence the width of 34.
    user.hold("Ctrl+Shift");
    user.release();
    user.letGo("Ctrl+Shift");
    EXPECT_EQ(bar.GetDockState(), VYRDlgDockFloating);
    EXPECT_EQ(areaOf(bar).width, 34);

    // Docked on top again, then turned by Shift alone over the work area.
    user.doubleClick(captionOf(bar));
    ASSERT_EQ(bar.GetDockState(), VYRDlgDockTop);
    user.press(handleOf(bar));
    user.glideTo(workArea().centre());
    user.hold("Shift");
    user.release();
    user.letGo("Shift");
    EXPECT_EQ(bar.GetDockState(), VYRDlgDockFloating);
    // Makes 38, the 34 of an upright bar plus 4 for the frame, just as a lying bar of 91 has a
    // window of 95.
    EXPECT_EQ(windowOf(bar).width, 34 - 4 + 8);
}

TEST_F(Dragging, FloatsInAFrameAndReturnsToItsSlot)
{
    // Neighbours on both sides give the bar a slot between them, so coming back to the same area
    // means more than being put at the end of the row.
    toolBar("first");
    auto& bar = toolBar("Sketch");
    toolBar("last");
    show(document());
    const Area docked = areaOf(bar);

    user.drag(handleOf(bar), handleOf(bar).movedBy(100, 150));
    screenshot("floating");
    // The frame is larger than the bar by 4 in width and 24 in height, and opens 4 to the left of
    // and 24 above the point that the docked corner was moved to: 100 - 4 = 96 and 150 - 24 = 126.
    const Area frame{docked.x + 96, docked.y + 126, 91 + 4, 34 + 24};
    EXPECT_EQ(frameOf(bar), frame);
    EXPECT_GT(Picture(frame).count(0x000050), 500);
    expectClickable(childOf(bar, 0));

    // A floating bar has to disappear with its document and come back in the same frame.
    document().SetVisibility(VYRDlgHide);
    settle();
    EXPECT_FALSE(isShown(bar));
    show(document());
    EXPECT_EQ(frameOf(bar), frame);

    user.doubleClick(captionOf(bar));
    EXPECT_EQ(areaOf(bar), docked);
    screenshot("redocked");
    user.doubleClick(handleOf(bar));
    EXPECT_EQ(frameOf(bar), frame);
    // One for the drag and one for each of the two double clicks; hiding and showing the document
    // adds none.
    EXPECT_EQ(sentBy(bar), Names(3, "WindDock"));
}

TEST_F(Dragging, IsRememberedUntilTheSettingsAreCleaned)
{
    VYRDlgToolBar *lower = nullptr, *floating = nullptr;
    // Run once in the other process and once here, so both start from the same three bars. The
    // pointers are set again by each run, as those of the other process mean nothing in this one.
    const auto build = [&] {
        toolBar("first");
        lower = &toolBar("lower");
        floating = &toolBar("floating");
        show(document());
    };
    const auto expectMoved = [&] {
        // Dropped 19 lower, the bar goes down a whole row: 19 is more than half of 34, so y
        // becomes 101 + 34 = 135 and not 120. Along the row it moves by exactly 50, from 194 to
        // 244.
        EXPECT_EQ(areaOf(lower), (Area{244, 135, 91, 34}));
        EXPECT_EQ(windowOf(*floating), (Area{688, 468, 95, 58}));
    };
    // The drags happen in a process that has ended before this one builds its bars, so only stored
    // settings can carry the places over.
    EXPECT_SUCCEEDS(inNewProcess([&] {
        build();
        user.drag(handleOf(*floating), Point{700, 500});
        user.drag(handleOf(*lower), handleOf(*lower).movedBy(50, 19));
        expectMoved();
    }));

    build();
    expectMoved();
    lower->CleanSettings();
    floating->CleanSettings();
    settle();
    // Cleaned, both return to the first row in the order of their creation, the second starting
    // where the first ends: 194 + 91 = 285.
    EXPECT_EQ(areaOf(lower), (Area{194, 101, 91, 34}));
    EXPECT_EQ(areaOf(floating), (Area{285, 101, 91, 34}));
}

TEST_F(Dragging, IsRememberedForEachContext)
{
    auto &one = toolBar("one"), &two = toolBar("two");
    // Without a list the call passes a count of 0, which the test uses to go back to a context
    // that was entered before.
    const auto enter = [this](const char* context, std::vector<VYRBaseUnknown*> bars = {}) {
        VYRDlgDocumentProtected::ChangeToolBarContext(window, context, bars.data(), static_cast<int>(bars.size()));
        settle();
    };
    show(document());
    enter("A");
    user.drag(handleOf(one), leftEdge());
    const Area inA = areaOf(one);

    // The list names the bars in their wanted order, two before one, and also holds a null and a
    // view that is no tool bar; both must be passed over.
    enter("B", {&two, nullptr, view, &one});
    EXPECT_EQ(areaOf(two).right(), areaOf(one).x);
    user.drag(handleOf(one), view);
    const Area inB = areaOf(one);

    enter("A");
    EXPECT_EQ(areaOf(one), inA);
    // Entered again, B has to give the place of the later drag, not the one that its list first
    // gave.
    enter("B");
    EXPECT_EQ(areaOf(one), inB);
}

TEST_F(Dragging, StoredRecordsNeverLoseAToolBar)
{
    // Each row is a stored record, the style that the bar is made with and the docking state
    // expected from the two. Records may be absent, cut short or filled with extreme numbers such
    // as INT_MIN and INT_MAX. With VYRDlgFloatingOnly the bar must float whatever the record
    // holds.
    const struct {
        std::vector<int> record;
        unsigned long style, state;
    } cases[] = {
        {{59422, 0, 0, 0xA000, 0, 0, 1, 30, 0}, 0, VYRDlgDockBottom},
        {{3838}, 0, VYRDlgDockRight},
        {{12, 0, 0, 0, 0, 0, 1, INT_MAX, INT_MAX}, 0, VYRDlgDockTop},
        {{3737, 0, 0, 0, 0, 0, 1, INT_MIN, INT_MIN}, 0, VYRDlgDockLeft},
        {{0, 0, 0, -1, INT_MIN, 300, 1, 0, 0}, 0, VYRDlgDockFloating},
        {{3636, 0, 0, 1, 5000, INT_MAX, 1, 0, 0}, 0, VYRDlgDockFloating},
        {{3636, 0, 0, 0, 0, 0, 0, 9, INT_MAX, -1, 0, 0, 1, 0, 0}, VYRDlgDockableFrame, VYRDlgDockTop},
        {{}, VYRDlgFloatingOnly, VYRDlgDockFloating},
        {{3636, 0, 0, 0xA000, 0, 0, 1, 0, 0}, VYRDlgFloatingOnly, VYRDlgDockFloating},
        {{4040, 0, 0, 0xA002, 0, 0, 1, 0, 0}, 0, VYRDlgDockTop},
    };
    show(document());
    for (const auto& [record, style, state] : cases) {
        VYRSettingRepository* settings = VYRSettingRepository::GetRepository("DialogPosition");
        // Clears what the previous case left, so that a case with an empty record really begins
        // with none. The record has to be written before the bar is made, as the bar is expected
        // to come up in the stored state.
        settings->DelAttribute("bar.General.ToolBarSettings");
        if (!record.empty())
            settings->WriteSetting("bar.General.ToolBarSettings", record.data(), std::ssize(record));
        auto& bar = toolBar("bar", style, 1);
        settle();
        EXPECT_EQ(bar.GetDockState(), state);
        // The docking state alone would not show a bar that lies off the screen or under another
        // window; a child that takes a click does.
        expectClickable(childOf(bar, 0));
        // The next case makes a bar of the same name.
        delete &bar;
    }
}

TEST_F(Dragging, ResizesAFloatingFrameWhichThenKeepsItsSize)
{
    auto& bar = toolBar("Tree", VYRDlgDockableFrame | VYRDlgDockFloating, 0);
    auto& box = boxIn(bar, "The contents of the frame");
    bar.SetFloatingPosition(700, 300);
    show(document());
    const Area before = windowOf(bar), boxBefore = areaOf(box);

    // Pulls the top left corner by 50 and 60 pixels outwards. The opposite corner must stay, so
    // the position falls by as much as the size grows.
    user.drag(before.at(2, 2), before.at(-48, -58));
    const Area grown{before.x - 50, before.y - 60, before.width + 50, before.height + 60};
    EXPECT_EQ(windowOf(bar), grown);
    EXPECT_EQ(areaOf(box).width, boxBefore.width + 50);
    // Moves more than once, since a size lost or added to at each move would build up. The caption
    // is looked up anew for every drag because the frame has moved; three times 20 gives the 60
    // expected below.
    for (int move = 0; move < 3; ++move)
        user.drag(captionOf(bar), captionOf(bar).movedBy(20, 20));
    EXPECT_EQ(windowOf(bar), (Area{grown.x + 60, grown.y + 60, grown.width, grown.height}));
}

TEST_F(Dragging, FloatingOnlyNeverDocksNorCloses)
{
    auto& bar = toolBar("Palette", VYRDlgFloatingOnly);
    show(document());
    const Area frame = windowOf(bar);
    screenshot("floating-only");
    EXPECT_GT(Picture(Area{frame.x + 4, frame.y + 4, frame.width - 8, 16}).count(0xFFE7C0), 100);

    // None of the three ways to close or dock the bar, by close box, caption or call, may move the
    // window or send a notification.
    user.click(closeBoxOf(bar));
    user.doubleClick(captionOf(bar));
    bar.Dock(1);
    settle();
    EXPECT_EQ(windowOf(bar), frame);
    user.drag(captionOf(bar), leftEdge());
    EXPECT_EQ(bar.GetDockState(), VYRDlgDockFloating);
    // The window did follow the pointer to the edge, so it is the docking that was refused and not
    // the move.
    EXPECT_TRUE(windowOf(bar).contains({leftEdge().x, leftEdge().y, 1, 1}));
    EXPECT_EQ(sentBy(bar), Names{});
    expectClickable(childOf(bar, 0));
}

// Locking stops bars from being docked, floated or closed, but a floating frame still follows its
// caption. The final move must not send a notification either.
TEST_F(Dragging, OnlyMovesFramesWhileLocked)
{
    auto &docked = toolBar("docked"), &floating = toolBar("floating", VYRDlgDockFloating);
    show(document());
    VYRDlgToolBar::LockToolBars(1);

    user.drag(handleOf(docked), view);
    user.doubleClick(handleOf(docked));
    user.doubleClick(captionOf(floating));
    user.click(closeBoxOf(floating));
    const Point edge = leftEdge();
    user.drag(captionOf(floating), edge);
    EXPECT_TRUE(windowOf(floating).contains({edge.x, edge.y, 1, 1}));
    EXPECT_EQ(sentBy(docked), Names{});
    EXPECT_EQ(sentBy(floating), Names{});
}

TEST_F(Dragging, CloseBoxOnlyNotifiesAndIsReplayed)
{
    VYRDlgToolBar* bar = nullptr;
    const auto build = [&] {
        // The variable is assigned anew here, so the shared check looks at the bar of the current
        // run, be it the captured or the replayed one.
        bar = &toolBar("bar", VYRDlgDockFloating);
        show(document());
    };
    const auto check = [&] {
        EXPECT_EQ(sentBy(*bar), Names{"WindClose"});
        // A click on the close box only tells the application, which did not hide the bar, so it
        // stays on the screen.
        EXPECT_TRUE(isShown(bar));
    };
    capture([&] {
        build();
        // Pressed on the close box but released on the caption, this must not count as a close;
        // the one WindClose comes from the click that follows.
        user.drag(closeBoxOf(*bar), captionOf(*bar));
        user.click(closeBoxOf(*bar));
        check();
    });
    EXPECT_SUCCEEDS(replay(build, check));
}

TEST_F(Dragging, ToolBarMayBeDeletedAtAnyMoment)
{
    show(document());
    // Deletes the bar once right after the pointer comes to rest and once while its help bubble is
    // showing. In both cases no bubble may be there 700 ms later.
    for (const auto wait : {0ms, 900ms}) {
        auto& bar = toolBar("Resting", VYRDlgDockFloating);
        settle();
        const Point caption = captionOf(bar);
        user.moveTo(view);
        user.moveTo(caption);
        user.pause(wait);
        EXPECT_TRUE(wait == 0ms || isBubbleAt(caption));
        delete &bar;
        user.pause(700ms);
        EXPECT_FALSE(isBubbleAt(caption));
    }

    for (const int action : {0, 1, 2}) {
        auto* bar = &toolBar(("bar" + std::to_string(action)).c_str(), action == 2 ? VYRDlgDockFloating : 0);
        settle();
        // The handler deletes the bar from inside the bar's own notification, so the code that
        // sent it must not touch the bar afterwards. The exchange clears the pointer before the
        // deletion, and the null check below proves that the handler ran.
        on(*bar, action == 2 ? bar->GetWindCloseNotification() : bar->GetWindDockNotification(),
           [&bar] { delete std::exchange(bar, nullptr); });
        if (action == 2)
            user.click(closeBoxOf(*bar));
        else
            user.drag(handleOf(*bar), action == 0 ? leftEdge() : workArea().centre());
        EXPECT_EQ(bar, nullptr);
    }
    expectClickable(*view);
}

TEST_F(Dragging, ComesBackAfloatWhereItWasAndMovesAlongItsRow)
{
    auto &a = toolBar("a"), &b = toolBar("b"), &f = toolBar("f", VYRDlgDockFloating);
    f.SetFloatingPosition(700, 300);
    show(document());
    const Area frame = windowOf(f);
    // Hiding and showing the bar itself, not its document, must also bring it back in the same
    // frame.
    f.SetVisibility(VYRDlgHide);
    settle();
    EXPECT_FALSE(isShown(f));
    f.SetVisibility(VYRDlgShow);
    settle();
    EXPECT_EQ(windowOf(f), frame);
    expectClickable(childOf(f, 1));

    const Area before = areaOf(b);
    user.drag(handleOf(b), handleOf(b).movedBy(60, 0));
    EXPECT_EQ(areaOf(b).y, before.y);
    EXPECT_FALSE(areaOf(a).overlaps(areaOf(b)));
    // Allows 3 pixels either way along the row, while the height of the row has to match exactly.
    EXPECT_NEAR(areaOf(b).x, before.x + 60, 3);
    // Dropped onto the other, it goes after it.
    user.drag(handleOf(a), handleOf(b).movedBy(10, 0));
    EXPECT_GT(areaOf(a).x, areaOf(b).x);
    EXPECT_FALSE(areaOf(a).overlaps(areaOf(b)));
    expectClickable(childOf(a, 2));
    expectClickable(childOf(b, 2));
}

namespace {

/// An application's own message from another program, which a handler of its window may take as it likes.
void actOnMessage(Widget, XtPointer deed, XEvent* event, Boolean*)
{
    // The handler gets other events too, so it filters by type and atom. Atoms belong to the X
    // server, not to a connection, so the one interned by the sender compares equal here. The deed
    // is a pointer to a std::function that must outlive the handler's registration.
    if (event->type == ClientMessage && event->xclient.message_type == XInternAtom(event->xany.display, "ACT", False))
        (*static_cast<std::function<void()>*>(deed))();
}

} // namespace

// The field that holds the keys gives them up as the tool bar moves, and commits what was typed in it.
TEST_F(Dragging, EndsCleanlyWhenTheMoveDeletesTheDocumentOrTheToolBar)
{
    // The three ways to end a move: a drop on the left edge, a drop in the middle of the work
    // area, and a double click that docks a bar which starts afloat.
    enum class Move { OntoAnEdge, Afloat, DoubleClickOnCaption };
    // Each tool bar has a name of its own, since one that dies remembers the place that it was dropped on.
    const struct {
        const char* name;
        Move move;
        bool toolBarDies;
    } cases[] = {{"docked", Move::OntoAnEdge, false},
                 {"dying", Move::OntoAnEdge, true},
                 {"floated", Move::Afloat, false},
                 {"redocked", Move::DoubleClickOnCaption, false}};
    const Area desktop{620, 100, 300, 300};
    for (const auto& [name, move, toolBarDies] : cases) {
        SCOPED_TRACE(name);
        auto* bar = &toolBar(name, move == Move::DoubleClickOnCaption ? VYRDlgDockFloating : 0);
        auto& field = *new VYRDlgEditor(bar, "field");
        show(document());
        const Picture before(desktop);
        user.click(field);
        user.type("12");
        // Runs when the move takes the keys from the field and the typed 12 is committed, so the
        // bar or the whole window dies while the move is being carried out.
        on(field, field.GetEditModifyNotification(), [&] {
            if (toolBarDies)
                delete std::exchange(bar, nullptr);
            else
                delete std::exchange(window, nullptr);
        });

        if (move == Move::DoubleClickOnCaption) {
            user.doubleClick(captionOf(*bar));
        } else {
            user.press(handleOf(*bar));
            user.glideTo(desktop.centre());
            user.glideTo(move == Move::OntoAnEdge ? leftEdge() : workArea().centre());
            user.release();
        }
        // Null only if the handler ran; otherwise the rest of the case would prove nothing.
        EXPECT_EQ(toolBarDies ? static_cast<void*>(bar) : static_cast<void*>(window), nullptr);
        EXPECT_EQ(Picture(desktop), before) << "an outline is left";
        show(document());
        expectClickable(*view);
        if (toolBarDies) {
            // Made again, it comes where the user dropped it, as after any drop.
            auto& again = toolBar(name);
            settle();
            EXPECT_EQ(again.GetDockState(), VYRDlgDockLeft);
            expectClickable(childOf(again, 0));
        }
        // Each case starts without a window; where the handler has deleted it already, this
        // deletes null, which does nothing.
        delete std::exchange(window, nullptr);
    }
}

TEST_F(Dragging, EndsCleanlyWhenSomethingDiesDuringTheDrag)
{
    const Area desktop{620, 100, 300, 300};
    for (const bool documentDies : {true, false}) {
        auto* bar = &toolBar("bar");
        show(document());
        const Picture before(desktop);
        std::function<void()> deed = [&] {
            if (documentDies)
                delete std::exchange(window, nullptr);
            else
                delete std::exchange(bar, nullptr);
        };
        // Kept in a variable because the message has to reach the shell of this document, on which
        // the handler is registered.
        const Widget shell = shellOf(document());
        // An empty mask with True selects the events that no mask covers, client messages among
        // them.
        XtAddEventHandler(shell, NoEventMask, True, actOnMessage, &deed);

        user.press(handleOf(*bar));
        user.glideTo(desktop.centre());
        Display* other = observer();
        XEvent message{};
        message.xclient = {ClientMessage, 0, True, other, XtWindow(shell), XInternAtom(other, "ACT", False), 8, {}};
        // With an empty mask the X server sends the event to the client that created the window,
        // so the deed runs from that client's event handling while the button is still down.
        XSendEvent(other, XtWindow(shell), False, NoEventMask, &message);
        EXPECT_TRUE(eventually([&] { return !(documentDies ? static_cast<void*>(window) : bar); }));
        // With the document gone there is nothing to drop on.
        user.glideTo(documentDies ? Point{300, 300} : leftEdge());
        user.release();
        EXPECT_EQ(Picture(desktop), before) << "an outline is left";
        // Must have the same arguments as the registration to match it, and must come before the
        // deed goes out of scope. When the document has died, its shell went with it and there is
        // nothing to remove from.
        if (!documentDies)
            XtRemoveEventHandler(shell, NoEventMask, True, actOnMessage, &deed);
        show(document());
        expectClickable(*view);
        delete std::exchange(window, nullptr);
    }
}
