#include "application/Program.h"

#include "VYRDlgServices.h"
#include "application/Actions.h"
#include "core/l_VYRDlgStatic.h"
#include "rig/LoopThread.h"
#include "x11/Bindings.h"
#include "x11/Loop.h"

#include <X11/extensions/XTest.h>
#include <Xm/TextF.h>
#include <sys/socket.h>
#include <sys/utsname.h>

using testing::HasSubstr;

namespace {

using StartUp = Program;

std::string decimal(Widget widget)
{
    return std::to_string(reinterpret_cast<std::uintptr_t>(widget));
}

CountingApplication* startWithoutLoop()
{
    static const char* arguments[] = {"test", nullptr};
    auto* program = new CountingApplication;
    program->BuildApplicationEnvironment(1, const_cast<char**>(arguments), environ);
    return program;
}

TEST_F(StartUp, TakesTheCommandLineAndPublishesAnInvisibleShell)
{
    startDesktop();
    const std::string displayName = getenv("DISPLAY");
    arguments = {"/usr/bin/app", "-display", displayName, "model.cad"};
    start();

    EXPECT_EQ(program->beginnings, 1);
    String name = nullptr, className = nullptr;
    XtGetApplicationNameAndClass(letter->GetDisplay(), &name, &className);
    EXPECT_STREQ(className, "app");
    program->GetArgs();
    EXPECT_THAT(program->GetArgs(), testing::ElementsAre("/usr/bin/app", "-display", displayName, "model.cad"));
    EXPECT_EQ(getenv("MOLVEN4ODOTOP"), decimal(letter->GetWidget()));
    EXPECT_FALSE(rig::isShown(letter->GetWidget()));
    EXPECT_EQ(letter->GetVisualInfo(0)->depth, 24);
    EXPECT_EQ(letter->GetVisual(1), letter->GetVisual(0));
}

TEST_F(StartUp, StubModeBuildsDialogsWithoutAServer)
{
    for (const rig::Environment& environment :
         {rig::Environment{{"VYRDLGBOUCHON", "Oui"}}, {{"VYRDLGBOUCHON", "YES"}}, {{"VYR_BATCH_MODE", "2"}}}) {
        const auto body = [] {
            CountingApplication* stub = startWithoutLoop();
            {
                VYRDlgDialog dialog(stub, "Panel");
                dialog.SetVisibility(VYRDlgShow);
                EXPECT_EQ(dialog.GetDiaOKNotification(), nullptr);
            }
            stub->RunApplication();
            int count = -1;
            stub->GetArgs(&count, nullptr);
            EXPECT_EQ(count, 0);
            EXPECT_EQ(stub->GetUIClass(), 0);
            EXPECT_EQ(VYRDlgBeep(), VYRDlgFailure);
            EXPECT_STREQ(getenv("DISPLAY"), ":0.0");
            if (!HasFailure())
                rig::allowExit();
            delete stub;
            ADD_FAILURE() << "deleting the application ends the process";
        };
        const rig::Outcome outcome = rig::Process(body, environment).wait();
        EXPECT_EQ(outcome.status, 0) << outcome.output;
    }
}

TEST_F(StartUp, AnAddressInheritedFromAnotherProgramIsIgnored)
{
    if (const auto outcome = rig::rerunWith({{"MOLVEN4ODOTOP", "4096"}})) {
        EXPECT_EQ(outcome->status, 0) << outcome->output;
        return;
    }
    start();
    EXPECT_TRUE(rig::isShown(showDialog("Own")));
}

TEST_F(StartUp, AnAddressThatIsNoNumberIsIgnored)
{
    setenv("MOLVEN4ODOTOP", "4096 or so", 1);
    start();
    EXPECT_EQ(program->beginnings, 1);
}

TEST_F(StartUp, ADeletedApplicationLeavesNoAddressBehind)
{
    startDesktop();
    const auto body = [] {
        CountingApplication* first = startWithoutLoop();
        Letter::sReturnCode = 3;
        delete first;
        EXPECT_EQ(getenv("MOLVEN4ODOTOP"), nullptr);
        EXPECT_EQ(theApplication(), nullptr);
        EXPECT_EQ(Static, nullptr);
    };
    const rig::Outcome outcome = rig::Process(body).wait();
    EXPECT_EQ(outcome.status, 0) << outcome.output;
}

TEST_F(StartUp, DeletingTheApplicationEndsTheProcessCleanlyWithOrWithoutDestroy)
{
    startDesktop();
    for (const bool destroy : {true, false}) {
        const auto body = [destroy] {
            CountingApplication* whole = startWithoutLoop();
            (new VYRDlgDialog(whole, "Panel"))->SetVisibility(VYRDlgShow);
            whole->UpdateDisplay();
            if (destroy) {
                whole->Destroy();
                whole->RunApplication();
            }
            rig::allowExit();
            delete whole;
            ADD_FAILURE() << "the process goes on";
        };
        EXPECT_SUCCEEDS(rig::Process(body).wait());
    }
}

TEST_F(StartUp, EmbeddedItRunsInItsHostsLoopAndLeavesTheHostAlive)
{
    startDesktop();
    int count = 0;
    XtAppContext context = nullptr;
    const Widget host = XtAppInitialize(&context, "Host", nullptr, 0, &count, nullptr, nullptr, nullptr, 0);
    x11::set(host, XmNx, 700, XmNy, 100);
    const Widget field = XtCreateManagedWidget("field", xmTextFieldWidgetClass, host, nullptr, 0);
    XtRealizeWidget(host);
    rig::failOnComplaints();
    setenv("MOLVEN4ODOTOP", decimal(host).c_str(), 1);
    program = startWithoutLoop();
    bool hostDone = false;
    const rig::LoopThread hostLoop(XtDisplay(host), [&] { x11::runUntil([&] { return hostDone; }); });

    VYRDlgDialog& dialog = showDialog("Guest");
    EXPECT_EQ(program->beginnings, 1);
    EXPECT_EQ(XtDisplay(rig::shellOf(dialog)), XtDisplay(host));
    const x11::WidgetRef shell = rig::shellOf(dialog);
    onOK(dialog, [&] { program->Destroy(); });
    clickOK(dialog);
    program->Destroy();
    rig::settle();

    EXPECT_EQ(program->ends, 1);
    EXPECT_EQ(shell.get(), nullptr);
    EXPECT_TRUE(XTestCompareCursorWithWindow(rig::observer(), XtWindow(host), None)) << "the watch has stayed";
    user.click(field);
    user.type("alive");
    EXPECT_EQ(rig::textOf(field), "alive");
    hostDone = true;
    rig::settle();
}

TEST_F(StartUp, ALostConnectionAndAnXtErrorEndTheProcess)
{
    startDesktop();
    const auto loseConnection = [] {
        startWithoutLoop();
        shutdown(ConnectionNumber(VYRDialogDisplay), SHUT_RD);
        XSync(VYRDialogDisplay, False);
    };
    const rig::Outcome lost = rig::Process(loseConnection).wait();
    EXPECT_EQ(lost.status, 1);
    EXPECT_THAT(lost.output, HasSubstr("Unexpected XIO Error from X11 Server"));

    const auto complain = [] {
        const XtAppContext context = startWithoutLoop()->GetLetterObject()->GetContext();
        XMapWindow(VYRDialogDisplay, 1);
        XSync(VYRDialogDisplay, False);
        XtAppWarning(context, "ignored");
        XtAppError(context, "fatal");
    };
    const rig::Outcome failed = rig::Process(complain).wait();
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.output, "Xt Error: fatal\n");
}

TEST_F(StartUp, TellsRemoteDisplaysFromLocalOnes)
{
    utsname machine{};
    uname(&machine);
    const std::pair<std::string, int> cases[] = {
        {":0", 0},           {"unix:0", 0},      {"localhost:0.0", 0}, {machine.nodename + std::string(":0"), 0},
        {"localhost::0", 0}, {"tcp/unix:0", 0},  {"nonsense", 0},      {"otherhost:0.0", 1},
        {"tcp/other:0", 1},  {"otherhost::0", 1}};
    for (const auto& [name, remote] : cases) {
        setenv("DISPLAY", name.c_str(), 1);
        EXPECT_EQ(Letter::IsARemoteConnexion(), remote) << name;
    }
}

TEST_F(StartUp, TextBeyondAsciiIsEditedByCharacterInTheCLocale)
{
    setenv("LC_ALL", "C", 1);
    start();
    const Widget field = showPlain(xmTextFieldWidgetClass);
    XmTextFieldSetString(field, const_cast<char*>("Größe Ж€"));
    user.click(field);
    user.key("End");
    user.type("\bé");
    EXPECT_EQ(rig::textOf(field), "Größe Жé");
    EXPECT_EQ(XmTextFieldGetLastPosition(field), 8);
    rig::screenshot("non-ascii");
}

TEST_F(StartUp, KeypadEnterActivatesAndActionsReachTheClassThatSuppliesThem)
{
    start();
    const Widget field = showPlain(xmTextFieldWidgetClass);
    int activations = 0;
    x11::Bindings bindings;
    bindings.onCallback(field, XmNactivateCallback, [&] { ++activations; });
    static Widget reached = nullptr;
    const ActionBinding binding{Action::SpinnerDown,
                                [](Widget widget, XEvent*, String*, Cardinal*) { reached = widget; }};
    XtOverrideTranslations(field, XtParseTranslationTable("<Key>F5: VYRDlgSpinnerDown()"));

    user.click(field);
    user.key("KP_Enter");
    user.key("F5");
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(reached, field);
}

} // namespace
