/*
 * Checks the classes that own X resources: widget references, callback bindings, timers and
 * pixmaps. The tests end an owner at awkward moments, such as inside its own callback or after its
 * timer has fired. They then check that it let go of what it held and left other owners' things
 * alone.
 */
#include "x11/PlainMotif.h"

#include "x11/Handles.h"
#include "x11/String.h"
#include "x11/Timer.h"
#include "x11/WidgetRef.h"

#include <map>
#include <string>

using namespace std::chrono_literals;

TEST_F(PlainMotif, ACallbackMayDeleteListenersAndItsWidget)
{
    x11::WidgetRef stored = button;
    const x11::WidgetRef copy = stored;
    auto listener = std::make_unique<x11::Bindings>();
    int calls = 0;
    for (int i = 0; i < 2; ++i)
        listener->onCallback(button, XmNactivateCallback, [&] {
            // Removes both bindings while the first is running, so the second must not run and
            // calls ends at 1. The running function has to survive this, as the lines after it
            // still use its captures.
            listener.reset();
            stored.destroy();
            ++calls;
        });

    user.click(button);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(copy.get(), nullptr);
}

TEST_F(PlainMotif, AnExpiredTimerNeverCancelsAnother)
{
    x11::Timer first, second;
    bool firstRan = false, secondRan = false;
    // The unnamed timer dies at the end of this statement, so its function must never run.
    x11::Timer().start(0ms, [] { ADD_FAILURE() << "outlived its owner"; });
    first.start(1ms, [&] { firstRan = true; });
    ASSERT_TRUE(rig::eventually([&] { return firstRan; }));

    second.start(1ms, [&] { secondRan = true; });
    // The first timer has already fired, so cancelling it must not stop the second one.
    first.cancel();
    EXPECT_TRUE(rig::eventually([&] { return secondRan; }));
}

TEST_F(PlainMotif, OwnersGiveBackWhatTheyHold)
{
    Display* display = XtDisplay(shell);
    const int before = rig::serverResourceCount(display);
    {
        auto pixmap = x11::createPixmap(display, XtWindow(shell), 0, 5, 1);
        // Assigning has to free the first pixmap, so the count is up by one, not two.
        pixmap = x11::createPixmap(display, XtWindow(shell), 5, 5, 1);
        EXPECT_EQ(rig::serverResourceCount(display), before + 1);
    }
    EXPECT_EQ(rig::serverResourceCount(display), before);
    EXPECT_EQ(x11::textOf(x11::String("één\n\ntwo\t2")), "één\n\ntwo\t2");
}

TEST_F(PlainMotif, AnOwnerTakesOffExactlyItsOwnBindings)
{
    std::map<std::string, int> calls;
    const auto counter = [&calls](const char* name) { return [&calls, name] { ++calls[name]; }; };
    x11::Bindings other;
    const x11::Bindings::Id foreign = other.onCallback(button, XmNactivateCallback, counter("other"));
    bindings.onCallback(button, XmNactivateCallback, counter("first"));
    const x11::Bindings::Id middle = bindings.onCallback(button, XmNactivateCallback, counter("middle"));
    bindings.onCallback(button, XmNactivateCallback, counter("last"));
    // Enough on another widget to make the owner look for dead ones more than once.
    for (int i = 0; i < 20; ++i)
        bindings.onCallback(field, XmNactivateCallback, counter("field"));

    // This id came from the other owner, so nothing is removed; the second removal of middle has
    // no effect either.
    bindings.remove(foreign);
    bindings.remove(middle);
    bindings.remove(middle);
    user.click(button);
    EXPECT_EQ(calls, (std::map<std::string, int>{{"first", 1}, {"last", 1}, {"other", 1}}));

    bindings.removeFrom(field);
    bindings.onCallback(button, XmNactivateCallback, counter("late"));
    user.click(button);
    EXPECT_EQ(calls, (std::map<std::string, int>{{"first", 2}, {"last", 2}, {"late", 1}, {"other", 2}}));
    EXPECT_EQ(XtHasCallbacks(field, XmNactivateCallback), XtCallbackHasNone);

    bindings.clear();
    user.click(button);
    EXPECT_EQ(calls, (std::map<std::string, int>{{"first", 2}, {"last", 2}, {"late", 1}, {"other", 3}}));
}
