/*
 * Gives dialog tests a desktop, one application per process and a record of what its commands
 * send. Both start on first use: application() calls startApplication(), which starts the desktop,
 * builds the program and runs its loop in a LoopThread. Tests then act, settle and ask sentBy().
 * Capture and replay need a fresh application, so they run in child processes and share the file
 * named by recordFile().
 */
#include "rig/DialogTest.h"

#include "VYRRecord.h"
#include "application/l_VYRInteractiveApplication.h"
#include "core/l_VYRDialog.h"
#include "rig/LoopThread.h"

#include <unistd.h>

namespace rig {
namespace {

// Never deleted, for that would end the process.
VYRInteractiveApplication* theProgram = nullptr;

// Cuts the first occurrence of each part, so "VYRDlgCloseNotification" becomes "Close".
std::string shortName(std::string name)
{
    for (const std::string_view noise : {"VYRDlg", "Notification"})
        if (const auto at = name.find(noise); at != std::string::npos)
            name.erase(at, noise.size());
    return name;
}

bool isRoutine(const std::string& name)
{
    return name == "Create" || name == "Visibility" || name == "Resize" || name == "WindMove" || name == "WindSize";
}

Environment with(Environment environment, const std::string& name, const std::string& value)
{
    environment[name] = value;
    return environment;
}

} // namespace

// An object without a letter object gives a null widget.
Thing::Thing(VYRDialog& object) : widget(object.GetLetterObject() ? object.GetLetterObject()->widget : nullptr) {}

DialogTest::DialogTest() : makeApplication([] { return new VYRInteractiveApplication(nullptr, ""); }) {}

DialogTest::~DialogTest() = default;

void DialogTest::TearDown()
{
    // The picture has to be taken before quit(), while the windows still exist. Without a loop
    // there is nothing to show.
    if (HasFailure() && loop)
        screenshot(std::string("failed-") + testing::UnitTest::GetInstance()->current_test_info()->name());
    quit();
    closeObserver();
}

void DialogTest::startDesktop()
{
    if (!desktop)
        desktop.emplace(desktopOptions);
}

VYRInteractiveApplication& DialogTest::application()
{
    if (!theProgram)
        startApplication();
    return *theProgram;
}

Display* DialogTest::display()
{
    return application().GetLetterObject()->GetDisplay();
}

void DialogTest::startApplication()
{
    startDesktop();
    // The pointers lead into the strings of `arguments`, which must stay unchanged while the
    // program uses them. The null ends the list, as in main().
    for (std::string& argument : arguments)
        argumentPointers.push_back(argument.data());
    argumentPointers.push_back(nullptr);

    theProgram = makeApplication();
    // Neither sender nor notification is named, so this records for all commands; sentBy() picks
    // out its own later. It is added before the build, so what is sent during the build is
    // recorded too.
    theProgram->AddAnalyseNotificationCB(nullptr, nullptr, [this](VYRCommand* sender, VYRNotification* notification) {
        sent.push_back({sender, shortName(notification->IsA())});
    });
    theProgram->BuildApplicationEnvironment(static_cast<int>(arguments.size()), argumentPointers.data(), environ);
    // Without a display no loop starts, and quit() then has nothing to end.
    if (!display())
        return;
    // Called after the build, so these handlers replace any that the build installed.
    failOnComplaints();
    loop = std::make_unique<LoopThread>(display(), [] { theProgram->RunApplication(); });
}

void DialogTest::quit()
{
    if (!loop)
        return;
    // The program may have ended by itself, and then it must not be destroyed again.
    if (!loop->hasEnded())
        theProgram->Destroy();
    settle();
    loop.reset();
}

VYRDlgDialog& DialogTest::dialog()
{
    if (!ownDialog) {
        ownDialog = new VYRDlgDialog(&application(), "dialog", VYRDlgGridLayout | VYRDlgNoButtons | VYRDlgAutoResize);
        ownDialog->SetVisibility(VYRDlgShow);
    }
    return *ownDialog;
}

void DialogTest::show(VYRDialog& window)
{
    window.SetVisibility(VYRDlgShow);
    settle();
}

Names DialogTest::sentBy(VYRCommand& sender, bool all)
{
    Names names;
    // Removes all entries of this sender, also the routine ones it leaves out of the result. A
    // second call therefore gives only what was sent since, and a later call with `all` cannot
    // bring the skipped ones back.
    std::erase_if(sent, [&](const Sent& entry) {
        if (entry.sender == &sender && (all || !isRoutine(entry.name)))
            names.push_back(entry.name);
        return entry.sender == &sender;
    });
    return names;
}

void DialogTest::on(VYRCommand& sender, VYRNotification* notification, std::function<void()> function)
{
    application().AddAnalyseNotificationCB(&sender, notification,
                                           [function](VYRCommand*, VYRNotification*) { function(); });
}

void DialogTest::startBlocking(std::function<void()> function)
{
    application();
    settle();
    // Only posts the function and does not wait for its return, so the test can go on while a
    // modal call, say, still blocks inside it.
    loop->post(std::move(function));
    settle();
}

Outcome DialogTest::inNewProcess(const std::function<void()>& body, const Environment& environment)
{
    // The child has to build its own application, with its own environment, so none may exist here
    // yet.
    if (theProgram)
        throw std::logic_error("the test has started its own application already");
    startDesktop();
    closeObserver();
    return Process(
               [&] {
                   body();
                   // TearDown() belongs to the parent, so the child ends its own application.
                   quit();
               },
               environment)
        .wait();
}

std::string DialogTest::recordFile()
{
    return scratchFolder() + "/record";
}

void DialogTest::capture(const std::function<void()>& body, const Environment& environment)
{
    EXPECT_SUCCEEDS(inNewProcess(body, with(environment, "VYR_CAPTURE", recordFile())));
}

Outcome DialogTest::replay(const std::function<void()>& build, const std::function<void()>& check,
                           const Environment& environment)
{
    const auto body = [&] {
        // The steps wait until the windows are there, even if making them settles.
        application();
        // The order matters: replay stops before the windows are built and goes on only once they
        // have settled. Otherwise a step could look for a window that does not exist yet.
        ReplaySuspend();
        build();
        settle();
        ReplayRestart();
        // Waits for the last step, so that check() sees the final state.
        EXPECT_TRUE(eventually([] { return !VYRRecord::GetMain()->IsReplay(); })) << "the replay never ends";
        settle();
        check();
    };
    return inNewProcess(body, with(environment, "VYR_REPLAY", recordFile()));
}

} // namespace rig
