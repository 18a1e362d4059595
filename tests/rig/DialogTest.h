#pragma once

// Before the X headers, whose macros None and Bool it cannot live with.
#include <gtest/gtest.h>

#include "VYRDlgDialog.h"
#include "VYRInteractiveApplication.h"
#include "rig/Complaints.h"
#include "rig/Desktop.h"
#include "rig/User.h"

#include <memory>

namespace rig {

class LoopThread;

using Names = std::vector<std::string>;

/// The fixture for tests of the toolkit: a desktop, the application running in its own RunApplication, and a user.
///
///     TEST_F(Button, Fires)
///     {
///         auto& button = show<VYRDlgPushButton>();
///         user.click(button);
///         EXPECT_EQ(sentBy(button), Names{"PushBActivate"});
///     }
///
/// The body runs while the program waits for input. What it sets reaches the screen at the next settle(), with which
/// every action of the user ends. Everything starts on first use, so a test may set variables or write files before.
/// Make dialog objects with new and leave them: the end of the test destroys the application's windows.
class DialogTest : public testing::Test {
protected:
    DialogTest();
    ~DialogTest() override;
    void TearDown() override;

    VYRInteractiveApplication& application();
    Display* display();
    /// Destroys the windows and saves the settings, as the end of the test would.
    void quit();

    /// The test's own dialog box: no buttons, a grid, and shown from the next settle() on.
    VYRDlgDialog& dialog();

    /// A new object on the next row of dialog(), not yet built.
    template <class Object>
    Object& add(unsigned long style = 0, const VYRString& name = "")
    {
        auto& object = *new Object(&dialog(), name.IsNull() ? nextName() : name, style);
        object.SetGridConstraints(rows++, 0, 1, 1, VYRDlgGridConstraints().justification);
        return object;
    }

    /// The same, on the screen.
    template <class Object>
    Object& show(unsigned long style = 0, const VYRString& name = "")
    {
        auto& object = add<Object>(style, name);
        settle();
        return object;
    }

    /// Shows a window and settles.
    void show(VYRDialog& window);

    /// What the object has sent since the last call, without "VYRDlg" and "Notification": "PushBActivate". Create,
    /// visibility, resize and window-move notifications are left out unless `all` is set. Only notifications that climb
    /// as far as the application are seen.
    Names sentBy(VYRCommand& sender, bool all = false);

    /// Calls a function for a notification of a sender. sentBy still sees it.
    void on(VYRCommand& sender, VYRNotification* notification, std::function<void()> function);

    /// Has the program call a function that blocks, such as DisplayBlocked, and returns once that waits for input.
    void startBlocking(std::function<void()> function);

    /// Runs a function as a program of its own, on the same desktop and with the same settings folder, and quits it.
    /// The test itself must not have started the application yet.
    Outcome inNewProcess(const std::function<void()>& body, const Environment& environment = {});
    /// The same while capturing. Fails the test unless all goes well.
    void capture(const std::function<void()>& body, const Environment& environment = {});
    /// Replays the capture in a new process: `build` makes the windows, and `check` runs when the replay is over.
    Outcome replay(const std::function<void()>& build, const std::function<void()>& check,
                   const Environment& environment = {});
    static std::string recordFile();

    /// Starts the desktop alone, for tests that run programs on it.
    void startDesktop();

    // Read when the desktop and the application start.
    DesktopOptions desktopOptions;
    /// "-batch" keeps the splash screen away.
    std::vector<std::string> arguments{"test", "-batch"};
    std::function<VYRInteractiveApplication*()> makeApplication;

    User user;

private:
    struct Sent {
        VYRCommand* sender;
        std::string name;
    };

    void startApplication();
    VYRString nextName() const { return "object" + std::to_string(rows + 1); }

    std::optional<Desktop> desktop;
    std::unique_ptr<LoopThread> loop;
    std::vector<char*> argumentPointers;
    VYRDlgDialog* ownDialog = nullptr;
    short rows = 0;
    std::vector<Sent> sent;
};

} // namespace rig

// For a process that was run with inNewProcess or replay; shows what it printed.
#define EXPECT_SUCCEEDS(outcome)                                                                                       \
    do {                                                                                                               \
        const rig::Outcome& seen = (outcome);                                                                          \
        EXPECT_EQ(seen.status, 0) << seen.output;                                                                      \
    } while (false)
