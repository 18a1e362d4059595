/*
 * Drives document windows with simulated pointer, key and window manager actions, then checks
 * their geometry, the notifications they sent and which widgets are still alive. The drop tests
 * run runDragSource in a second process, which prints "ready" and "asked"; the tests wait for
 * those words before they drag or delete. Replay tests keep a build step apart from the user's
 * actions, since capture and replay both run it. Reading notifications with sentBy also uses them
 * up, so the order of those reads matters.
 */
#include "DocumentTest.h"

#include "VYRDlgBarMenu.h"
#include "VYRDlgDocumentProtected.h"
#include "VYRDlgPushItem.h"
#include "VYRDlgStatusBar.h"
#include "VYRDlgSubMenu.h"
#include "VYRDlgToolBar.h"
#include "document/l_VYRDlgDocument.h"
#include "rig/Bitmaps.h"
#include "x11/Resources.h"

#include <X11/Xatom.h>
#include <Xm/Display.h>
#include <Xm/DragDrop.h>
#include <Xm/DrawingA.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include <unistd.h>

using namespace rig;
using namespace std::chrono_literals;
using namespace std::string_view_literals;

namespace {

/// Another program, from whose window a text can be dragged. Given a file, it answers once that file exists.
void runDragSource(const char* text, const char* answerWhenMade = nullptr)
{
    // Xt and Motif take plain function pointers, so the lambdas below cannot capture; they reach
    // the text and the file name through statics.
    static const char* offered;
    static const char* release;
    offered = text;
    release = answerWhenMade;
    XtAppContext context = nullptr;
    int argc = 0;
    const Widget shell = XtVaAppInitialize(&context, "Source", nullptr, 0, &argc, nullptr, nullptr, XmNx, 800, XmNy,
                                           100, XmNwidth, 100, XmNheight, 100, nullptr);
    // Motif's other protocol grabs the server, under which the test could not watch the program.
    x11::set(XmGetXmDisplay(XtDisplay(shell)), XmNdragInitiatorProtocolStyle, XmDRAG_DYNAMIC);
    const Widget area = x11::create(xmDrawingAreaWidgetClass, shell, "area");
    // A press starts the drag; the text itself is produced later, when a receiver asks for it
    // through convert.
    const XtEventHandler startDrag = [](Widget source, XtPointer, XEvent* press, Boolean*) {
        // Static because convert reads it long after this handler has returned.
        static Atom target;
        target = XInternAtom(XtDisplay(source), "COMPOUND_TEXT", False);
        const XtConvertSelectionProc convert = [](Widget, Atom*, Atom* wanted, Atom* type, XtPointer* value,
                                                  unsigned long* length, int* format) -> Boolean {
            // Requests for another target are refused: False tells Xt that the conversion failed.
            if (*wanted != target)
                return False;
            // Flushed at once, because the loop below may block this process and the watching test
            // would not see buffered output.
            std::puts("asked");
            std::fflush(stdout);
            // Sleeping here stops the program's event loop, which keeps the receiver's request
            // unanswered until the file appears. Without a file name the answer goes out
            // immediately.
            while (release && !std::filesystem::exists(release))
                std::this_thread::sleep_for(10ms);
            *type = target;
            *value = XtNewString(offered);
            *length = std::strlen(offered);
            *format = 8;
            // The length leaves out the terminating null: "/tmp/a.stp " is handed over as 11
            // bytes, its final space included.
            return True;
        };
        const x11::Args args(XmNexportTargets, &target, XmNnumExportTargets, 1, XmNdragOperations, XmDROP_COPY,
                             XmNconvertProc, convert);
        XmDragStart(source, press, args.data(), args.size());
    };
    // An expose event means that the area is on the screen and can be pressed. It may come more
    // than once, so readers should look for the word and not count it.
    const XtEventHandler sayReady = [](Widget, XtPointer, XEvent*, Boolean*) {
        std::puts("ready");
        std::fflush(stdout);
    };
    // The handlers are in place before the shell is realized, so the first expose event is not
    // missed.
    XtAddEventHandler(area, ButtonPressMask, False, startDrag, nullptr);
    XtAddEventHandler(area, ExposureMask, False, sayReady, nullptr);
    XtManageChild(area);
    XtRealizeWidget(shell);
    XtAppMainLoop(context);
}

class Document : public DocumentTest {
protected:
    // The cast is unchecked. It gives the tests access to members of the implementation, such as
    // TransferProc.
    l_VYRDlgDocument& letter() { return *static_cast<l_VYRDlgDocument*>(document().GetLetterObject()); }

    // Call this before the drop that is to be recorded; names are appended in the order in which
    // their notifications arrive.
    void listenForDrops()
    {
        document().AddAnalyseNotificationCB(
            window, document().GetDroppedFileNotification(), [this](VYRCommand*, VYRNotification* drop) {
                dropped.push_back(static_cast<VYRDlgDroppedFileNotification*>(drop)->GetDroppedFile().ConvertToChar());
            });
    }

    // Proves that the managed children fill docCa exactly: each lies inside it, no two overlap,
    // and their areas add up to the whole. In a 10 by 10 area, tiles of 10 by 3 and 10 by 7 give
    // 30 + 70 = 100; a gap would make the sum smaller.
    void expectTiled()
    {
        const Widget client = find(document(), "docCa");
        const Area whole = areaOf(client);
        // Only width and bottom are compared with the shell, because a menu bar may take space
        // above docCa.
        EXPECT_EQ(whole.width, areaOf(shellOf(client)).width);
        EXPECT_EQ(whole.bottom(), areaOf(shellOf(client)).bottom());

        std::vector<Area> tiles;
        int covered = 0;
        for (Cardinal i = 0; i < x11::get<Cardinal>(client, XmNnumChildren); ++i) {
            const Widget child = x11::get<WidgetList>(client, XmNchildren)[i];
            // An unmanaged child still has a size but takes up no room, so counting it would spoil
            // the sum.
            if (!XtIsManaged(child))
                continue;
            const Area tile = areaOf(child);
            EXPECT_TRUE(whole.contains(tile)) << tile;
            // Each tile is compared with the earlier ones only, which covers every pair once.
            for (const Area& other : tiles)
                EXPECT_FALSE(tile.overlaps(other)) << tile << other;
            tiles.push_back(tile);
            covered += tile.width * tile.height;
        }
        // The sum proves that there are no gaps only because overlaps and overhangs were ruled out
        // above.
        EXPECT_EQ(covered, whole.width * whole.height);
        EXPECT_TRUE(areaOf(find(client, "docWa")).contains(areaOf(view)));
    }

    Names dropped;
};

} // namespace

// Surrounds the work area with a menu bar, two tool bars and a status bar, and checks the layout
// at its first size, enlarged, and as small as it will go.
TEST_F(Document, TilesItsAreasAtEverySizeAndKeepsAMinimum)
{
    auto& bar = *new VYRDlgBarMenu(&document(), "bar");
    new VYRDlgPushItem(new VYRDlgSubMenu(&bar, "File", 0), "Open");
    VYRDlgToolBar* tools[2];
    // The side picks the slot: the top tool bar goes to tools[0], the left one to tools[1]. The
    // position checks below rely on this.
    for (const unsigned long side : {VYRDlgDockTop, VYRDlgDockLeft}) {
        auto& tool =
            *new VYRDlgPushButton(tools[side == VYRDlgDockLeft] = new VYRDlgToolBar(window, "tools", side), "tool");
        tool.SetIconName("tool");
    }
    auto& status = *new VYRDlgStatusBar(window, "status");
    installIcon("tool", 0x3060c0, 20);
    show(document());
    EXPECT_EQ(areaOf(shellOf(view)), (Area{100, 100, 500, 300}));
    EXPECT_EQ(std::ranges::count(sentBy(document(), true), "Create"), 1);
    expectTiled();
    screenshot("document");
    const Area client = areaOf(find(document(), "docCa"));
    // The menu bar sits directly above docCa and is not one of its tiles, unlike the tool bars and
    // the status bar.
    EXPECT_EQ(areaOf(bar).bottom(), client.y);
    const Area work = areaOf(find(document(), "docWa"));
    EXPECT_TRUE(areaOf(tools[0]).y > client.y && areaOf(tools[0]).y < work.y);
    EXPECT_TRUE(areaOf(tools[1]).x > client.x && areaOf(tools[1]).x < work.x);
    EXPECT_EQ(areaOf(status).bottom(), client.bottom());
    EXPECT_TRUE(areaOf(status).x == client.x && areaOf(status).width == client.width);

    const Area before = areaOf(view);
    user.resizeWindow(view, 120, 70);
    expectTiled();
    // The view alone takes up the growth: its corner stays put and it gains the full 120 by 70, so
    // the bars keep their thickness.
    EXPECT_EQ(areaOf(view), (Area{before.x, before.y, before.width + 120, before.height + 70}));
    EXPECT_EQ(sentBy(document(), true), (Names{"Resize", "WindSize"}));
    EXPECT_EQ(areaOf(status).bottom(), areaOf(find(document(), "docCa")).bottom());

    // The window manager may keep a window wider than the toolkit asks, never narrower.
    const Widget shell = shellOf(view);
    // The shell is now 620 by 370, so this asks for 20 by 10, far below the minimum, and the limit
    // has to stop it.
    user.resizeWindow(view, -600, -360);
    expectTiled();
    const int minWidth = x11::get<int>(shell, XmNminWidth), minHeight = x11::get<int>(shell, XmNminHeight);
    EXPECT_GE(areaOf(shell).width, minWidth);
    EXPECT_EQ(areaOf(shell).height, minHeight);
    // The minimum has to leave something for the view after the bars have taken their share, hence
    // strictly greater.
    EXPECT_GT(minWidth, areaOf(tools[1]).width);
    EXPECT_GT(minHeight, areaOf(bar).height + areaOf(tools[0]).height + areaOf(status).height);
    screenshot("document-smallest");

    // A grid document without bars: the first button keeps its size, while row 1 and column 1
    // stretch and so give way first when the window shrinks.
    auto& rigid = *new VYRDlgDocument(&application(), "rigid", VYRDlgGridLayout);
    auto& button = *new VYRDlgPushButton(&rigid, "A button that keeps its size");
    button.SetGridConstraints(VYRDlgGridConstraints());
    auto& stretching = *new VYRDlgPushButton(&rigid, "stretching");
    stretching.SetGridConstraints(1, 1, 1, 1, VYRDlgGridConstraints::AttachedToAllSides);
    rigid.SetGridRowResizable(1, 1);
    rigid.SetGridColumnResizable(1, 1);
    rigid.SetRectDimensions(600, 100, 200, 400);
    show(rigid);
    user.resizeWindow(button, -380, -190);
    // The window must really have become narrower, otherwise the containment check below would
    // prove nothing.
    EXPECT_LT(areaOf(rigid).width, 300);
    EXPECT_TRUE(areaOf(rigid).contains(areaOf(button)));
}

TEST_F(Document, ShowsTitleAndIconAndSurvivesClosingAndHiding)
{
    installIcon("Product", 0x3060c0, 32);
    document().SetTitle("Bracket");
    document().SetIconName("Product");
    show(document());
    EXPECT_STREQ(x11::get<const char*>(shellOf(view), XmNtitle), "Bracket");
    // Only the title was set; the icon's name follows it.
    EXPECT_STREQ(x11::get<const char*>(shellOf(view), XmNiconName), "Bracket");
    EXPECT_NE(x11::get<Pixmap>(shellOf(view), XmNiconPixmap), Pixmap{None});

    // Through the window manager's own menu, posted by the button at the left of the title.
    user.activate(view);
    user.click(frameOf(view).at(12, 12));
    screenshot("window-menu");
    user.key("c");
    // A request to close merely sends WindClose. The window stays until the application acts on
    // it, as the callback further down does.
    EXPECT_EQ(sentBy(document()), Names{"WindClose"});
    ASSERT_TRUE(isShown(view));
    user.key("Alt+F4");
    EXPECT_EQ(sentBy(document()), Names{"WindClose"});
    ASSERT_TRUE(isShown(view));

    const Area before = areaOf(view);
    document().SetVisibility(VYRDlgHide);
    settle();
    EXPECT_FALSE(isShown(view));
    show(document());
    EXPECT_EQ(areaOf(view), before);

    // From here on the same notification deletes the document, so closing now ends the shell too.
    on(document(), document().GetWindCloseNotification(), [this] { delete window; });
    // Taken before the close, since view can't be used to find the shell afterwards. The reference
    // turns false when the widget is destroyed.
    const x11::WidgetRef shell = shellOf(view);
    user.closeWindow(view);
    EXPECT_FALSE(shell);
}

TEST_F(Document, ReplaysClosingAndResizingWithoutMovingTheWindow)
{
    const auto build = [this] {
        show(document());
        // Drops what showing the window sent, so that the lists below hold only what the actions
        // caused.
        sentBy(document(), true);
    };
    capture([&] {
        build();
        user.resizeWindow(view, 60, 40);
        user.activate(view);
        user.key("Alt+F4");
        EXPECT_EQ(sentBy(document(), true), (Names{"Resize", "WindSize", "WindClose"}));
    });
    // The replay runs after the build, which has already drained what showing sent.
    EXPECT_SUCCEEDS(replay(build, [this] {
        // Compared with the capture, WindSize is absent and the shell keeps its 500 by 300 instead
        // of growing to 560 by 340: the resize is replayed as a notification only.
        EXPECT_EQ(sentBy(document(), true), (Names{"Resize", "WindClose"}));
        EXPECT_EQ(areaOf(shellOf(view)), (Area{100, 100, 500, 300}));
    }));
}

TEST_F(Document, MaximisesMinimisesAndHoldsADialogAtItsRightEdge)
{
    show(document());
    auto& panel = *new VYRDlgDialog(window, "panel", VYRDlgAtRightEdge);
    new VYRDlgPushButton(&panel, "field");
    show(panel);
    EXPECT_EQ(areaOf(shellOf(panel)).right(), areaOf(shellOf(view)).right());
    panel.SetVisibility(VYRDlgHide);

    const Area before = areaOf(shellOf(view));
    document().Maximize();
    settle();
    // The frame is measured, not the shell, because the window manager's borders count towards the
    // width of the screen.
    EXPECT_EQ(frameOf(view).width, WidthOfScreen(XtScreen(shellOf(view))));
    expectTiled();
    document().Restore();
    settle();
    EXPECT_EQ(areaOf(shellOf(view)), before);
    document().Minimize();
    settle();
    EXPECT_TRUE(document().IsMinimized());
    document().Restore();
    settle();
    EXPECT_TRUE(isShown(view));
    EXPECT_FALSE(document().IsMinimized());

    auto& early = *new VYRDlgDocument(&application(), "early", VYRDlgMDIDocument);
    auto& unbuilt = *new VYRDlgPushButton(&early, "unbuilt");
    // Maximized before it has been shown: the request must be kept and take effect when the window
    // appears.
    early.Maximize();
    show(early);
    EXPECT_EQ(frameOf(early).width, WidthOfScreen(XtScreen(shellOf(view))));
    // A button placed directly in an MDI document is not built by showing it, and does not count
    // as an active child.
    EXPECT_FALSE(unbuilt.GetLetterObject()->built);
    EXPECT_EQ(early.MDIGetActive(), nullptr);
}

TEST_F(Document, TheOldMDIVariableMakesAPlainDocumentAndOneNameIsNotAnnounced)
{
    // The variable is given to a process of its own, which leaves the environment of the other
    // tests alone.
    EXPECT_SUCCEEDS(inNewProcess(
        [this] {
            // The MDI flag is passed on purpose: with the variable set it has no effect, and the
            // button is built on showing, unlike the one in the maximizing test.
            auto& plain = *new VYRDlgDocument(&application(), "laFenetre", VYRDlgMDIDocument | VYRDlgGridLayout);
            auto& button = *new VYRDlgPushButton(&plain, "built at once");
            show(plain);
            EXPECT_FALSE(plain.IsMDI());
            EXPECT_TRUE(isShown(button));
            EXPECT_EQ(plain.MDIGetActive(), nullptr);
            // The name matters here: a document called "laFenetre" sends no Create, while the
            // fixture's document sends one.
            EXPECT_EQ(std::ranges::count(sentBy(plain, true), "Create"), 0);
        },
        {{"OLD_UNIX_MDI", "1"}}));
}

TEST_F(Document, HybridActiveWindowFollowsTheFocus)
{
    // The answer comes with a reference that the caller must release. The pointer returned here is
    // meant for comparison only.
    const auto active = [this] {
        VYRDlgWindow* answer = VYRDlgDocumentProtected::GetHybridActiveWindow(window);
        if (answer)
            answer->Release();
        return answer;
    };
    std::vector<VYRDlgWindow*> announced;
    show(document());
    auto* panel = new VYRDlgDialog(window, "panel", 0);
    panel->SetRectPosition(700, 100);
    show(*panel);
    user.activate(panel);
    EXPECT_EQ(active(), panel);

    VYREventSubscriber listener;
    listener.AddCallback(window, VYRDlgDocumentProtected::HybridActiveWindowChanged(),
                         [&](auto&&...) { announced.push_back(active()); });
    user.activate(view);
    user.click(view);
    user.activate(panel);
    // Each change of focus is announced twice, first with no active window and then with the new
    // one. Clicking in the view, which is already active, adds nothing.
    EXPECT_EQ(announced, (std::vector<VYRDlgWindow*>{nullptr, window, nullptr, panel}));

    delete panel;
    settle();
    // Only the address is compared, as the panel is gone. Whether another window has become active
    // is left open.
    EXPECT_NE(active(), panel);
}

TEST_F(Document, TakesFilesDroppedFromAnotherProgramAndReplaysThem)
{
    startDesktop();
    const Process source([] { runDragSource("/tmp/a.stp /tmp/b.igs "); });
    // On a busy machine Motif's source sends a motion ahead of its announcement.
    tolerate("Receiving motion events without an active drag context");
    const auto build = [this] {
        listenForDrops();
        show(document());
    };
    const auto check = [this] { EXPECT_EQ(dropped, (Names{"/tmp/a.stp", "/tmp/b.igs"})); };
    capture([&] {
        build();
        // Pressing before the source's window is on the screen would start no drag.
        ASSERT_TRUE(eventually([&] { return source.output().find("ready") != std::string::npos; }));
        // The source's window covers 800 to 900 across and 100 to 200 down, so this point lies
        // inside it, clear of the document.
        user.drag(Point{850, 170}, view);
        EXPECT_TRUE(eventually([this] { return dropped.size() == 2; }));
        check();
    });
    // The replay is given just the build and the check, with no drag of its own.
    EXPECT_SUCCEEDS(replay(build, check));
}

// Xt calls the window that asked for a drop's data back when the answer comes, or when the source was too slow, even if
// the window has been destroyed by then.
TEST_F(Document, DeletedWhileADropIsOnItsWayGoesOnceTheTransferIsOver)
{
    startDesktop();
    // Static so that the lambda can use it without a capture. The process number keeps test runs
    // at the same time from sharing a file.
    static const std::string release = std::filesystem::temp_directory_path() / ("answer-" + std::to_string(getpid()));
    // A file left over from an earlier run would let the source answer at once, and the deletion
    // would come too late.
    std::filesystem::remove(release);
    const Process source([] { runDragSource("/tmp/a.stp ", release.c_str()); });
    tolerate("Receiving motion events without an active drag context");
    show(document());
    const x11::WidgetRef shell(shellOf(view));
    ASSERT_TRUE(eventually([&] { return source.output().find("ready") != std::string::npos; }));
    user.drag(Point{850, 170}, view);
    // Once "asked" has been printed the request is pending and the source is waiting for the file,
    // which is the moment this test needs.
    ASSERT_TRUE(eventually([&] { return source.output().find("asked") != std::string::npos; }));
    delete window;
    window = nullptr;
    view = nullptr;
    settle();
    // The shell has to outlive its document, though hidden, because Xt will still call back for
    // the pending answer.
    ASSERT_TRUE(shell);
    EXPECT_FALSE(isShown(shell.get()));

    // Creating the empty file ends the source's wait. The answer then arrives, and only after that
    // may the shell go.
    std::ofstream{release};
    EXPECT_TRUE(eventually([&] { return !shell; }));
    std::filesystem::remove(release);
}

TEST_F(Document, CutsDroppedValuesWithinTheirLength)
{
    listenForDrops();
    show(document());
    const Atom text = XInternAtom(display(), "COMPOUND_TEXT", False);
    // In COMPOUND_TEXT a space ends a name, so "a b" yields just "a", and a double space makes no
    // empty name. In XA_STRING a null separates names, spaces belong to them, and the last needs
    // no terminator. Other types yield nothing. The sv suffix keeps the nulls inside the literals.
    const struct {
        Atom type;
        std::string_view value;
        Names names;
    } cases[] = {{text, "a  b ", {"a", "b"}},
                 {text, "a b", {"a"}},
                 {text, "a", {}},
                 {XA_STRING, "a\0b c\0"sv, {"a", "b c"}},
                 {XA_STRING, "a\0b"sv, {"a", "b"}},
                 {XA_STRING, "", {}},
                 {XInternAtom(display(), "FILE_NAME", False), "a ", {}}};
    for (const auto& [type, value, names] : cases) {
        // A copy of exactly the value's length: the literal has a null after its end, which would
        // hide a read that goes too far.
        const std::vector<char> unterminated(value.begin(), value.end());
        letter().TransferProc(type, {unterminated.data(), unterminated.size()});
        // Emptied after each case, so that names from one do not show up in the next.
        EXPECT_EQ(std::exchange(dropped, {}), names) << value;
    }
}

// Unmanaging a menu bar has Motif lay the document out again, which resizes its view and sends the resize notification
// from inside Motif's work. Outside any dispatch, as in an idle step, what the application deleted there was freed at
// once, the view that Motif was placing included, and Motif went on in the freed view.
TEST_F(Document, SurvivesItsDeletionAsItsMenuBarLeaves)
{
    auto* bar = new VYRDlgBarMenu(&document(), "Menus");
    new VYRDlgPushItem(new VYRDlgSubMenu(bar, "File"), "Open");
    show(document());
    const x11::WidgetRef shell = shellOf(view);
    int resizes = 0;
    on(document(), document().GetResizeNotification(), [&] {
        // Only the first resize deletes the document. Later ones would still be counted, so the
        // final count of 1 shows that none followed.
        if (resizes++)
            return;
        // The pointer is cleared before the deletion starts, so code that runs during it finds
        // null and not a half-destroyed window.
        delete std::exchange(window, nullptr);
        // An application may bring the display up to date at once.
        view->Refresh();
    });
    delete bar;
    settle();
    EXPECT_EQ(resizes, 1);
    EXPECT_FALSE(shell);
}

// A size that the program sets reaches the shell in an idle step, outside any event: Xt resizes the shell and the
// document's areas inside the change, where Motif sends the resize notification. What the application deleted there,
// the document's own widgets included, was freed at once while Xt still resized them.
TEST_F(Document, SurvivesItsDeletionAsItTakesTheSizeThatWasSet)
{
    // A second document supplies a widget that outlives the deletion and can be refreshed from
    // inside the callback.
    auto& other = *new VYRDlgDocument(&application(), "other", VYRDlgGridLayout);
    auto& stays = *new VYRDlgPushButton(&other, "Stays");
    other.SetRectDimensions(700, 100, 200, 300);
    show(other);
    show(document());
    const x11::WidgetRef shell = shellOf(view);
    int resizes = 0;
    on(document(), document().GetResizeNotification(), [&] {
        if (resizes++)
            return;
        delete std::exchange(window, nullptr);
        // Brings the display up to date while the resize is still under way, the moment at which
        // an early release of the deleted widgets would do harm.
        stays.Refresh();
    });
    document().SetRectDimensions(100, 100, 400, 600);
    settle();
    EXPECT_EQ(resizes, 1);
    EXPECT_FALSE(shell);
    // The other document must come through untouched.
    EXPECT_TRUE(isShown(stays));
}
