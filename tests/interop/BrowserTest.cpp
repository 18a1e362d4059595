#include "rig/DialogTest.h"

#include "VYRDlgPushButton.h"
#include "VYRDlgSmart.h"

#include <csignal>
#include <filesystem>
#include <netinet/in.h>
#include <unistd.h>

using namespace rig;

namespace {

struct Browser : DialogTest {
    struct Start {
        int process = 0;
        Window window = None;
        std::string arguments;
    };

    void SetUp() override
    {
        setenv("VYR_BROWSER",
               (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "stand_in_browser").c_str(), 1);
        setenv("STAND_IN_LOG", (scratchFolder() + "/browser.log").c_str(), 1);
        setenv("STAND_IN_ANSWERS", (scratchFolder() + "/answers.log").c_str(), 1);
        tolerate("BadWindow"); // That is how the control learns that a window has gone.
    }

    void build()
    {
        button = &add<VYRDlgPushButton>();
        browser = &add<VYRDlgSmart>();
        settle();
    }

    static std::vector<Start> starts()
    {
        std::vector<Start> all;
        std::istringstream log(readFile(scratchFolder() + "/browser.log"));
        // A line "123 456 [about:second]" gives process 123, window 456 and the arguments "
        // [about:second]", for getline keeps the space before them. The loop ends at the first
        // line that does not begin with two numbers.
        for (Start start; log >> start.process >> start.window && std::getline(log, start.arguments);)
            all.push_back(start);
        return all;
    }

    static void close(Window window)
    {
        XEvent event{};
        event.xclient = {
            ClientMessage, 0, True, observer(), window, XInternAtom(observer(), "WM_PROTOCOLS", False), 32, {}};
        XSendEvent(observer(), window, False, NoEventMask, &event);
        XSync(observer(), False);
    }

    // Takes the address in host byte order. The caller must close the descriptor it gets; -1 means
    // that the connection was refused.
    int connectTo(in_addr_t host)
    {
        const int client = socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address{AF_INET, htons(static_cast<uint16_t>(browser->GetPort())), {htonl(host)}, {}};
        if (connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            return client;
        ::close(client);
        return -1;
    }

    std::string request(const std::string& text)
    {
        const int client = connectTo(INADDR_LOOPBACK);
        send(client, text.data(), text.size(), MSG_NOSIGNAL);
        char answer[200] = "";
        // The control that has to answer lives in this same process, so a blocking recv would hold
        // it up. A result of 0, a connection closed without an answer, ends the wait too. One byte
        // of the buffer stays free, which keeps the text terminated.
        EXPECT_TRUE(eventually([&] { return recv(client, answer, sizeof answer - 1, MSG_DONTWAIT) >= 0; }));
        ::close(client);
        return answer;
    }

    VYRDlgPushButton* button = nullptr;
    VYRDlgSmart* browser = nullptr;
};

} // namespace

TEST_F(Browser, PassesUrlsAsTheyAreAndRefusesOptions)
{
    build();
    // A browser would take a leading dash for an option of its own.
    EXPECT_LT(browser->Run("--remote-debugging-port=1"), 0);
    // The space and the semicolon show that no shell splits or runs the text: it must arrive as
    // one argument.
    ASSERT_EQ(browser->Run("file:///a b; touch x"), 0);
    EXPECT_EQ(Window(browser->GetWindowId()), starts().at(0).window);

    EXPECT_LT(browser->SetUrl(""), 0);
    browser->SetUrl("about:second");
    EXPECT_EQ(browser->Show(0), 0);
    ASSERT_TRUE(eventually([] { return starts().size() == 2; }));
    EXPECT_EQ(browser->Show(1, 300, 200), 0);
    settle();

    const auto all = starts();
    ASSERT_EQ(all.size(), 3u);
    // Each start contributes a leading space and a pair of brackets for each argument. The third
    // start has two arguments, since showing in a window of its own adds --new-window.
    EXPECT_EQ(all[0].arguments + all[1].arguments + all[2].arguments,
              " [file:///a b; touch x] [about:second] [--new-window] [about:second]");
    Window owner = None;
    XGetTransientForHint(display(), all[2].window, &owner);
    EXPECT_EQ(owner, XtWindow(shellOf(dialog())));

    delete browser;
    settle();
    // Signal 0 only asks whether the process exists, and a zombie still counts as existing, so the
    // control must have reaped its children as well.
    EXPECT_NE(kill(all[0].process, 0), 0);
    EXPECT_NE(kill(all[2].process, 0), 0);
}

TEST_F(Browser, FailsAtOnceWithoutAProgramThatShowsAWindow)
{
    build();
    // The first program cannot be started at all; the second starts but ends at once without a
    // window.
    for (const char* program : {"/no/such/browser", "false"}) {
        setenv("VYR_BROWSER", program, 1);
        EXPECT_LT(browser->Run("about:blank"), 0) << program;
        EXPECT_LT(browser->ShowModal("", ""), 0) << program;
    }
}

TEST_F(Browser, AModalDisplayLastsUntilItsWindowIsClosedWhateverOtherControlsDo)
{
    auto* other = &add<VYRDlgSmart>();
    build();
    ASSERT_EQ(browser->Run("about:blank"), 0);
    bool returned = false;
    startBlocking([&] { returned = browser->ShowModal("message", "title", "Stop", 1) == 0; });
    // Deleting another control of the same class must not end this one's modal display, and the
    // click that follows must still be kept from the button.
    delete other;
    user.click(button);
    EXPECT_EQ(sentBy(*button), Names{});
    EXPECT_FALSE(returned);

    close(starts().back().window);
    ASSERT_TRUE(eventually([&] { return returned; }));
    EXPECT_EQ(sentBy(*browser), Names{"WindClose"});
    user.click(button);
    EXPECT_EQ(sentBy(*button), Names{"PushBActivate"});
}

TEST_F(Browser, TheDebugVariantBlocksInAMessageBox)
{
    // Set before build, so that the controls are created with the variable in place.
    setenv("RI449101", "1", 1);
    build();
    ASSERT_EQ(browser->Run("about:blank"), 0);
    bool returned = false;
    startBlocking([&] { returned = browser->ShowModal("message", "title") == 0; });
    EXPECT_TRUE(isShown(findLabelled(dialog(), "Interrupt")));
    EXPECT_EQ(browser->StopModal(), 0);
    EXPECT_TRUE(eventually([&] { return returned; }));
}

TEST_F(Browser, ReportsItsDeathAndRunsAgainAlsoFromTheCallback)
{
    build();
    ASSERT_EQ(browser->Run("about:blank"), 0);
    kill(starts().back().process, SIGKILL);
    ASSERT_TRUE(eventually([&] { return !sentBy(*browser).empty(); }));
    EXPECT_LT(browser->Show(0), 0);

    ASSERT_EQ(browser->Run("about:blank"), 0);
    // Added only after the first death, so just the second one starts a browser from inside the
    // callback. That makes three starts in all.
    on(*browser, browser->GetSmartBrowserIsDeadNotification(), [&] { browser->Run("about:again"); });
    kill(starts().back().process, SIGKILL);
    ASSERT_TRUE(eventually([] { return starts().size() == 3; }));
    EXPECT_TRUE(browser->IsRunning());
}

TEST_F(Browser, TakesWellFormedRequestsFromItsOwnBrowserAlone)
{
    build();
    const VYRSysRequestCallback echo = [](VYRSockets* socket, VYRSysSHRequest* request, void* data) {
        return socket->Respond(200, static_cast<const char*>(data) + request->target + request->body) ? 0 : 1;
    };
    browser->SetCallback(echo, const_cast<char*>("got "));
    EXPECT_TRUE(request("GET / HTTP/1.1\r\n\r\n").starts_with("HTTP/1.0 403")) << "no browser runs yet";
    ASSERT_EQ(browser->Run("about:blank"), 0);
    // A connection that sends nothing stays open to the end: the control must go on serving the
    // others meanwhile.
    const int silent = connectTo(INADDR_LOOPBACK);

    // Each answer ends with a zero byte.
    const auto fromBrowser = [&](const std::string& text) {
        const std::string log = scratchFolder() + "/answers.log";
        // The log already ends with a zero byte after an earlier answer, so only growth beyond
        // this size shows a new one. If it grows from 30 to 51 bytes, the answer is the 20 bytes
        // from 30 on, without the closing zero.
        const std::size_t before = readFile(log).size();
        browser->SetUrl(("request:" + text).c_str());
        browser->Show(0);
        EXPECT_TRUE(eventually([&] { return readFile(log).ends_with('\0') && readFile(log).size() > before; }));
        const std::string all = readFile(log);
        return all.size() > before ? all.substr(before, all.size() - before - 1) : std::string();
    };
    EXPECT_TRUE(fromBrowser("POST /apply?x=1 HTTP/1.1\r\nContent-Length: 2\r\n\r\nab").ends_with("got /apply?x=1ab"));
    for (const char* bad : {"nonsense\r\n\r\n", "GET / HTTP/1.1\r\nContent-Length: -1\r\n\r\n"})
        EXPECT_TRUE(fromBrowser(bad).starts_with("HTTP/1.0 400")) << bad;
    // The same request that the browser may make is refused here because the test process sends
    // it.
    EXPECT_TRUE(request("GET / HTTP/1.1\r\n\r\n").starts_with("HTTP/1.0 403")) << "another program is not heard";
    EXPECT_EQ(connectTo(INADDR_LOOPBACK + 1), -1) << "it listens on one address alone";

    browser->ResetCallback(echo);
    EXPECT_TRUE(fromBrowser("GET / HTTP/1.1\r\n\r\n").starts_with("HTTP/1.0 404"));
    ::close(silent);
}
