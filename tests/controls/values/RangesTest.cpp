/*
 * Tests the progress bar, scroll bar and slider on what their methods answer, what their Motif
 * widgets hold and which notifications they send. The aliases give each control its own suite name
 * on the same DialogTest fixture. Positions are set past their bounds, and drags are captured and
 * then replayed. Widget resources are read through resourceOf, which lets pending work finish
 * first.
 */
#include "rig/DialogTest.h"

#include "VYRDlgProgress.h"
#include "VYRDlgPushButton.h"
#include "VYRDlgScrollBar.h"
#include "VYRDlgSlider.h"
#include "x11/Resources.h"

#include <climits>
#include <thread>

using namespace rig;
using namespace std::chrono_literals;
using Progress = DialogTest;
using ScrollBar = DialogTest;
using Slider = DialogTest;

namespace {

int resourceOf(Thing thing, const char* name)
{
    settle();
    return x11::get<int>(thing.widget, name);
}

} // namespace

TEST_F(Progress, GrowsOnTheScreenWhileACallbackRuns)
{
    auto& button = add<VYRDlgPushButton>();
    auto& bar = show<VYRDlgProgress>();
    const Area area = areaOf(bar);
    // Taken while the bar is still empty, this colour is the reference for counting unfilled
    // pixels later.
    const Colour empty = colourAt(area.centre());
    std::vector<int> emptyPixels;
    on(button, button.GetPushBActivateNotification(), [&] {
        // The callback does not return between steps, so the event loop cannot do the painting for
        // it. Each StepIt has to bring its change to the screen itself, and the pause gives it
        // time to appear.
        for (int step = 0; step < 4; ++step) {
            bar.StepIt();
            std::this_thread::sleep_for(50ms);
            emptyPixels.push_back(Picture(area).count(empty));
        }
    });
    user.click(button);
    ASSERT_EQ(emptyPixels.size(), 4u);
    // Looks for a neighbouring pair whose left count is less than or equal to the right one.
    // Finding none means that the empty area shrank at each step; counts such as 400, 300, 300
    // would fail.
    EXPECT_EQ(std::ranges::adjacent_find(emptyPixels, std::less_equal()), emptyPixels.end());

    const Picture before(area);
    user.press(area.at(20, 15));
    EXPECT_EQ(Picture(area), before);
    user.release();
}

TEST_F(Progress, KeepsPositionAndStepWithinAnyRange)
{
    auto& bar = show<VYRDlgProgress>(0, "bar");
    bar.SetPos(70);
    bar.SetRange(0, 5);
    // An empty range must change nothing: the position was cut from 70 to 5 by the range before,
    // and would have to be 10 if this one were taken.
    bar.SetRange(10, 10);
    bar.StepIt();
    EXPECT_EQ(std::pair(bar.GetPos(), bar.GetStep()), std::pair(5, 5));

    // The width of this range does not fit an int, yet position 5 must still be drawn at 50
    // percent. Adding INT_MAX to 5 must likewise stop at the upper bound and not wrap.
    bar.SetRange(INT_MIN, INT_MAX);
    EXPECT_EQ(resourceOf(find(bar, "barButton"), XmNrightPosition), 50);
    bar.OffsetPos(INT_MAX);
    EXPECT_EQ(bar.GetPos(), INT_MAX);
}

TEST_F(ScrollBar, AnswersWhatTheProgramSetAndFollowsTheUser)
{
    auto& bar = show<VYRDlgScrollBar>();
    EXPECT_EQ(bar.SetScrollPos(150, 1), 0);
    // The setter returns the previous position, so 100 here shows that the 150 was cut to the
    // maximum.
    EXPECT_EQ(bar.SetScrollPos(100, 1), 100);
    // Motif keeps the value at or below the maximum less the slider size, so the widget stops at
    // 90 while GetScrollPos still answers 100. The user's click then steps from the widget's 90 to
    // 89.
    EXPECT_EQ(resourceOf(bar, XmNvalue), 90);
    EXPECT_EQ(bar.GetScrollPos(), 100);

    user.click(areaOf(bar).at(8, areaOf(bar).height / 2));
    EXPECT_EQ(bar.GetScrollPos(), 89);
    EXPECT_EQ(sentBy(bar), (Names{"ScrollBarModify", "ScrollBarModify"}));
}

TEST_F(Slider, StepsByKeyAndReadsWithTheDecimalsThatItShows)
{
    auto& slider = show<VYRDlgSlider>();
    slider.SetDecimalPoint(2);
    EXPECT_EQ(resourceOf(slider, XmNmaximum), 100);
    user.activate(slider);
    user.key("Right");
    EXPECT_EQ(slider.GetCurrentValue(), 10);
    // The widget holds integers, so 10 with two decimals is 1000.
    EXPECT_EQ(resourceOf(slider, XmNvalue), 1000);

    slider.SetRange(0, 1, 4);
    slider.SetRange(5, 1, 4);
    EXPECT_EQ(slider.SetCurrentValue(2, 1), 10);
    // Four steps over 0 to 1 are 0.25 each, or 25 in hundredths. The reversed range from 5 to 1
    // has therefore left the earlier one in force.
    EXPECT_EQ(resourceOf(slider, XmNscaleMultiple), 25);
    slider.SetCurrentValue(0.38f);
    // 0.38 lies between two steps, and the key must land on the step 0.25, not on 0.13.
    user.key("Left");
    EXPECT_EQ(slider.GetCurrentValue(), 0.25);
    EXPECT_EQ(sentBy(slider), (Names{"SliderModify", "SliderModify"}));
}

TEST_F(Slider, DragsAreReplayedWithTheirValues)
{
    VYRDlgSlider* slider = nullptr;
    VYRDlgScrollBar* bar = nullptr;
    std::string story;
    const auto build = [&] {
        slider = &add<VYRDlgSlider>();
        bar = &add<VYRDlgScrollBar>();
        const auto tell = [&](VYRDialog* sender, VYRNotification* notification, const char* word) {
            // The word is captured by value because it is a parameter of tell, which has returned
            // long before the callback runs.
            on(*sender, notification, [&, word] {
                story += word + std::to_string(slider->GetCurrentValue()) + std::to_string(bar->GetScrollPos());
            });
        };
        tell(slider, slider->GetSliderDragNotification(), " drag ");
        tell(slider, slider->GetSliderModifyNotification(), " modify ");
        tell(bar, bar->GetScrollBarDragNotification(), " scroll ");
        tell(bar, bar->GetScrollBarModifyNotification(), " scrolled ");
    };
    capture([&] {
        build();
        settle();
        for (const Area track : {areaOf(find(slider, "Scrollbar")), areaOf(bar)})
            user.drag(track.at(20, track.height / 2), track.at(53, track.height / 2));
        for (const Names& sent : {sentBy(*slider), sentBy(*bar)}) {
            ASSERT_GE(sent.size(), 2u);
            // Compares addresses to recognise the last element: a drag sends Drag notifications
            // and ends with exactly one Modify.
            for (const std::string& name : sent)
                EXPECT_EQ(name.ends_with("Modify"), &name == &sent.back());
        }
        EXPECT_GT(slider->GetCurrentValue(), 0);
        EXPECT_EQ(resourceOf(slider, XmNvalue), slider->GetCurrentValue());
        EXPECT_EQ(resourceOf(slider, XmNvalue) % 10, 0);
        writeFile("story", story);
    });
    // The replay builds the same controls, and the story told by its callbacks must match the one
    // the capture wrote to the file, values and order included.
    EXPECT_SUCCEEDS(replay(build, [&] { EXPECT_EQ(story, readFile(scratchFolder() + "/story")); }));
}
