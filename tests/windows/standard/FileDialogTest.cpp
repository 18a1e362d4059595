/*
 * Drives a file dialog with simulated clicks and typing, and checks its answers, its notifications
 * and the files it reports. The fixture lays out a small folder, make builds a dialog on it, and
 * block starts the blocking display, whose result lands in a shared answer once a click has ended
 * it. The helpers act on the dialog built last, so make has to come before them. Other tests
 * replay a captured session under another root directory, or call the path functions directly.
 */
#include "rig/DialogTest.h"

#include "VYRDlgEditor.h"
#include "VYRDlgFile.h"
#include "VYRDlgFrame.h"
#include "VYRDlgLabel.h"
#include "VYRDlgNotify.h"
#include "VYRDlgPushButton.h"
#include "VYRDlgServices.h"
#include "VYRMarshal.h"
#include "VYRRecord.h"
#include "VYRServices.h"
#include "application/SharedState.h"
#include "core/Probe.h"
#include "windows/l_VYRDlgFile.h"
#include "x11/Timer.h"

#include <Xm/List.h>

using namespace rig;

namespace {

constexpr int waiting = -1;

class FileDialog : public DialogTest {
protected:
    FileDialog()
    {
        // Row numbers in the tests rest on these names: with the pattern *.txt the list holds a, b
        // and c as rows 1 to 3, while mesh.dat is filtered out and d.txt stays in its subfolder.
        for (const char* file : {"a.txt", "b.txt", "c.txt", "mesh.dat", "old/d.txt"})
            writeFile(std::string("models/beam/") + file, "");
    }

    VYRDlgFile& make(unsigned long style = 0, VYRDialog* father = nullptr)
    {
        box = father ? new VYRDlgFile(father, "open", style) : new VYRDlgFile(&application(), "open", style);
        box->SetDirectory(folder);
        return *box;
    }

    // Returns while the dialog is still up; answer changes only when DisplayBlocked returns.
    // Without the reset, the result of an earlier display could pass for the new one.
    void block()
    {
        answer = waiting;
        startBlocking([this] { answer = box->DisplayBlocked(); });
    }

    void press(const std::string& label)
    {
        const Widget button = findLabelled(*box, label);
        ASSERT_TRUE(button) << label;
        user.click(button);
    }

    // Walks down pixel by pixel until Motif reports the wanted position, counted from 1, then aims
    // 8 pixels further down, inside the row. A position not in view ends the walk at the list's
    // height, so the point falls below the list.
    Point row(const char* listName, int position)
    {
        const Widget list = find(*box, listName);
        Position y = 0;
        while (y < areaOf(list).height && XmListYToPos(list, y) != position)
            ++y;
        return areaOf(list).at(20, y + 8);
    }

    void typeName(const std::string& name)
    {
        const Area field = areaOf(find(*box, "Text"));
        user.click(field.at(field.width - 10, field.height / 2));
        user.type(name);
    }

    Names selection()
    {
        // Both forms of GetSelection are read and compared. The preset text shows up a call that
        // leaves its argument alone, since first has to equal files[0] even when nothing is
        // selected.
        VYRUnicodeString files[5], first = "stale";
        const int count = box->GetSelection(files, 5);
        box->GetSelection(first);
        EXPECT_EQ(first, files[0]);
        EXPECT_EQ(count, box->GetSelectionCount());
        Names paths;
        for (int i = 0; i < count; ++i)
            paths.push_back(files[i].str());
        return paths;
    }

    /// A button that displays the dialog blocked, and notes each answer with its files.
    VYRDlgPushButton& makeOpener(unsigned long style)
    {
        auto& button = show<VYRDlgPushButton>();
        make(style, &button);
        const VYRUnicodeString descriptions[] = {"Meshes", "Texts"};
        const VYRString patterns[] = {"*.dat", "*.txt"};
        box->SetFilterStrings(descriptions, patterns, 2);
        on(button, button.GetPushBActivateNotification(),
           [this] { opened.push_back(box->DisplayBlocked() ? selection() : Names{"nothing"}); });
        return button;
    }

    const std::string root = scratchFolder() + "/models";
    const std::string folder = root + "/beam/";
    VYRDlgFile* box = nullptr;
    int answer = waiting;
    std::vector<Names> opened;
};

TEST_F(FileDialog, ProposesANameAndAnswersTheClickedFile)
{
    make(0, new VYRDlgDialog(&application(), "neverShown"));
    box->SetFileName("report.dat");
    box->SetFilterPattern("*.txt");
    block();
    screenshot("file-proposed");
    EXPECT_EQ(textOf(find(*box, "Text")), folder + "report.txt");
    int listed = 0;
    XtVaGetValues(find(*box, "ItemsList"), XmNitemCount, &listed, nullptr);
    EXPECT_EQ(listed, 3);

    user.click(row("ItemsList", 2));
    press("OK");
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(sentBy(*box), Names{"DiaOK"});
    EXPECT_EQ(selection(), Names{folder + "b.txt"});
    EXPECT_FALSE(isShown(*box));
}

TEST_F(FileDialog, AClickedNameTakesTheExtensionOfTheNextPattern)
{
    show(make(VYRDlgFileSingleSelection));
    user.click(row("ItemsList", 2));
    // A plain extension pattern rewrites the chosen name, b.txt to b.dat, without a new click. The
    // later a*.txt asks for more than an extension and leaves b.dat as it is.
    box->SetFilterPattern("*.dat");
    EXPECT_EQ(selection(), Names{folder + "b.dat"});
    box->SetFilterPattern("a*.txt");
    EXPECT_EQ(selection(), Names{folder + "b.dat"});
}

TEST_F(FileDialog, SeveralFilesAreTheHighlightedOnesAndTheTypedOne)
{
    make(VYRDlgFileMultipleSelection);
    block();
    user.click(row("ItemsList", 1));
    user.hold("Ctrl");
    user.click(row("ItemsList", 3));
    user.letGo("Ctrl");
    typeName("new.txt");
    screenshot("several");
    press("OK");
    EXPECT_EQ(selection(), (Names{folder + "a.txt", folder + "c.txt", folder + "new.txt"}));

    block();
    // The list counts a quick click as a double one, whatever was clicked in between.
    user.pause(std::chrono::milliseconds(XtGetMultiClickTime(display())));
    user.click(row("ItemsList", 2));
    // Entering another folder drops the file highlighted before it, so OK answers 1 with no file,
    // and the directory reported is the one entered.
    user.doubleClick(row("DirList", 3));
    press("OK");
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(selection(), Names{});
    VYRUnicodeString directory;
    box->GetDirectory(directory);
    EXPECT_EQ(directory, folder + "old/");
}

TEST_F(FileDialog, ButtonsAppearWithTheirBitsAndOnlyOKAnswersYes)
{
    // With OK disabled, the button, a typed name ending in a newline and a double click on a file
    // must not confirm, nor may F1 act without a Help button. The lone WindClose below shows that
    // none of them sent anything.
    make().SetOKSensitivity(VYRDlgDisable);
    block();
    EXPECT_FALSE(findLabelled(*box, "Apply"));
    EXPECT_FALSE(findLabelled(*box, "Help"));
    press("OK");
    typeName("a.txt\n");
    user.key("F1");
    user.doubleClick(row("ItemsList", 1));
    EXPECT_EQ(answer, waiting);
    user.closeWindow(*box);
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(sentBy(*box), Names{"WindClose"});

    // Apply, Help and Cancel each end the blocking display with 0, so only the notification tells
    // them apart. The second round adds a label, which must fit inside the dialog while the
    // buttons stay level with OK.
    for (const bool withWorkArea : {false, true}) {
        make(VYRDlgApplyButton | VYRDlgHelpButton).SetAPPLYTitle("Preview");
        VYRDlgLabel* note = withWorkArea ? new VYRDlgLabel(box, "Lengths are read as millimetres") : nullptr;
        for (const char* label : {"Preview", "Help", "Cancel"}) {
            block();
            screenshot("file");
            EXPECT_EQ(areaOf(findLabelled(*box, label)).y, areaOf(find(*box, "OK")).y);
            EXPECT_TRUE(!note || areaOf(*box).contains(areaOf(*note)));
            press(label);
            EXPECT_EQ(answer, 0);
        }
        EXPECT_EQ(sentBy(*box), (Names{"DiaAPPLY", "DiaHELP", "DiaCANCEL"}));
    }
}

// As a Save As dialog does: options on a grid in the work area, and a question under the dialog before it answers.
TEST_F(FileDialog, AWorkAreaTakesTypingAndTheAnswerMayWaitForAQuestion)
{
    make(VYRDlgApplyButton);
    auto* options = new VYRDlgFrame(box, "options", VYRDlgGridLayout);
    (new VYRDlgLabel(options, "Copies"))->SetGridConstraints(0, 0, 1, 1, VYRDlgGridConstraints::AttachedToLeft);
    auto* copies = new VYRDlgEditor(options, "copies", VYRDlgEditorInteger);
    copies->SetGridConstraints(0, 1, 1, 1, VYRDlgGridConstraints::AttachedToLeft);

    VYRDlgNotify* question = nullptr;
    int replaced = waiting;
    // Runs while the outer DisplayBlocked is still waiting, so the question's blocking display is
    // nested in it. The file dialog stays up until the question is answered, and then answers 1
    // even after a No.
    on(*box, box->GetDiaOKNotification(), [&] {
        question = new VYRDlgNotify(box, "replace", VYRDlgNfyYesNo | VYRDlgNfyQuestion);
        replaced = question->DisplayBlocked("Replace a.txt?", "Save as");
    });
    block();
    screenshot("file-work-area");
    EXPECT_TRUE(areaOf(*box).contains(areaOf(*copies)));
    user.click(*copies);
    user.type("3");
    user.click(row("ItemsList", 1));
    press("OK");
    ASSERT_TRUE(question && isShown(*question));
    EXPECT_TRUE(isShown(*box));
    EXPECT_EQ(answer, waiting);

    user.click(findLabelled(*question, "No"));
    EXPECT_EQ(replaced, VYRDlgNotify::No);
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(copies->GetIntegerValue(), 3);
    EXPECT_EQ(selection(), Names{folder + "a.txt"});
    EXPECT_FALSE(isShown(*box));
    EXPECT_EQ(fDisplayBlockedEntered, 0);
}

TEST_F(FileDialog, AClosedDialogCanBeShownAgainAndADeletedOneStopsBlocking)
{
    show(make());
    user.closeWindow(*box);
    EXPECT_FALSE(isShown(*box));
    show(*box);
    EXPECT_TRUE(isShown(*box));

    // Deletes the dialog from inside its own OK notification. DisplayBlocked then has to return 0
    // although OK was pressed, and box must not be used until make sets it again.
    on(*box, box->GetDiaOKNotification(), [&] { delete box; });
    block();
    press("OK");
    EXPECT_EQ(answer, 0);

    // A dialog that is never shown can be the father, but a control inside one cannot: the display
    // answers 0 without any click.
    make(0, new VYRDlgLabel(new VYRDlgDialog(&application(), "neverShown"), "unbuilt"));
    block();
    EXPECT_EQ(answer, 0);
}

TEST_F(FileDialog, StopsBlockingWhenItsWindowIsDeleted)
{
    auto* window = new VYRDlgDialog(&application(), "owner");
    show(*window);
    make(VYRDlgFileMultipleSelection, new VYRDlgPushButton(window, "import"));
    block();
    x11::Timer timer;
    // Fires while the display is blocking. The window takes the button with it, which is the
    // dialog's father, and the wait has to end with 0.
    timer.start(std::chrono::milliseconds(1), [window] { delete window; });
    EXPECT_TRUE(eventually([&] { return answer != waiting; }));
    settle();
    EXPECT_EQ(answer, 0);
    EXPECT_FALSE(VYRDlgAModalWindowIsDisplayed());
    EXPECT_EQ(fDisplayBlockedEntered, 0);
}

TEST_F(FileDialog, AReplayFindsTheFilesUnderItsOwnRoot)
{
    for (const unsigned long style : {0ul, VYRDlgFileMultipleSelection}) {
        capture(
            [&] {
                // The first display is closed unanswered and the second picks files, so opened
                // gets two entries. Filter and read-only state are set only here; the replay
                // builds the dialog without them and must take them from the record.
                VYRDlgPushButton& button = makeOpener(style);
                user.click(button);
                user.closeWindow(*box);
                box->SetActiveFilterIndex(1);
                box->SetReadOnlyState(1);
                user.click(button);
                user.click(row("ItemsList", 1));
                if (style)
                    typeName("new.txt");
                press("OK");
            },
            {{"CAP_PATH1", "/elsewhere"}, {"CAP_PATH2", root + "/"}});

        // Roots pair up by number: CAP_PATH2 is the scratch root, so beam/a.txt under it comes
        // back under REP_PATH2 as /site/beam/a.txt.
        const Names files = style ? Names{"/site/beam/a.txt", "/site/beam/new.txt"} : Names{"/site/beam/a.txt"};
        const auto check = [&] {
            EXPECT_EQ(opened, (std::vector<Names>{{"nothing"}, files}));
            EXPECT_EQ(selection(), files);
            EXPECT_EQ(sentBy(*box), (Names{"WindClose", "DiaOK"}));
            EXPECT_EQ(box->GetActiveFilterIndex(), 1);
            // The read-only state comes back only with multiple selection; the plain style ends at
            // 0 although 1 was set during the capture.
            EXPECT_EQ(box->GetReadOnlyState(), style != 0);
        };
        EXPECT_SUCCEEDS(replay([&] { makeOpener(style); }, check, {{"REP_PATH2", "/site"}}));
    }

    // Puts a root that does not cover the chosen files in place of the captured ones. The replay
    // of the last record, made with multiple selection, then reports error 6, sends one
    // notification instead of two and gives no file for the second display.
    writeFile("capture.env", "CAP_PATH1 /elsewhere\n");
    const Outcome unmapped = replay([&] { makeOpener(VYRDlgFileMultipleSelection); },
                                    [&] { std::printf("%zu %s\n", sentBy(*box).size(), opened.at(1)[0].c_str()); });
    EXPECT_NE(unmapped.output.find("RECORD ERROR RC = 6"), std::string::npos) << unmapped.output;
    EXPECT_NE(unmapped.output.find("1 nothing"), std::string::npos) << unmapped.output;
}

// A file named after the session that chose it is replayed under the name that the new session gives it.
TEST_F(FileDialog, AFileNamedAfterItsSessionTakesTheReplayingSessionsName)
{
    for (const unsigned long style : {0ul, VYRDlgFileMultipleSelection}) {
        capture(
            [&] {
                VYRDlgPushButton& button = makeOpener(style);
                // The file is only proposed, never created. Its name holds the capturing session's
                // JVU_ZEK_UUID, so a replay with c4 turns run-7f3a91.txt into run-c4.txt, and its
                // directory moves to /site.
                box->SetFileName("run-7f3a91.txt");
                user.click(button);
                press("OK");
            },
            {{"CAP_PATH1", root + "/"}, {"JVU_ZEK_UUID", "7f3a91"}});
        EXPECT_SUCCEEDS(replay([&] { makeOpener(style); },
                               [&] { EXPECT_EQ(opened, std::vector<Names>{{"/site/beam/run-c4.txt"}}); },
                               {{"REP_PATH1", "/site"}, {"JVU_ZEK_UUID", "c4"}}));
    }
}

TEST_F(FileDialog, ACaptureOutsideTheRootsEndsTheProcess)
{
    for (const char* authorized : {"/elsewhere", ""}) {
        // OK on a path outside the roots ends the whole process with status 6, hence a process of
        // its own.
        const Outcome outcome = inNewProcess(
            [&] {
                show(make());
                press("OK");
            },
            {{"VYR_CAPTURE", recordFile()}, {"CAP_PATH1", authorized}});
        EXPECT_EQ(outcome.status, 6) << outcome.output;
        EXPECT_NE(outcome.output.find(*authorized ? "Not authorized path :  " + folder : "No authorized root path"),
                  std::string::npos)
            << outcome.output;
    }
}

TEST_F(FileDialog, OlderRecordsAreReadAndDamagedOnesSendNothing)
{
    writeFile("capture.env", "CAP_PATH1 /data");
    const auto body = [&] {
        VYRRecord::GetMain()->SetSoftwareRecordLevel("IADRecordLevel", 11);
        show(make(VYRDlgFileMultipleSelection));
        VYRMarshal damaged({1, 2.5}), older({1, "/data/x/a.txt", "/data/x", "*.txt"});
        // Both records return 3, so the result does not tell them apart. The notification does:
        // only the older record sends DiaOK, with its file moved from /data to /site.
        EXPECT_EQ(box->RestoreState(box->GetDiaOKNotification(), damaged), 3);
        EXPECT_EQ(sentBy(*box), Names{});
        EXPECT_EQ(box->RestoreState(box->GetDiaOKNotification(), older), 3);
        EXPECT_EQ(sentBy(*box), Names{"DiaOK"});
        EXPECT_EQ(selection(), Names{"/site/x/a.txt"});
    };
    const Outcome outcome = inNewProcess(body, {{"VYRRECORDREPLAY", scratchFolder()}, {"REP_PATH1", "/site"}});
    EXPECT_SUCCEEDS(outcome);
    EXPECT_NE(outcome.output.find("RECORD ERROR RC = 8"), std::string::npos) << outcome.output;
}

TEST(CapturePaths, MarkersCarryAPathFromOneRootToTheOther)
{
    for (const char* assignment : {"CAP_PATH1=/data", "CAP_PATH2=/work/", "REP_PATH1=/one", "REP_PATH2=/two"})
        VYRPutEnv(assignment);
    // Results: 0 for a path that was moved, 1 for one that got no marker, 2 for a marker cut
    // short, 3 for one without a digit, 4 for one whose root is not set or whose path climbs with
    // two dots. Except for 0, the text stays as it was.
    const struct {
        const char *path, *mapped;
        int result;
    } cases[] = {
        {"/data/sub/a", "/one/sub/a", 0},
        {"/work/sub/a", "/two/sub/a", 0},
        {"/data", "/one", 0},
        {"/data2/a", "/one/2/a", 0},
        {"$CAP_PATH2\\x\\a", "/two/x/a", 0},
        {"/DATA/a", "/DATA/a", 1},
        {"/x/data/a", "/x/data/a", 1},
        {"$CAP_PATH", "$CAP_PATH", 2},
        {"$CAP_PATH/1", "$CAP_PATH/1", 3},
        {"$CAP_PATH3/a", "$CAP_PATH3/a", 4},
        {"/data/../etc/a", "/data/../etc/a", 1},
        {"$CAP_PATH1/../etc", "$CAP_PATH1/../etc", 4},
        {"$CAP_PATH2\\..\\etc", "$CAP_PATH2\\..\\etc", 4},
    };
    for (const auto& each : cases) {
        VYRUnicodeString text = each.path;
        // Puts a marker in place of a captured root, which the next call replaces by the replay
        // root of the same number. /data2/a begins with /data, so it ends as /one/2/a.
        l_VYRDlgFile::UpdateCapturePath(each.path, text);
        EXPECT_EQ(l_VYRDlgFile::UpdateReplayPath(text, "VYRDlgCombo", "recent", false), each.result) << each.path;
        EXPECT_EQ(text, each.mapped);
    }
}

TEST(CapturePaths, RecordedDirectoriesAreMovedThroughTheCaptureEnvironment)
{
    const std::string longRoot = "/" + std::string(300, 'x');
    // The lines vary in form: a carriage return, a root of 301 characters, a closing slash, no
    // CAP_PATH4, no final line end. CAP_PATH5 moves nothing, although REP_PATH5 is set.
    writeFile("capture.env", "CAP_PATH1 C:/Models\r\nCAP_PATH2 " + longRoot + "\nCAP_PATH3 /data/\nCAP_PATH5 /beyond");
    VYRPutEnv(("VYRRECORDREPLAY=" + scratchFolder()).c_str());
    for (const char* assignment : {"REP_PATH1=/one", "REP_PATH2=/two", "REP_PATH3=/three", "REP_PATH5=/five"})
        VYRPutEnv(assignment);
    // An empty mapped stands for a refusal: the call returns false and file stays empty. Letter
    // case and slash direction do not matter here, so c:\models\beam is found under C:/Models, and
    // /data/ even inside /mnt/DATA/sub/.
    const struct {
        std::string directory, file, mapped;
    } cases[] = {
        {"c:\\models\\beam", "c:\\models\\beam\\a.txt", "/one/beam/a.txt"},
        // A root that is only the start of a name keeps the rest of that name.
        {"c:\\modelsx\\beam", "a.txt", "/one/x/beam/a.txt"},
        {longRoot, "a.txt", "/two/a.txt"},
        {"/mnt/DATA/sub/", "/mnt/DATA/sub/a.txt", "/three/sub/a.txt"},
        {"/beyond/", "/beyond/a.txt", ""},
        {"/data/../../etc", "/data/../../etc/passwd", ""},
        {"c:\\models\\..\\..", "a.txt", ""},
        {"/data/sub", "/data/sub/..", ""},
    };
    for (const auto& each : cases) {
        VYRUnicodeString directory, file;
        EXPECT_EQ(l_VYRDlgFile::ChangeReplayPath(each.directory, each.file, directory, file, false, "open"),
                  !each.mapped.empty());
        EXPECT_EQ(file, each.mapped);
    }
}

} // namespace

// The children of a dialog with an Apply button are built inside its own build, and a child's build may run the
// application's callbacks: one of them may delete the dialog and bring the display up to date at once, which destroys
// the dialog's widgets before the dialog goes on with them.
TEST_F(FileDialog, SurvivesItsDeletionByAChildBeingBuilt)
{
    auto& other = show<VYRDlgPushButton>();
    make(VYRDlgApplyButton);
    auto* probe = new Probe(box, "options");
    x11::WidgetRef shell;
    probe->inside()->beforeBaseUpdate = [&] {
        // Once set, the reference keeps a second call from deleting again, when box is already
        // null.
        if (shell)
            return;
        shell = shellOf(*box);
        delete std::exchange(box, nullptr);
        other.Refresh();
    };
    box->SetVisibility(VYRDlgShow);
    settle();
    EXPECT_EQ(box, nullptr);
    EXPECT_FALSE(shell);
    EXPECT_TRUE(isShown(other));
}
