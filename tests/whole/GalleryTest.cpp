#include "GalleryTest.h"

#include "VYRMsgCatalog.h"

#include <filesystem>
#include <thread>

using namespace rig;
using namespace std::chrono_literals;

namespace {

/// The real program with every topic open, whose end is the user's.
class GalleryProgram : public GalleryTest {
protected:
    static std::vector<std::string> withAllTopics()
    {
        std::vector<std::string> command{GALLERY_PROGRAM};
        for (const gallery::Topic* topic : gallery::Topic::all())
            command.push_back(topic->title);
        return command;
    }

    static bool holdsInTime(const std::function<bool()>& condition)
    {
        for (const auto end = std::chrono::steady_clock::now() + 30s; std::chrono::steady_clock::now() < end;) {
            if (condition())
                return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }

    /// How often its threads have been given the processor, and whether they sleep.
    static std::string activityOf(const Process& program)
    {
        std::string activity;
        for (const auto& task :
             std::filesystem::directory_iterator("/proc/" + std::to_string(program.id()) + "/task")) {
            std::istringstream status(readFile(task.path() / "status"));
            for (std::string line; std::getline(status, line);)
                if (line.find("ctxt_switches") != std::string::npos || line.starts_with("State"))
                    activity += line + "\n";
        }
        return activity;
    }
};

struct Surroundings {
    const char* name;
    DesktopOptions desktop;
};

class GalleryOn : public GalleryTest, public testing::WithParamInterface<Surroundings> {};

} // namespace

TEST_P(GalleryOn, ShowsEveryWindowAndEnds)
{
    desktopOptions = GetParam().desktop;
    bench();
    const auto expectPainted = [](VYRDialog& window) {
        ASSERT_TRUE(isShown(window));
        const Area area = areaOf(window);
        const Picture picture(area);
        EXPECT_GT(picture.distinctColours(), 3) << window.GetName().str();
        EXPECT_LT(picture.count(0x000000), area.width * area.height / 8) << window.GetName().str();
    };
    // The demo's picture is the desktop cut to its windows: a dialog past the workbench's edge brings the bare
    // desktop into it, and one over the status bar hides what the bar says.
    const auto expectOverTheWorkbench = [this](VYRDialog& dialog) {
        const Area frame = frameOf(dialog);
        EXPECT_TRUE(frameOf(bench()).contains(frame)) << dialog.GetName().str() << " at " << frame;
        EXPECT_FALSE(frame.overlaps(areaOf(at("Status")))) << dialog.GetName().str() << " at " << frame;
    };
    expectPainted(bench());
    screenshot(GetParam().name);
    // A view that runs past the MDI area loses its right or lower edge, and with it its buttons or scroll bars. The
    // area is narrower on a screen that shows a wider font.
    for (const char* view : {"Elevation", "Bending moment", "Stations"}) {
        const Widget frame = XtParent(Thing(at(view)).widget);
        EXPECT_TRUE(areaOf(XtParent(frame)).contains(areaOf(frame)))
            << view << " at " << areaOf(frame) << " in " << areaOf(XtParent(frame));
    }
    for (const gallery::Topic* topic : gallery::Topic::all()) {
        choose("Topics", topic->title);
        expectPainted(at(topic->title));
        expectOverTheWorkbench(at(topic->title));
        user.click(labelled(topic->title, "Close"));
        EXPECT_FALSE(isShown(at(topic->title)));
    }
    const VYRWeak window(&bench());
    choose("File", "Exit");
    EXPECT_FALSE(window);
}

INSTANTIATE_TEST_SUITE_P(, GalleryOn,
                         testing::Values(Surroundings{"TrueColour", {}}, Surroundings{"SixteenBits", {.depth = 16}},
                                         Surroundings{"EightBits", {.depth = 8}},
                                         Surroundings{"NoWindowManager", {.windowManager = false}}),
                         [](const auto& test) { return test.param.name; });

TEST_F(GalleryProgram, EndsCleanlyInStubModeWithoutAServer)
{
    const Outcome outcome = Process(withAllTopics(), {{"VYRDLGBOUCHON", "yes"}}).wait();
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.output, "");
}

TEST_F(GalleryProgram, ReplaysItsTourForTheDemo)
{
    const std::string picture = scratchFolder() + "/gallery.png";
    const Environment fontLeaks{{"LSAN_OPTIONS", "suppressions=" + writeFile("leaks", "leak:libfontconfig.so\n")}};
    EXPECT_SUCCEEDS(Process({GALLERY_FOLDER "/../../tools/headless-demo", GALLERY_PROGRAM, picture}, fontLeaks).wait());
    EXPECT_GT(readFile(picture).size(), 10000u);
}

TEST_F(GalleryProgram, DoesNotWakeUpWhileIdle)
{
    startDesktop();
    Process program(withAllTopics());
    ASSERT_TRUE(holdsInTime([] {
        return Process({"xdotool", "search", "--onlyvisible", "--name", gallery::Topic::all().back()->title})
                   .wait()
                   .status == 0;
    })) << program.output();

    // With the focus in a text field, whose cursor must not blink.
    const char* const focusAField =
        "xdotool search --onlyvisible --name 'Gallery$' mousemove --window %1 1000 125 click 1";
    EXPECT_SUCCEEDS(Process({"sh", "-c", focusAField}).wait());

    // The start has an end that nothing announces. Whatever wakes it regularly leaves no such gap.
    EXPECT_TRUE(holdsInTime([&] {
        const std::string before = activityOf(program);
        std::this_thread::sleep_for(5s);
        return before.find("sleeping") != std::string::npos && activityOf(program) == before;
    }));
    EXPECT_FALSE(program.hasEnded()) << program.output();
}

TEST_F(GalleryTest, WorksWithoutCatalogsAndIcons)
{
    // The platform layer takes the data folder that lies beside it, so a copy of it gets an empty one.
    const std::filesystem::path library = PLATFORM_LIBRARY, folder = scratchFolder() + "/lib";
    if (!getenv("VYRGraphicPath")) {
        std::filesystem::create_directories(folder);
        std::filesystem::create_directories((folder / DATA_SUBPATH).lexically_normal());
        std::filesystem::copy(library, folder);
    }
    if (const auto outcome = rerunWith({{"LD_LIBRARY_PATH", folder}, {"VYRGraphicPath", folder}})) {
        EXPECT_SUCCEEDS(*outcome);
        return;
    }
    ASSERT_TRUE(VYRMsgCatalog().LoadMsgCatalog("Dialog") == 0);

    bench();
    screenshot("bare");
    const Area frame = areaOf(XtParent(Thing(at("Elevation")).widget));
    EXPECT_GT(areaOf(at("Elevation")).y - frame.y, 20) << "no room for the title";
    user.click(at("Model/Clamped ends"));
    EXPECT_TRUE(bench().girder().clamped);
    for (const gallery::Topic* topic : gallery::Topic::all()) {
        choose("Topics", topic->title);
        user.closeWindow(at(topic->title));
        EXPECT_FALSE(isShown(at(topic->title)));
    }
}

TEST(Girder, AgreesWithTheClosedForms)
{
    // A flat bar: 0.1 m by 0.3 m of steel, with the load in the middle.
    gallery::Girder girder{.span = 6, .depth = 0.3, .width = 0.1, .load = 50e3, .section = 2};
    const double stiffness = 210e9 * 0.1 * 0.027 / 12, weight = 0.03 * 6 * 7850 * 9.81, cube = 216;
    const double pinned = (girder.load / 48 + weight * 5 / 384) * cube / stiffness;
    EXPECT_NEAR(gallery::peakOf(gallery::Analysis(girder).deflection), pinned, pinned / 100);
    girder.clamped = true;
    const double clamped = (girder.load / 192 + weight / 384) * cube / stiffness;
    EXPECT_NEAR(gallery::peakOf(gallery::Analysis(girder).deflection), clamped, clamped / 100);
}
