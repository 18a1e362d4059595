/*
 * Checks when the splash screen appears, how long it holds up the start and what ends it. The
 * fixture prepares the message file, the picture and the kind of application in its constructor,
 * before application() creates anything. Some tests let the start show the picture, the others ask
 * for it through SetSplashScreen.
 */
#include "help/HelpTest.h"

#include "application/SplashScreen.h"
#include "rig/Bitmaps.h"

namespace {

using Clock = std::chrono::steady_clock;

// Its name, Solver, leads to Solver.rsc.json, which in turn names the picture.
class NamedApplication : public VYRInteractiveApplication {
public:
    NamedApplication() : VYRInteractiveApplication(nullptr, "Test") {}
    VYRString GetApplicationName() override { return "Solver"; }
};

class Splash : public HelpTest {
protected:
    static constexpr Colour upper = 0x204080, lower = 0xF0A000;

    Splash()
    {
        setenv("VYRMsgCatalogPath", scratchFolder().c_str(), 1);
        writeFile("Solver.rsc.json", R"({"SplashScreen.Name": "Welcome"})");
        // At 8 bits a row of 301 pixels is padded to 304 bytes in the file, so a reader that
        // forgets the padding would skew the picture.
        installIcon("Welcome", bmpFile(301, 200, 8, {upper, lower}, [](int, int y) { return y >= 50; }));
        makeApplication = [] { return new NamedApplication; };
    }

    Widget splash() { return find(application().GetLetterObject()->GetWidget(), "SplashScreen"); }
};

TEST_F(Splash, HoldsStartUpForASecondAndGoesAfterFive)
{
    // Replaces the default arguments, which include -batch and so suppress the splash screen.
    arguments = {"solver"};
    startDesktop();
    const auto start = Clock::now();
    application();
    EXPECT_GE(Clock::now() - start, 1s);
    EXPECT_LT(Clock::now() - start, 4s);
    settle();
    ASSERT_TRUE(splash());
    screenshot("help-splash");

    const Picture picture(splash());
    EXPECT_EQ(picture.count(upper), 301 * 50);
    EXPECT_EQ(picture.count(lower), 301 * 150);
    EXPECT_EQ(picture.at(0, 0), upper);
    const Point middle = areaOf(observer(), DefaultRootWindow(observer())).centre();
    EXPECT_NEAR(areaOf(splash()).centre().x, middle.x, 6);
    EXPECT_NEAR(areaOf(splash()).centre().y, middle.y, 6);

    ASSERT_TRUE(eventually([&] { return !splash(); }));
    EXPECT_GE(Clock::now() - start, 5s);
}

TEST_F(Splash, GoesAtAClickAndNeverComesBack)
{
    EXPECT_FALSE(splash()) << "with -batch";
    VYRString name = "Welcome";
    // A call refused by this variable does not use up the one showing: the next call still
    // displays the picture.
    setenv("ZORBLSPLASHSCREEN", "No", 1);
    application().SetSplashScreen(name);
    EXPECT_FALSE(splash());
    unsetenv("ZORBLSPLASHSCREEN");

    bool returned = false;
    // The call may hold the program until the splash screen goes, so the click has to come while
    // it is running.
    startBlocking([&] {
        application().SetSplashScreen(name);
        returned = true;
    });
    user.click(splash());
    EXPECT_TRUE(returned);
    application().SetSplashScreen(name);
    EXPECT_FALSE(splash());
}

TEST_F(Splash, ADamagedPictureShowsNothingAndEndsTheAttempts)
{
    installIcon("Damaged", "BM");
    // The damaged picture counts as the attempt, so even the good one is refused afterwards.
    for (VYRString name : {"Damaged", "Welcome"})
        application().SetSplashScreen(name);
    EXPECT_FALSE(splash());
}

TEST(SplashArguments, AreSearchedAsPlainText)
{
    // Options are found anywhere in the line, with no space needed before them, so even the
    // harmless path /home/me/solver matches one.
    for (VYRUnicodeString line : {"solver-BATCH", "solver/?", "/home/me/solver", "solverRegServer"})
        EXPECT_EQ(IsSplashScreenToBeLaunched(line), 0) << line;
    VYRUnicodeString plain = "/opt/solver-opengear.part";
    EXPECT_EQ(IsSplashScreenToBeLaunched(plain), 1);
}

} // namespace
