#include "DialogBoxTest.h"

#include "VYRDialogProtected.h"
#include "VYRDlgBarMenu.h"
#include "VYRDlgPushItem.h"
#include "VYRDlgStatusBar.h"
#include "VYRDlgSubMenu.h"
#include "VYRSettingRepository.h"
#include "application/l_VYRInteractiveApplication.h"
#include "x11/Timer.h"
#include "x11/Widgets.h"

#include <atomic>
#include <ctime>
#include <thread>

using namespace rig;
using namespace std::chrono_literals;

namespace {

constexpr Area screen{0, 0, 1280, 1024};

class DialogGeometry : public DialogBoxTest {
protected:
    void remember(const char* key, short x, short y)
    {
        application();
        const short position[] = {x, y};
        l_VYRInteractiveApplication::DialogPosition->WriteSetting(key, position, 2);
    }

    static Area reportedArea(VYRDialog& window)
    {
        DRECT rect;
        window.GetRectDimensions(&rect);
        return {rect.x, rect.y, rect.width, rect.height};
    }
};

TEST_F(DialogGeometry, OpensWhereItWasLeftInEveryLaterRun)
{
    EXPECT_SUCCEEDS(inNewProcess([&] {
        VYRDlgDialog& box = showDialog();
        sentBy(box);
        user.moveWindow(box, 123, -45);
        EXPECT_EQ(originOf(box), (Point{423, 255}));
        EXPECT_EQ(sentBy(box, true), Names{"WindMove"});
    }));
    for (int run = 0; run < 2; ++run) {
        EXPECT_SUCCEEDS(inNewProcess([&] {
            VYRDlgDialog& box = makeDialog();
            show(box);
            EXPECT_EQ(originOf(box), (Point{423, 255}));
            EXPECT_EQ(reportedArea(box), areaOf(box));
        }));
    }
}

TEST_F(DialogGeometry, ChoosesItsFirstPosition)
{
    const Area natural = areaOf(showDialog());
    const struct {
        const char* name;
        unsigned long style;
        Point remembered;
        std::function<void(VYRDlgDialog&)> prepare;
        Point expected;
    } cases[] = {
        {"programWins", 0, {50, 60}, [](auto& box) { box.SetRectPosition(500, 400); }, {500, 400}},
        {"memoryWins",
         0,
         {50, 60},
         [](auto& box) { VYRDialogProtected::SetRectPositionWithSettingsPriority(&box, 500, 400); },
         {50, 60}},
        {"offScreen",
         0,
         {1250, 60},
         [](auto& box) { VYRDialogProtected::SetRectPositionWithSettingsPriority(&box, 500, 400); },
         {500, 400}},
        {"partlyLeft", 0, {-30, 600}, [](auto&) {}, {-30, 600}},
        {"frameless", VYRDlgNoTitleNoBorder, {200, 700}, [](auto&) {}, {200, 700}},
        {"untitled", VYRDlgNoTitleBar, {600, 700}, [](auto&) {}, {600, 700}},
        {"atPointer",
         VYRDlgCreateOnPointer,
         {50, 60},
         [&](auto&) {
             user.moveTo(Point{800, 150});
         },
         {800, 150}},
    };
    for (const auto& [name, style, remembered, prepare, expected] : cases) {
        SCOPED_TRACE(name);
        remember((std::string(name) + ".path").c_str(), remembered.x, remembered.y);
        VYRDlgDialog& box = makeDialog(style, name);
        prepare(box);
        show(box);
        EXPECT_EQ(originOf(box), expected);
        EXPECT_GE(areaOf(box).height, natural.height - 2);
    }
    screenshot("dialog-positions");
}

TEST_F(DialogGeometry, KeepsItsGeometryWhileHiddenAndTakesChildWindowsAlong)
{
    VYRDlgDialog& box = makeDialog();
    VYRDlgDialog& child = makeDialog(0, "child", &box);
    child.SetRectPosition(100, 100);
    box.SetVisibility(VYRDlgShow);
    show(child);
    EXPECT_EQ(originOf(child), (Point{100, 100}));
    EXPECT_TRUE(screen.contains(frameOf(box)));
    user.moveWindow(box, 40, 50);
    user.resizeWindow(box, 60, 70);
    const Area before = areaOf(box);

    box.SetVisibility(VYRDlgHide);
    settle();
    EXPECT_FALSE(isShown(box));
    EXPECT_FALSE(isShown(child));
    show(box);
    EXPECT_EQ(areaOf(box), before);

    box.SetVisibility(VYRDlgHide);
    settle();
    box.SetRectDimensions(150, 160, 300, 400);
    show(box);
    EXPECT_EQ(areaOf(box), (Area{150, 160, 400, 300}));
    box.SetRectDimensions(157, 184, 250, 450);
    settle();
    EXPECT_EQ(areaOf(box), (Area{157, 184, 450, 250}));
    EXPECT_EQ(sentBy(box), Names{});
}

TEST_F(DialogGeometry, TakesTheSizeOfItsContentsOrALargerOneThatWasSet)
{
    auto& empty = *new VYRDlgDialog(&application(), "empty", VYRDlgNoButtons);
    show(empty);
    EXPECT_EQ(areaOf(empty).width, 200);
    EXPECT_EQ(areaOf(empty).height, 200);
    auto& late = *new VYRDlgPushButton(&empty, "late");
    auto& later = *new VYRDlgPushButton(&empty, "later");
    settle();
    EXPECT_FALSE(areaOf(late).overlaps(areaOf(later)));

    VYRDlgDialog& box = makeDialog();
    auto& button = addRow<VYRDlgPushButton>(box, "Below");
    box.SetRectDimensions(100, 100, 400, 20);
    show(box);
    EXPECT_EQ(areaOf(box).height, 400);
    EXPECT_TRUE(areaOf(box).contains(areaOf(findLabelled(box, "Help"))));
    EXPECT_GT(areaOf(button).y, 350);
    screenshot("dialog-sizes");
}

TEST_F(DialogGeometry, FollowsItsContentsAndStaysOnTheScreen)
{
    VYRDlgDialog& box = showDialog(VYRDlgAutoResize);
    const Area before = areaOf(box);
    box.SetRectPosition(screen.width - before.width - 10, 300);
    settle();

    auto& row = addRow<VYRDlgPushButton>(box, "A row that is a good deal wider than the dialog has been so far");
    settle();
    const Area grown = areaOf(box);
    screenshot("dialog-grown");
    EXPECT_GT(grown.height, before.height);
    EXPECT_EQ(grown.right(), screen.width - 25);
    EXPECT_TRUE(areaOf(XtParent(Thing(row).widget)).contains(areaOf(row)));
    EXPECT_EQ(reportedArea(box), grown);

    user.resizeWindow(box, -200, -100);
    EXPECT_TRUE(areaOf(box).contains(areaOf(row)));
    EXPECT_FALSE(areaOf(row).overlaps(areaOf(findLabelled(box, "OK"))));
}

// While mwm moves a window it answers no request for a new geometry, and Xt waits for that answer inside the request.
// The program stands still meanwhile, so the wait must neither spin nor outlast a short limit. Xt's own wait spun
// here because the rig's loop has a block hook, as any program may.
TEST_F(DialogGeometry, GrowsFromATimerWhileTheUserHoldsAWindowByItsTitle)
{
    using Clock = std::chrono::steady_clock;
    const auto cpuTime = [] {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
    };
    const auto growWhileHeld = [&](VYRDlgDialog& held, VYRDlgDialog& growing) {
        const Area before = areaOf(growing);
        const Point heldAt = originOf(held);
        const auto cpuStart = cpuTime();
        const auto wallStart = Clock::now();

        user.holdWindowMoved(held, 40, 30);
        VYRDlgPushButton* row = nullptr;
        Clock::time_point grown, answered;
        x11::Timer grow, next;
        grow.start(10ms, [&] {
            row = &addRow<VYRDlgPushButton>(growing, "A row much wider than the dialog was so far");
            grown = Clock::now();
            next.start(100ms, [&] { answered = Clock::now(); });
        });
        settle();
        ASSERT_NE(row, nullptr);
        screenshot("dialog-grown-while-" + held.GetName().str() + "-is-held");
        user.release();

        const auto wall = Clock::now() - wallStart;
        EXPECT_LT(cpuTime() - cpuStart, wall / 4) << "the program spun while it waited";
        EXPECT_LT(answered - grown, 2s) << "the program stood still as long as the window manager was silent";
        EXPECT_EQ(originOf(held), heldAt.movedBy(40, 30));
        EXPECT_GT(areaOf(growing).width, before.width);
        EXPECT_TRUE(areaOf(growing).contains(areaOf(*row)));
        screenshot("dialog-grown-while-" + held.GetName().str() + "-was-held");
    };
    {
        SCOPED_TRACE("another window held");
        growWhileHeld(showDialog(0, "other", {100, 100}), showDialog(VYRDlgAutoResize, "growing", {600, 300}));
    }
    {
        SCOPED_TRACE("the growing window itself held");
        VYRDlgDialog& growing = showDialog(VYRDlgAutoResize, "itself", {100, 600});
        growWhileHeld(growing, growing);
    }
}

TEST_F(DialogGeometry, TheUserResizesItDownToItsMinimum)
{
    VYRDlgDialog& box = makeDialog();
    auto& button = addRow<VYRDlgPushButton>(box, "Below");
    box.SetRectPosition(300, 300);
    show(box);
    const Area natural = areaOf(box), buttonBefore = areaOf(button);
    sentBy(box);

    user.resizeWindow(box, 120, 80);
    EXPECT_EQ(sentBy(box, true), (Names{"Resize", "WindSize"}));
    EXPECT_EQ(areaOf(button).y, buttonBefore.y + 80);
    user.resizeWindow(box, -250, -150);
    EXPECT_EQ(areaOf(box), natural);
    EXPECT_EQ(areaOf(button), buttonBefore);

    addRow<VYRDlgLabel>(box, "Last");
    settle();
    letter(box).ReLayout();
    settle();
    EXPECT_GT(areaOf(box).height, natural.height);
    EXPECT_EQ(reportedArea(box), areaOf(box));
}

TEST_F(DialogGeometry, ItsButtonsStayInOneRowHoweverWideTheContentsWere)
{
    VYRDlgDialog& box = makeDialog(VYRDlgOKApplyCloseButtons | VYRDlgHelpButton);
    auto& wide = addRow<VYRDlgPushButton>(box, "A row that stretches, and that is far wider than the four buttons are");
    wide.SetGridConstraints(1, 0, 1, 1, VYRDlgGridConstraints::AttachedToAllSides);
    box.SetRectPosition(300, 300);
    show(box);
    const Area before = areaOf(box);

    user.resizeWindow(box, 10 - before.width, 0);
    EXPECT_LT(areaOf(box).width, before.width);
    EXPECT_EQ(areaOf(findLabelled(box, "Help")).y, areaOf(findLabelled(box, "OK")).y);
    EXPECT_LE(areaOf(wide).bottom(), areaOf(findLabelled(box, "OK")).y);
}

TEST_F(DialogGeometry, AFirstDialogWithoutAFrameIdles)
{
    VYRDlgDialog& box = showDialog(VYRDlgNoTitleNoBorder | VYRDlgNoButtons);
    EXPECT_EQ(frameOf(box), areaOf(box));
    const std::clock_t start = std::clock();
    user.pause(500ms);
    EXPECT_LT(std::clock() - start, CLOCKS_PER_SEC / 10);
}

TEST_F(DialogGeometry, MaximisesAndCoversTheScreenAndComesBack)
{
    VYRDlgDialog& box = showDialog();
    const Area before = areaOf(box);

    box.Maximize();
    settle();
    EXPECT_EQ(frameOf(box), screen);
    EXPECT_TRUE(box.IsMaximized());
    box.Restore();
    settle();
    EXPECT_EQ(areaOf(box), before);
    EXPECT_EQ(sentBy(box), (Names{"WindMaximize", "WindRestore"}));

    box.SetFullScreen(1);
    settle();
    EXPECT_EQ(areaOf(box), screen);
    box.SetFullScreen(2);
    settle();
    EXPECT_EQ(areaOf(box), before);
    EXPECT_EQ(sentBy(box), Names{});
}

// A replay, or a long callback that updates the display, shows, hides and shows a window before the program reads
// the events of the first show: it then sees a map, the unmap of its own hide, and a map. No user minimised anything.
// Without a window manager the events come in that order every time.
TEST_F(DialogGeometry, IsMinimisedOnlyWhenAnotherProgramUnmapsIt)
{
    desktopOptions.windowManager = false;
    EXPECT_SUCCEEDS(inNewProcess([&] {
        VYRDlgDialog& box = makeDialog();
        for (const unsigned long visibility : {VYRDlgShow, VYRDlgHide, VYRDlgShow}) {
            box.SetVisibility(visibility);
            application().UpdateDisplay();
        }
        settle();
        EXPECT_TRUE(isShown(box));
        EXPECT_FALSE(box.IsMinimized());
        EXPECT_EQ(sentBy(box), Names{});

        // As a window manager does when it iconifies the window.
        XUnmapWindow(observer(), XtWindow(shellOf(box)));
        settle();
        EXPECT_TRUE(box.IsMinimized());
        XMapWindow(observer(), XtWindow(shellOf(box)));
        settle();
        EXPECT_FALSE(box.IsMinimized());
        EXPECT_EQ(sentBy(box), (Names{"WindMinimize", "WindRestore"}));
    }));
}

// mwm may lose a map that comes before it has withdrawn the window that the program hid just before: the program
// then believes the window shown, and it is not on the screen. A new window's first show loses it about half the
// time. The last request wins, and a window that was shown quickly stays in step with the window manager afterwards.
TEST_F(DialogGeometry, AQuickShowHideAndShowEndsOnTheScreen)
{
    const auto inOneTurn = [this](VYRDlgDialog& box, std::initializer_list<unsigned long> visibilities) {
        for (const unsigned long visibility : visibilities) {
            box.SetVisibility(visibility);
            application().UpdateDisplay();
        }
        settle();
    };
    for (int window = 0; window < 6; ++window) {
        VYRDlgDialog& box = makeDialog();
        inOneTurn(box, {VYRDlgShow, VYRDlgHide, VYRDlgShow});
        ASSERT_TRUE(isShown(box)) << "window " << window;
        EXPECT_FALSE(box.IsMinimized());
        EXPECT_EQ(sentBy(box), Names{});

        inOneTurn(box, {VYRDlgHide, VYRDlgShow, VYRDlgHide});
        EXPECT_FALSE(isShown(box));
        inOneTurn(box, {VYRDlgShow});
        EXPECT_TRUE(isShown(box));
        user.iconify(box);
        EXPECT_EQ(sentBy(box), Names{"WindMinimize"});
        delete &box;
    }
}

// A window manager that never says that it has let go of a withdrawn window: it maps what it is asked to map, and
// keeps no WM_STATE.
class ForgetfulWindowManager {
public:
    ForgetfulWindowManager() : display(XOpenDisplay(nullptr))
    {
        XSelectInput(display, DefaultRootWindow(display), SubstructureRedirectMask);
        XSync(display, False);
        thread = std::thread([this] { serve(); });
    }
    ~ForgetfulWindowManager()
    {
        stop = true;
        thread.join();
        XCloseDisplay(display);
    }

private:
    void serve()
    {
        while (!stop) {
            for (XEvent event; XPending(display);) {
                XNextEvent(display, &event);
                if (event.type == MapRequest)
                    XMapWindow(display, event.xmaprequest.window);
                if (const XConfigureRequestEvent& asked = event.xconfigurerequest; event.type == ConfigureRequest) {
                    XWindowChanges changes{asked.x,     asked.y,     asked.width, asked.height, asked.border_width,
                                           asked.above, asked.detail};
                    XConfigureWindow(display, asked.window, static_cast<unsigned>(asked.value_mask), &changes);
                }
            }
            XFlush(display);
            std::this_thread::sleep_for(1ms);
        }
    }

    Display* display;
    std::atomic<bool> stop = false;
    std::thread thread;
};

TEST_F(DialogGeometry, AWindowManagerThatNeverLetsGoDelaysAQuickShowOnlyBriefly)
{
    desktopOptions.windowManager = false;
    application();
    const ForgetfulWindowManager manager;
    VYRDlgDialog& box = makeDialog();
    show(box);
    ASSERT_TRUE(isShown(box));
    for (const unsigned long visibility : {VYRDlgHide, VYRDlgShow}) {
        box.SetVisibility(visibility);
        application().UpdateDisplay();
    }
    EXPECT_TRUE(eventually([&] { return isShown(box); }, 5s));
}

TEST_F(DialogGeometry, ANameCanSilenceTheMoveNotification)
{
    VYRDlgDialog& box = showDialog(0, "box_DontSendNotif");
    sentBy(box);
    user.moveWindow(box, 20, 20);
    EXPECT_EQ(reportedArea(box), areaOf(box));
    EXPECT_EQ(sentBy(box, true), Names{});
}

TEST_F(DialogGeometry, NeedsNoWindowManager)
{
    desktopOptions.windowManager = false;
    const Outcome outcome = inNewProcess([&] {
        VYRDlgDialog& box = showDialog();
        EXPECT_EQ(originOf(box), (Point{300, 300}));
        EXPECT_EQ(press(box, "OK"), Names{"DiaOK"});
        box.Maximize();
        settle();
        EXPECT_EQ(areaOf(box), screen);
    });
    EXPECT_SUCCEEDS(outcome);
    EXPECT_NE(outcome.output.find("Window Manager not working\n"), std::string::npos);
}

TEST_F(DialogGeometry, ADialogWithoutButtonsGrowsAndShrinksWithItsRows)
{
    auto& first = show<VYRDlgPushButton>();
    const Area small = areaOf(dialog());
    auto& second = show<VYRDlgPushButton>(0, "with_a_longer_name");
    EXPECT_TRUE(areaOf(dialog()).contains(areaOf(second)));
    EXPECT_FALSE(areaOf(first).overlaps(areaOf(second)));

    delete &second;
    settle();
    EXPECT_EQ(areaOf(dialog()).height, small.height);
}

// Motif's dialog makes room for a menu bar that comes after the dialog was first sized, but Xt keeps the window
// manager's answer to that from the program. The dialog then went back to its former height when its contents grew or
// when it was shown again, and the bar lay over its first row. Motif also gives the bar the dialog's width, and the
// menus that did not fit in it could not be seen or reached.
TEST_F(DialogGeometry, MakesRoomForItsMenuBar)
{
    enum class BarComes { BeforeTheFirstShow, WhileShown, WhileHidden };
    for (const unsigned long style : {0ul, static_cast<unsigned long>(VYRDlgNoButtons)}) {
        for (const BarComes comes : {BarComes::BeforeTheFirstShow, BarComes::WhileShown, BarComes::WhileHidden}) {
            const std::string name = "box" + std::to_string(style) + "_" + std::to_string(static_cast<int>(comes));
            SCOPED_TRACE(name);
            VYRDlgDialog& box = makeDialog(style, name);
            box.SetRectPosition(300, 300);
            if (comes != BarComes::BeforeTheFirstShow)
                show(box);
            if (comes == BarComes::WhileHidden)
                box.SetVisibility(VYRDlgHide);
            auto* bar = new VYRDlgBarMenu(&box, "bar");
            const auto addMenu = [&](const char* title, const char* itemTitle) -> VYRDlgPushItem& {
                return *new VYRDlgPushItem(new VYRDlgSubMenu(bar, title), itemTitle);
            };
            auto& add = addMenu("Rows", "Add");
            VYRDlgLabel* lastRow = nullptr;
            on(add, add.GetMenuIActivateNotification(), [&] { lastRow = &addRow<VYRDlgLabel>(box, "A row below"); });
            show(box);

            const Widget firstRow = findLabelled(box, "Some contents of the box");
            const auto expectRoomForAll = [&](const char* when) {
                SCOPED_TRACE(when);
                const Area window = areaOf(box);
                EXPECT_LE(areaOf(bar).bottom(), areaOf(firstRow).y);
                EXPECT_TRUE(window.contains(areaOf(bar)));
                for (const Widget entry : x11::childrenOf(Thing(bar).widget)) {
                    EXPECT_TRUE(!XtIsManaged(entry) || areaOf(bar).contains(areaOf(entry))) << textOf(entry);
                }
                if (lastRow) {
                    EXPECT_TRUE(window.contains(areaOf(*lastRow)));
                }
                if (!(style & VYRDlgNoButtons)) {
                    EXPECT_TRUE(window.contains(areaOf(findLabelled(box, "OK"))));
                }
                EXPECT_EQ(reportedArea(box), window);
            };
            expectRoomForAll("the bar came");
            user.click(findLabelled(bar, "Rows"));
            user.click(add);
            ASSERT_NE(lastRow, nullptr);
            expectRoomForAll("a row came");

            for (const char* title : {"Geometry", "Materials", "Loads", "Supports"})
                addMenu(title, "Open");
            auto& run = addMenu("Analysis", "Run");
            settle();
            expectRoomForAll("menus came");
            user.resizeWindow(box, -200, 0);
            expectRoomForAll("the user made it narrower");
            box.SetVisibility(VYRDlgHide);
            settle();
            show(box);
            expectRoomForAll("shown again");
            user.click(findLabelled(bar, "Analysis"));
            user.click(run);
            EXPECT_EQ(sentBy(run), Names{"MenuIActivate"});
            screenshot("dialog-with-a-bar-" + name);

            // The rows take the room of a bar that goes.
            const int barHeight = areaOf(bar).height;
            delete bar;
            box.SetVisibility(VYRDlgHide);
            settle();
            show(box);
            EXPECT_LT(areaOf(firstRow).y - originOf(box).y, barHeight);
            EXPECT_TRUE(areaOf(box).contains(areaOf(*lastRow)));
            EXPECT_EQ(reportedArea(box), areaOf(box));
            delete &box;
            settle();
        }
    }
}
} // namespace

// A program that hides and shows its bar by context expects the dialog to be the same after a hide and a show.
TEST_F(DialogGeometry, KeepsItsSizeAcrossHidingAndShowingItsMenuBar)
{
    for (const unsigned long style : {0ul, static_cast<unsigned long>(VYRDlgNoButtons)}) {
        // Whether the dialog is hidden while its bar is hidden, and while the bar is shown again.
        for (const auto& [hiddenToHide, hiddenToShow] :
             {std::pair{false, false}, {true, true}, {false, true}, {true, false}}) {
            const std::string name = "cycled" + std::to_string(style) + (hiddenToHide ? "_hidden" : "_shown") +
                                     (hiddenToShow ? "_hidden" : "_shown");
            SCOPED_TRACE(name);
            VYRDlgDialog& box = makeDialog(style, name);
            box.SetRectPosition(300, 300);
            VYRDlgBarMenu* bar = nullptr;
            VYRDlgPushItem* hide = nullptr;
            const auto newBar = [&] {
                bar = new VYRDlgBarMenu(&box, "bar");
                hide = new VYRDlgPushItem(new VYRDlgSubMenu(bar, "View"), "Hide the bar");
                on(*hide, hide->GetMenuIActivateNotification(), [&] { bar->SetVisibility(VYRDlgHide); });
            };
            newBar();
            show(box);
            const Widget firstRow = findLabelled(box, "Some contents of the box");
            const Area window = areaOf(box), row = areaOf(firstRow);
            const int barHeight = areaOf(bar).height;
            const auto expectAsAtFirst = [&](const std::string& when) {
                SCOPED_TRACE(when);
                EXPECT_EQ(areaOf(box), window);
                EXPECT_EQ(reportedArea(box), window);
                EXPECT_EQ(areaOf(firstRow), row);
                EXPECT_LE(areaOf(bar).bottom(), row.y);
                if (!(style & VYRDlgNoButtons)) {
                    EXPECT_TRUE(window.contains(areaOf(findLabelled(box, "OK"))));
                    EXPECT_LE(row.bottom(), areaOf(findLabelled(box, "OK")).y);
                }
            };
            // A bar hidden in a hidden dialog gives its room back at the next show, in a shown one to the rows.
            const auto expectNothingCutOff = [&](const std::string& when) {
                SCOPED_TRACE(when);
                const Area now = areaOf(box);
                EXPECT_FALSE(isShown(*bar));
                EXPECT_EQ(now.width, window.width);
                EXPECT_LE(now.height, window.height);
                EXPECT_GE(now.height, window.height - barHeight);
                EXPECT_EQ(reportedArea(box), now);
                EXPECT_LT(areaOf(firstRow).y, row.y);
                EXPECT_TRUE(now.contains(areaOf(firstRow)));
                if (!(style & VYRDlgNoButtons)) {
                    EXPECT_LE(areaOf(firstRow).bottom(), areaOf(findLabelled(box, "OK")).y);
                }
            };
            const auto change = [&](const std::function<void()>& what, bool whileHidden) {
                if (whileHidden)
                    box.SetVisibility(VYRDlgHide);
                what();
                settle();
                show(box);
            };
            for (int cycle = 0; cycle < 3; ++cycle) {
                change(
                    [&] {
                        if (hiddenToHide) {
                            bar->SetVisibility(VYRDlgHide);
                        } else {
                            user.click(findLabelled(bar, "View"));
                            user.click(*hide);
                        }
                    },
                    hiddenToHide);
                expectNothingCutOff("bar hidden, cycle " + std::to_string(cycle));
                if (cycle == 0)
                    screenshot("bar-hidden-" + name);
                change([&] { bar->SetVisibility(VYRDlgShow); }, hiddenToShow);
                expectAsAtFirst("bar shown, cycle " + std::to_string(cycle));
            }
            if (!hiddenToHide && !hiddenToShow) {
                // Rows that come and go while the bar is hidden leave the room that it needs.
                user.click(findLabelled(bar, "View"));
                user.click(*hide);
                auto* extra = &addRow<VYRDlgLabel>(box, "A row for a while");
                settle();
                EXPECT_TRUE(areaOf(box).contains(areaOf(*extra)));
                if (!(style & VYRDlgNoButtons)) {
                    EXPECT_LE(areaOf(*extra).bottom(), areaOf(findLabelled(box, "OK")).y);
                }
                delete extra;
                settle();
                expectNothingCutOff("the row went");
                change([&] { bar->SetVisibility(VYRDlgShow); }, false);
                expectAsAtFirst("bar shown after a row came and went");
            }
            for (int cycle = 0; cycle < 2; ++cycle) {
                change([&] { delete bar; }, hiddenToHide);
                change(newBar, hiddenToShow);
                expectAsAtFirst("new bar, cycle " + std::to_string(cycle));
            }
            change([&] { bar->SetVisibility(VYRDlgHide); }, hiddenToHide);
            change([&] { delete bar; }, hiddenToHide);
            change(newBar, hiddenToShow);
            expectAsAtFirst("new bar after a hidden one");
            for (int cycle = 0; cycle < 2; ++cycle) {
                VYRDlgBarMenu* const replaced = bar;
                change(newBar, hiddenToShow);
                expectAsAtFirst("bar replaced, cycle " + std::to_string(cycle));
                delete replaced;
                settle();
                expectAsAtFirst("replaced bar deleted, cycle " + std::to_string(cycle));
            }
            screenshot("bar-cycles-" + name);
            delete &box;
            settle();
        }
    }
}

// The room of a hidden bar is the user's to give away: the window manager is told a least height without it at once.
// mwm reads a window's least size only as it maps the window, so the user can shrink the dialog after its next show.
// A bar that comes back into the smaller dialog grows it again, or the bar would lie over the rows and cut the buttons.
TEST_F(DialogGeometry, CanBeMadeSmallerIntoTheRoomOfItsHiddenMenuBar)
{
    for (const unsigned long style : {0ul, static_cast<unsigned long>(VYRDlgNoButtons)}) {
        SCOPED_TRACE(style);
        VYRDlgDialog& box = makeDialog(style, "shrunk" + std::to_string(style));
        box.SetRectPosition(300, 300);
        auto* bar = new VYRDlgBarMenu(&box, "bar");
        auto& hide = *new VYRDlgPushItem(new VYRDlgSubMenu(bar, "View"), "Hide the bar");
        on(hide, hide.GetMenuIActivateNotification(), [&] { bar->SetVisibility(VYRDlgHide); });
        show(box);
        const Widget firstRow = findLabelled(box, "Some contents of the box");
        const Area window = areaOf(box);
        const int barHeight = areaOf(bar).height;
        const auto expectAllInside = [&](const char* when) {
            SCOPED_TRACE(when);
            EXPECT_EQ(reportedArea(box), areaOf(box));
            EXPECT_TRUE(areaOf(box).contains(areaOf(firstRow)));
            if (isShown(*bar)) {
                EXPECT_LE(areaOf(bar).bottom(), areaOf(firstRow).y);
            }
            if (!(style & VYRDlgNoButtons)) {
                EXPECT_TRUE(areaOf(box).contains(areaOf(findLabelled(box, "OK"))));
                EXPECT_LE(areaOf(firstRow).bottom(), areaOf(findLabelled(box, "OK")).y);
            }
        };

        const auto leastHeight = [&] {
            XSizeHints hints{};
            long supplied = 0;
            XGetWMNormalHints(observer(), XtWindow(shellOf(box)), &hints, &supplied);
            return hints.min_height;
        };
        const int leastWithTheBar = leastHeight();
        user.click(findLabelled(bar, "View"));
        user.click(hide);
        EXPECT_LE(leastHeight(), leastWithTheBar - barHeight + 10) << "what the rows need, and a margin";
        box.SetVisibility(VYRDlgHide);
        settle();
        show(box);
        ASSERT_EQ(areaOf(box), window);
        user.resizeWindow(box, 0, -barHeight);
        const int shrunk = areaOf(box).height;
        EXPECT_LT(shrunk, window.height);
        expectAllInside("made smaller into the bar's room");
        user.resizeWindow(box, 0, -200);
        EXPECT_EQ(areaOf(box).height, shrunk);
        expectAllInside("held at its least size");

        bar->SetVisibility(VYRDlgShow);
        settle();
        EXPECT_EQ(leastHeight(), leastWithTheBar);
        expectAllInside("the bar came back");
        screenshot("bar-room-given-back-" + std::to_string(style));
        delete &box;
        settle();
    }
}

// A dialog that changes its size outside any event, in an idle step, has Xt resize its shell and then its client area
// inside the change, where Motif sends the resize notification. What the application deleted there was freed at once,
// the client area that Xt was still resizing included.
TEST_F(DialogGeometry, SurvivesItsDeletionAsItChangesItsOwnSize)
{
    const struct {
        const char* change;
        std::function<void(VYRDlgDialog&)> apply;
    } cases[] = {
        {"contents grow",
         [](VYRDlgDialog& box) { addRow<VYRDlgPushButton>(box, "A row that is far wider than the box"); }},
        {"status bar comes", [](VYRDlgDialog& box) { new VYRDlgStatusBar(&box, "status"); }},
        {"size set", [](VYRDlgDialog& box) { box.SetRectDimensions(300, 300, 400, 500); }},
    };
    VYRDlgDialog& other = showDialog(0, "other", {800, 300});
    auto& otherRow = addRow<VYRDlgLabel>(other, "Stays");
    settle();
    for (const auto& [change, apply] : cases) {
        VYRDlgDialog* box = &showDialog();
        const x11::WidgetRef shell = shellOf(*box);
        int resizes = 0;
        on(*box, box->GetResizeNotification(), [&] {
            if (resizes++)
                return;
            delete std::exchange(box, nullptr);
            // An application may bring the display up to date at once.
            otherRow.Refresh();
        });
        apply(*box);
        settle();
        EXPECT_EQ(resizes, 1) << change;
        EXPECT_FALSE(shell) << change;
        EXPECT_TRUE(isShown(otherRow)) << change;
    }
}

// An idle step shows and hides windows outside any event, and Xt sends the visibility notification from inside its
// pop-up or pop-down. What the application deleted there was freed at once, the shell that Xt was still mapping or
// withdrawing included.
TEST_F(DialogGeometry, SurvivesItsDeletionAsItIsShownOrHidden)
{
    enum class Step { FirstShown, ShownAgain, Hidden };
    VYRDlgDialog& other = showDialog(0, "other", {800, 300});
    auto& otherRow = addRow<VYRDlgLabel>(other, "Stays");
    settle();
    for (const Step step : {Step::FirstShown, Step::ShownAgain, Step::Hidden}) {
        SCOPED_TRACE(static_cast<int>(step));
        VYRDlgDialog* box = &makeDialog();
        if (step != Step::FirstShown)
            show(*box);
        if (step == Step::ShownAgain) {
            box->SetVisibility(VYRDlgHide);
            settle();
        }
        bool fromTheIdleStep = false;
        int calls = 0;
        x11::WidgetRef shell;
        on(*box, box->GetVisibilityNotification(), [&] {
            if (!fromTheIdleStep || calls++)
                return;
            shell = shellOf(*box);
            delete std::exchange(box, nullptr);
            otherRow.Refresh();
        });
        // The setter itself tells the application too.
        box->SetVisibility(step == Step::Hidden ? VYRDlgHide : VYRDlgShow);
        fromTheIdleStep = true;
        settle();
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(shell);
        EXPECT_TRUE(isShown(otherRow));
    }
}
