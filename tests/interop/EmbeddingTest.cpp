/*
 * Puts a document into a window that another program lends, and checks its place, input, menus and
 * owned dialogs while that host moves, changes or dies. The fixture starts the host as a process,
 * reads its window numbers from its output, attaches and only then creates the document. Geometry
 * is checked over a separate X connection, so the answers come from the server and not from the
 * toolkit's own records. The last test turns to Xt itself, whose coordinate translation and pop-up
 * behaviour must hold for plain widgets too.
 */
#include "rig/DialogTest.h"

#include "VYRDlgDocument.h"
#include "VYRDlgEditor.h"
#include "VYRDlgExternalShell.h"
#include "VYRDlgPushButton.h"
#include "core/l_VYRDialog.h"
#include "document/MenuTest.h"
#include "rig/Process.h"
#include "x11/Memory.h"

#include <X11/Shell.h>
#include <Xm/DrawingA.h>

#include <csignal>
#include <filesystem>

using namespace rig;

namespace {

/// The host is a program of its own, which listens for presses and keeps a hidden window in the one that it lends.
struct Embedded : DialogTest {
    struct Host {
        Window top, lent, hidden;
        // Owned by the hosts vector. It holds unique pointers, so this address stays valid when
        // further hosts are added.
        Process* process;
    };

    Host openHost(int x, int width, int height)
    {
        const std::string program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "stand_in_host";
        Process& process = *hosts.emplace_back(std::make_unique<Process>(
            std::vector<std::string>{program, std::to_string(x), std::to_string(width), std::to_string(height)}));
        Host opened{None, None, None, &process};
        // The stream converts to true only when all three window numbers could be read; until then
        // the output is parsed afresh.
        EXPECT_TRUE(eventually([&] {
            return !!(std::istringstream(process.output()) >> opened.top >> opened.lent >> opened.hidden);
        })) << process.output();
        sync();
        return opened;
    }

    void sync()
    {
        // The order matters: first the server carries out the changes made on this connection,
        // then the toolkit handles the events that they cause.
        XSync(connection, False);
        settle();
    }

    void SetUp() override
    {
        application();
        connection = XOpenDisplay(nullptr);
        host = openHost(50, 300, 200);
        AttachToExternalWindow(host.lent);
        document = new VYRDlgDocument(&application(), "document");
        first = new VYRDlgPushButton(document, "first");
        second = new VYRDlgPushButton(document, "second");
        // A position of its own, which must have no effect while the document is embedded.
        document->SetRectPosition(400, 400);
        show(*document);
    }

    void TearDown() override
    {
        // The dialogs go while the host's window still exists; clearing the hosts first would take
        // it from under them.
        quit();
        hosts.clear();
        XCloseDisplay(connection);
        DialogTest::TearDown();
    }

    Area contents() { return areaOf(document->GetLetterObject()->GetBaseWidget(1)); }

    std::vector<Window> childrenOf(Window window)
    {
        Window root = None, parent = None, *children = nullptr;
        unsigned count = 0;
        XQueryTree(connection, window, &root, &parent, &children, &count);
        // Frees the server's list on return, after the result has copied it.
        const x11::XlibMemory<Window> owner(children);
        return {children, children + count};
    }

    // Reads the window that the dialog's shell names as its owner for the window manager; None if
    // it names none.
    Window ownerOf(VYRDialog& dialog)
    {
        Window owner = None;
        XGetTransientForHint(connection, XtWindow(shellOf(dialog)), &owner);
        return owner;
    }

    Display* connection = nullptr;
    std::vector<std::unique_ptr<Process>> hosts;
    Host host{};
    VYRDlgDocument* document = nullptr;
    VYRDlgPushButton *first = nullptr, *second = nullptr;
};

} // namespace

TEST_F(Embedded, FillsTheLentWindowAndTakesClicksAndKeys)
{
    screenshot("embedded");
    const Area top = areaOf(connection, host.top);
    EXPECT_EQ(contents(), (Area{top.x + 20, top.y + 30, 300, 200}));
    XWindowAttributes hidden{};
    XGetWindowAttributes(connection, host.hidden, &hidden);
    EXPECT_EQ(hidden.map_state, IsUnmapped);

    XResizeWindow(connection, host.lent, 400, 250);
    // The lent window keeps its place within its parent, so its own position does not tell of this
    // move. The toolkit must still find the right place on the screen, which the translation below
    // compares with the server's answer.
    XMoveWindow(connection, host.top, 300, 300);
    sync();
    EXPECT_EQ(contents(), areaOf(connection, host.lent));
    Position x = 0, y = 0;
    XtTranslateCoords(Thing(second).widget, 0, 0, &x, &y);
    EXPECT_EQ((Point{x, y}), areaOf(second).at(0, 0));

    user.click(first);
    // Still inside the lent window, now 400 by 250, but away from the button: the key must go to
    // the focus, not to what lies under the pointer.
    user.moveTo(areaOf(connection, host.lent).at(300, 200));
    user.key("space");
    EXPECT_EQ(sentBy(*first), (Names{"PushBActivate", "PushBActivate"}));

    // The buttons form one stop for the Tab key.
    auto& editor = *new VYRDlgEditor(document, "editor");
    settle();
    // A tab followed by "ab". From the first button it must lead past the second one into the
    // editor.
    user.type("\tab");
    EXPECT_EQ(textOf(editor), "ab");
}

TEST_F(Embedded, DropsItsMenusUnderTheirButtonsAfterTheHostHasMoved)
{
    auto& menu = entry<VYRDlgSubMenu>(*new VYRDlgBarMenu(document, "bar"), "File");
    auto& save = entry(menu, "Save");
    // The second round shows that the menu follows a further move and does not open at a
    // remembered place.
    for (const int offset : {300, 500}) {
        XMoveWindow(connection, host.top, offset, offset);
        sync();
        user.click(cascadeOf(menu));
        const Area button = areaOf(cascadeOf(menu));
        EXPECT_EQ(areaOf(paneOf(menu)).at(0, 0), button.at(0, button.height));
        user.click(save);
        EXPECT_EQ(sentBy(save), Names{"MenuIActivate"});
    }
}

TEST_F(Embedded, MovesToAnotherHostWithTheDialogsThatWereShown)
{
    auto& shown = *new VYRDlgDialog(document, "shown");
    auto& hidden = *new VYRDlgDialog(document, "hidden");
    shown.SetRectPosition(100, 700);
    show(shown);
    show(hidden);
    // Shown once and then hidden by the program, so attaching to another host must not bring it
    // back.
    hidden.SetVisibility(VYRDlgHide);
    settle();
    EXPECT_EQ(ownerOf(shown), host.top);

    DetachFromExternalWindow();
    // A second detach in a row must change nothing.
    DetachFromExternalWindow();
    // Without a host the request to show the document puts nothing on the screen, but attaching
    // later does.
    show(*document);
    EXPECT_FALSE(isShown(first) || isShown(shown));
    EXPECT_EQ(childrenOf(host.lent), std::vector{host.hidden});

    const Host other = openHost(700, 350, 220);
    AttachToExternalWindow(other.lent);
    settle();
    EXPECT_EQ(contents(), areaOf(connection, other.lent));
    EXPECT_TRUE(isShown(shown));
    EXPECT_FALSE(isShown(hidden));
    EXPECT_EQ(ownerOf(shown), other.top);

    // Attaches without detaching first: the old host must be left with nothing but its own hidden
    // window.
    AttachToExternalWindow(host.lent);
    XResizeWindow(connection, host.lent, 250, 250);
    sync();
    EXPECT_EQ(contents(), areaOf(connection, host.lent));
    EXPECT_EQ(childrenOf(other.lent), std::vector{other.hidden});
    user.click(second);
    EXPECT_EQ(sentBy(*second), Names{"PushBActivate"});
}

TEST_F(Embedded, LeavesTheHostsWindowEmpty)
{
    delete document;
    settle();
    EXPECT_EQ(childrenOf(host.lent), std::vector{host.hidden});
    // Detaching must also work when the document that filled the window has already been deleted.
    DetachFromExternalWindow();
}

// The server destroys the contents with the host's window: what is left is a program that goes on.
TEST_F(Embedded, OutlivesItsHost)
{
    auto& dialog = *new VYRDlgDialog(document, "other");
    auto& button = *new VYRDlgPushButton(&dialog, "button");
    tolerate("BadWindow");
    // The host gets no chance to give notice, so requests may still go to windows that no longer
    // exist, hence the tolerated error.
    host.process->kill(SIGKILL);
    ASSERT_TRUE(eventually([&] { return host.process->hasEnded(); }));
    settle();
    show(dialog);
    user.click(button);
    EXPECT_EQ(sentBy(button), Names{"PushBActivate"});

    const Host next = openHost(700, 350, 220);
    AttachToExternalWindow(next.lent);
    settle();
    // The dialog was opened without a host and must still get the new host's top window as its
    // owner.
    EXPECT_EQ(ownerOf(dialog), next.top);
    delete document;
    settle();
    EXPECT_EQ(childrenOf(next.lent), std::vector{next.hidden});
}

namespace {

/// A geometry string from the resources that cannot be read.
struct EmbeddedWithBadGeometry : Embedded {
    void SetUp() override
    {
        application();
        XrmDatabase resources = XtDatabase(l_VYRDialog::GetApplicationDisplay());
        // Must be in the database before the base class creates the document, for a widget reads
        // its resources at creation.
        XrmPutStringResource(&resources, "*document.geometry", "wide");
        tolerate("has an invalid geometry");
        // Run by root, Xt puts this in front of the text, which it then leaves unformatted.
        tolerate("run by the root user");
        Embedded::SetUp();
    }
};

} // namespace

TEST_F(EmbeddedWithBadGeometry, OnlyWarnsAndFillsTheLentWindow)
{
    EXPECT_EQ(contents(), areaOf(connection, host.lent));
    user.click(first);
    EXPECT_EQ(sentBy(*first), Names{"PushBActivate"});
}

namespace {

using ProcessWideXt = DialogTest;

/// A shell that no window manager moves, with a drawing area that keeps its child where it is put.
Widget plainShell(const char* name, Widget& inner)
{
    const Widget shell = XtVaCreatePopupShell(name, overrideShellWidgetClass, l_VYRDialog::GetApplicationWidget(), XtNx,
                                              100, XtNy, 200, XtNborderWidth, 2, XtNwidth, 60, XtNheight, 60, nullptr);
    const Widget area = XtVaCreateManagedWidget("area", xmDrawingAreaWidgetClass, shell, XmNresizePolicy, XmRESIZE_NONE,
                                                XmNmarginWidth, 0, XmNmarginHeight, 0, nullptr);
    inner = XtVaCreateManagedWidget("inner", xmDrawingAreaWidgetClass, area, XtNx, 10, XtNy, 20, XtNborderWidth, 1,
                                    XtNwidth, 20, XtNheight, 20, nullptr);
    // The shell is not on the screen yet: the caller pops it up and destroys it, which takes both
    // inner widgets along.
    return shell;
}

} // namespace

TEST_F(ProcessWideXt, TranslateThroughEveryBorderAndPopUpWithoutAnUnknownGrab)
{
    auto& button = show<VYRDlgPushButton>();
    Widget inner = nullptr;
    const Widget shell = plainShell("plain", inner);
    // Static, because the handler is a plain function pointer and its lambda can therefore capture
    // nothing.
    static std::string warned;
    const XtAppContext context = XtWidgetToApplicationContext(shell);
    const XtErrorHandler before = XtAppSetWarningHandler(context, [](String message) { warned += message; });
    // Xt knows the kinds 0 to 2, so 3 must bring the warning and count as no grab.
    XtPopup(shell, static_cast<XtGrabKind>(3));
    XtAppSetWarningHandler(context, before);
    EXPECT_EQ(warned, "grab kind argument has invalid value; XtGrabNone assumed");
    ASSERT_TRUE(eventually([&] { return isShown(inner); }));

    Position x = 0, y = 0;
    XtTranslateCoords(inner, 0, 0, &x, &y);
    // Across it is 100 for the shell, 2 for its border, 10 for the inner widget and 1 for its
    // border, so 113; down it is 200 + 2 + 20 + 1 = 223.
    EXPECT_EQ((Point{x, y}), (Point{113, 223}));
    EXPECT_EQ((Point{x, y}), areaOf(inner).at(0, 0));
    // An exclusive grab would keep the click from the dialog.
    user.click(button);
    EXPECT_EQ(sentBy(button), Names{"PushBActivate"});
    XtDestroyWidget(shell);
}
