/*
 * Checks keyboard shortcuts: how their texts are parsed, which control a key reaches, and when a
 * key is ignored. A test gives controls an accelerator, activates their window, sends keys through
 * the X server and reads the notifications that arrived. Reading empties the list, so every
 * expectation covers the time since the one before it. A key that comes too soon after the same
 * key counts as its repetition, which is why some tests pause before they press it again.
 */
#include "help/HelpTest.h"

#include "VYRDlgContextualMenu.h"
#include "VYRDlgPushItem.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <thread>

namespace {

using Accelerators = HelpTest;

TEST_F(Accelerators, TextsAreParsedAndDisplayed)
{
    auto& button = add<VYRDlgPushButton>();
    // The top three bits are the modifiers, 0x80000000 for Alt or Meta, 0x40000000 for Ctrl and
    // 0x20000000 for Shift; the rest is the keysym. Ctrl+Shift+F5 is thus 0x60000000 + 0xFFC2. A
    // letter is stored in lower case, and a keysym with several names is displayed by one of them.
    // The cases share one button, so the refused ones depend on zcaron coming just before them.
    const std::tuple<const char*, unsigned long, const char*> cases[] = {
        {"Ctrl+S", 0x40000073, "Ctrl+S"},
        {"Shift + ctrl + f5", 0x6000FFC2, "Ctrl+Shift+F5"},
        {"CTRL+SHIFT+ALT+META+F5", 0xE000FFC2, "Alt+Ctrl+Shift+F5"},
        {"META+X", 0x80000078, "Alt+X"},
        {"ctrl+enter", 0x4000FF0D, "Ctrl+Enter"},
        {"Del", 0xFFFF, "Del"},
        {"F33", 0xFFDE, "R13"},
        {"Hebrew_switch", 0xFF7E, "Mode_switch"},
        {"0", 0x30, "0"},
        {"zcaron", 0x1BE, "zcaron"},
        // These are refused, and leave the last one.
        {"CTRL+RETURN", 0x1BE, "zcaron"},
        {"Page_Up", 0x1BE, "zcaron"},
        {"Ctrl+", 0x1BE, "zcaron"},
        {"", 0x1BE, "zcaron"},
    };
    for (const auto& [text, value, displayed] : cases) {
        button.SetAcceleratorString(text);
        EXPECT_EQ(button.GetAccelerator(), value) << text;
        EXPECT_EQ(button.GetAcceleratorString(), displayed) << text;
    }
    // A keysym without a name is kept but has no text.
    button.SetAccelerator(0x40000001);
    EXPECT_EQ(button.GetAcceleratorString(), "");
    button.RemoveAccelerator();
    EXPECT_EQ(button.GetAccelerator(), 0u);
}

TEST_F(Accelerators, OnlyTheFirstLivingRegistrationOfAKeyRuns)
{
    auto &first = add<VYRDlgPushButton>(), &second = add<VYRDlgPushButton>(), &shifted = add<VYRDlgPushButton>();
    auto& absent = show<VYRDlgPushButton>();
    first.SetAcceleratorString("Ctrl+S");
    // The capital letter means the same key as the lower-case one that parsing "Ctrl+S" gives, so
    // this is a second registration of it.
    second.SetAccelerator(0x40000000 | XK_S);
    shifted.SetAcceleratorString("Ctrl+Shift+S");
    absent.SetAcceleratorString("kana_WO");
    user.activate(first);

    // The lock stays on for the rest of the test and must not keep the shortcuts from matching.
    user.key("Num_Lock");
    user.key("Ctrl+s");
    user.key("Ctrl+Shift+s");
    XTestFakeKeyEvent(observer(), 8, True, CurrentTime); // A key without a symbol.
    XTestFakeKeyEvent(observer(), 8, False, CurrentTime);
    settle();
    EXPECT_EQ(sentBy(first), activated);
    EXPECT_EQ(sentBy(shifted), activated);
    EXPECT_EQ(sentBy(absent), Names{});

    // A disabled control still holds its key: it does not run, and the next one in line does not
    // step in. Only deleting it, below, hands the key on.
    first.SetSensitivity(VYRDlgDisable);
    user.key("Ctrl+s");
    EXPECT_EQ(sentBy(second), Names{});

    delete &first;
    settle();
    user.key("Ctrl+s");
    EXPECT_EQ(sentBy(second), activated);
}

TEST_F(Accelerators, AndTheHelpKeyWaitWhileAContextualMenuIsPosted)
{
    auto& button = add<VYRDlgPushButton>();
    auto& item = *new VYRDlgPushItem(new VYRDlgContextualMenu(&button, "menu"), "Hide");
    button.SetAcceleratorString("F5");
    button.SetLongHelp("Saves the part");
    settle();
    user.activate(button);

    user.click(button, 3);
    user.key("F5");
    user.key("F1");
    EXPECT_TRUE(isShown(item));
    EXPECT_EQ(sentBy(button), Names{});

    user.key("Escape");
    user.key("F5");
    user.key("F1");
    // Once, for the F5 after Escape; the one pressed under the menu was dropped and not kept for
    // later.
    EXPECT_EQ(sentBy(button), activated);
    EXPECT_EQ(popupText(), "Saves the part");
}

TEST_F(Accelerators, ComeFromACatalogWithTheTooltip)
{
    setenv("VYRMsgCatalogPath", scratchFolder().c_str(), 1);
    // A key is made of the prefix given to AddResourcePath(), the names of the frame and the
    // button, and the property.
    writeFile("Panel.msg.json", R"({"Opt.Main.Apply.Title": "Use", "Opt.Main.Apply.ShortHelp": "Use the options"})");
    writeFile("Panel.rsc.json", R"({"Opt.Main.Apply.Accelerator": "alt + u"})");
    dialog().AddResourcePath("Panel", "Opt");
    auto& button = place<VYRDlgPushButton>(add<VYRDlgFrame>(VYRDlgGridLayout, "Main"), "Apply", 0, 0);
    // Both calls come after the catalog was attached and still lose to it: the tooltip is the
    // catalog's, and F5 does nothing.
    button.SetShortHelp("From code");
    button.SetAcceleratorString("F5");
    settle();

    user.activate(button);
    user.moveTo(button);
    ASSERT_TRUE(eventually([&] { return popup(); }));
    EXPECT_EQ(popupText(), "Use the options (Alt+U)");
    user.key("F5");
    user.key("Alt+u");
    EXPECT_EQ(sentBy(button), activated);
}

TEST_F(Accelerators, DoNotRunBehindAModalDialogWhereverThePointerIs)
{
    auto& button = show<VYRDlgPushButton>();
    button.SetAcceleratorString("F5");
    auto& modal = *new VYRDlgDialog(&application(), "modal", VYRDlgOKCancelButtons | VYRDlgModal);
    modal.SetRectPosition(60, 60);
    show(modal);
    user.activate(modal);
    // Once over the modal dialog and once outside it, since the pointer's place must not decide
    // who gets the key.
    for (const Spot spot : {Spot(findLabelled(modal, "OK")), Spot(Point{900, 900})}) {
        user.moveTo(spot);
        pressAfresh("F5");
    }
    EXPECT_EQ(sentBy(button), Names{});

    user.click(findLabelled(modal, "OK"));
    modal.SetVisibility(VYRDlgHide);
    settle();
    user.activate(button);
    pressAfresh("F5");
    EXPECT_EQ(sentBy(button), activated);
}

// Puts a press and a release into the server's queue and returns without letting the application
// handle them, so that it can be used inside a callback.
void tapAtOnce(KeySym key)
{
    for (const bool down : {true, false})
        XTestFakeKeyEvent(observer(), XKeysymToKeycode(observer(), key), down, CurrentTime);
    XSync(observer(), False);
}

TEST_F(Accelerators, DoNotRunForKeysPressedWhileBusyOrRepeating)
{
    auto& box = *new VYRDlgDialog(&application(), "box", VYRDlgOKCancelButtons | VYRDlgGridLayout | VYRDlgAutoResize);
    auto& slow = place<VYRDlgPushButton>(box, "Solve", 0, 0);
    auto& save = place<VYRDlgPushButton>(box, "Save", 0, 1);
    save.SetAcceleratorString("F5");
    show(box);
    const Point ok = areaOf(findLabelled(box, "OK")).centre();
    // All of this happens while the callback blocks the application, so the events are waiting
    // when it returns. The shortcut and the click on OK must both be discarded.
    on(slow, slow.GetPushBActivateNotification(), [&] {
        std::this_thread::sleep_for(400ms); // Longer than a double click.
        tapAtOnce(XK_F5);
        XTestFakeMotionEvent(observer(), 0, ok.x, ok.y, CurrentTime);
        for (const bool down : {true, false})
            XTestFakeButtonEvent(observer(), Button1, down, CurrentTime);
        XTestFakeMotionEvent(observer(), 0, 900, 900, CurrentTime);
        // Longer than the time in which a key counts as repeated, so the second F5 can be ignored
        // only because the application is busy.
        std::this_thread::sleep_for(120ms);
        tapAtOnce(XK_F5);
        std::this_thread::sleep_for(20ms);
    });
    user.click(slow);
    EXPECT_EQ(sentBy(save), Names{});
    EXPECT_EQ(sentBy(box), Names{});

    user.click(ok);
    EXPECT_EQ(sentBy(box), Names{"DiaOK"});
    l_VYRInteractiveApplication::m_BusyCursor = 0;
    user.pause(110ms);
    tapAtOnce(XK_F5);
    // Follows at once and counts as a repetition, hence a single activation.
    tapAtOnce(XK_F5);
    settle();
    EXPECT_EQ(sentBy(save), activated);
}

} // namespace
