/*
 * Sends key presses through the application's keyboard filter and checks where they end up: which
 * widget has the focus, what text results, which notifications go out. l_Field plays an editor or
 * a list, noting the calls the filter makes on it and the state of the last key event its widget
 * saw, and Field gives the tests access to it. MDIKeyboard builds one document with editors and a
 * button and turns ModeMDI on for the Tab, theft and deletion tests. Most tests click an object to
 * give it the focus, move the pointer away and then type.
 */
#include "help/HelpTest.h"

#include "VYRDlgEditor.h"
#include "application/FocusThieves.h"
#include "document/l_VYRDlgDocument.h"
#include "x11/Bindings.h"

#include <X11/keysym.h>
#include <Xm/List.h>
#include <Xm/Text.h>
#include <sanitizer/lsan_interface.h>

namespace {

/// An editor or a list that notes what the keyboard filter asks of it.
class l_Field : public l_VYRDialog {
public:
    using l_VYRDialog::l_VYRDialog;

    // Answers to its own kind as well as to Control, so the same class passes for an editor or for
    // a list, depending on kind.
    bool IsAKindOf(unsigned long code) const override { return code == kind || code == Kind::Control; }
    // Reads kind to choose the widget class, so kind has to be settled before the build. Every
    // kind but Editor gives a Motif list.
    void Build() override
    {
        if (beginBuild()) {
            adoptWidget(x11::create(kind == Kind::Editor ? xmTextWidgetClass : xmListWidgetClass,
                                    father->GetBaseWidget(0), name));
            rect.width = 100;
            rect.height = 40;
            markDirty(Dirty::Size);
            // Runs when a key event is dispatched to the widget. A key that the filter keeps to
            // itself leaves lastState as it was, and a key that it rewrites shows its new
            // modifiers here.
            bindings.onEvent(widget, KeyPressMask, [this](XEvent* event) { lastState = event->xkey.state; });
            announceBuild();
        }
        update(0);
    }

    void StackUpAction() override { calls.push_back("up"); }
    void StackDownAction() override { calls.push_back("down"); }
    void selectAllLines() override { calls.push_back("all"); }
    bool IsKeystrokeToSteal(unsigned int keysym, unsigned int) const override { return keysym == XK_F7; }
    // One flag answers this question and the next two, so a test that sets it turns on all three
    // behaviours together.
    bool swapsReturn() const override { return flagged; }
    bool navigatesViewer() const override { return flagged; }
    bool hasNavigationActions() const override { return flagged; }

    Kind::Code kind = Kind::Editor;
    bool flagged = false;
    Names calls;
    /// Of the last key that reached the widget.
    std::optional<unsigned int> lastState;
};

class Field : public VYRDialog {
public:
    Field(VYRDialog* father, const VYRString& name, unsigned long kind = 0) : VYRDialog(father, name, 0)
    {
        makeLetter<l_Field>(this, father, name, 0);
        // Set right after the letter is made and ahead of the build that reads it. A kind of 0
        // means an editor.
        inside().kind = kind ? static_cast<Kind::Code>(kind) : Kind::Editor;
    }

    l_Field& inside() const { return *typedLetter<l_Field>(); }
    Widget widget() const { return inside().widget; }
};

class Keyboard : public HelpTest {
protected:
    /// Leaves the pointer elsewhere, so that keys arrive at the shell.
    void focus(VYRDialog& object)
    {
        user.click(object);
        user.moveTo(Point{900, 900});
    }

    /// Motif loses a block of memory at each paste.
    void paste()
    {
#ifdef __SANITIZE_ADDRESS__
        // LeakSanitizer keeps this switch per thread, so both calls go through startBlocking, not
        // straight from the test. They must stay paired, or later leaks on that thread would go
        // unreported.
        startBlocking(__lsan_disable);
        user.key("Ctrl+v");
        startBlocking(__lsan_enable);
#else
        user.key("Ctrl+v");
#endif
    }
};

class MDIKeyboard : public Keyboard {
protected:
    void SetUp() override
    {
        // The order of creation differs from the layout on purpose of the Tab test: the calls make
        // bottom, right, button, disabled, left, while the grid reads left, right, disabled,
        // bottom, button.
        document = &newDocument();
        bottom = &place<Field>(*document, "bottom", 2, 0);
        right = &place<VYRDlgEditor>(*document, "right", 0, 1, VYRDlgEditorKeystrokeThief);
        button = &place<VYRDlgPushButton>(*document, "button", 2, 1);
        place<VYRDlgEditor>(*document, "disabled", 1, 0).SetSensitivity(VYRDlgDisable);
        left = &place<VYRDlgEditor>(*document, "left", 0, 0);
        show(*document);
        l_VYRDlgDocument::ModeMDI = 1;
    }

    Widget focusWidget() { return XmGetFocusWidget(shellOf(document)); }

    VYRDlgDocument* document = nullptr;
    VYRDlgEditor *left = nullptr, *right = nullptr;
    Field* bottom = nullptr;
    VYRDlgPushButton* button = nullptr;
};

TEST_F(MDIKeyboard, TabVisitsTheEditorsInReadingOrder)
{
    // Starting from left, Tab types a into right, b into bottom and, wrapping round, c into left.
    // Shift+Tab then wraps back to bottom for d and on to right for e. The disabled editor and the
    // button are passed over.
    focus(*left);
    for (const char* letter : {"a", "b", "c"}) {
        pressAfresh("Tab");
        user.type(letter);
    }
    for (const char* letter : {"d", "e"}) {
        pressAfresh("Shift+Tab");
        user.type(letter);
    }
    EXPECT_EQ(textOf(right), "ae");
    EXPECT_EQ(textOf(bottom), "bd");
    EXPECT_EQ(textOf(left), "c");

    // With left hidden and bottom deleted, right is the one editor that can still take the focus,
    // so Tab from it ends on it again.
    left->SetVisibility(VYRDlgHide);
    delete bottom;
    settle();
    pressAfresh("Tab");
    user.type("f");
    EXPECT_EQ(textOf(right), "aef");
}

TEST_F(MDIKeyboard, ATabPressedWhileBusyIsDroppedAndSoAreItsRepetitions)
{
    focus(*left);
    // Calls the filter directly with a hand-made event, because the test needs exact time stamps.
    // The result is true when the filter lets the event through.
    const auto passes = [&](int type, Time time) {
        XEvent event{};
        event.xkey.type = type;
        event.xkey.display = display();
        event.xkey.window = XtWindow(shellOf(document));
        event.xkey.keycode = XKeysymToKeycode(display(), XK_Tab);
        event.xkey.time = time;
        return theApplication()->PreProcessEvent(&event);
    };
    lastBusyTimestamp = 1000;
    passes(KeyPress, 1010);
    lastBusyTimestamp = NotBusy;
    // The busy mark is already cleared, yet this press comes 50 ms after the dropped one at 1010
    // and counts as its repetition: the mark comes back as 1060. The release at 1070 is swallowed
    // too, and once the queue has settled the mark is NotBusy again.
    passes(KeyPress, 1060);
    EXPECT_EQ(lastBusyTimestamp, 1060u);
    EXPECT_FALSE(passes(KeyRelease, 1070));
    settle();
    EXPECT_EQ(lastBusyTimestamp, NotBusy);
    EXPECT_EQ(focusWidget(), Thing(left).widget);

    EXPECT_TRUE(passes(KeyRelease, 1200));
    passes(KeyPress, 1200);
    EXPECT_EQ(focusWidget(), Thing(right).widget);
}

TEST_F(MDIKeyboard, TypingGoesToTheLastThiefAndEscapeComesBack)
{
    focus(*button);
    // Reading the notifications also empties the record, so the click made by focus does not show
    // up in the checks below.
    sentBy(*button);

    user.type("xy");
    EXPECT_EQ(textOf(right), "xy");
    // The first Escape only takes the focus back from the thief to the button, so the document
    // hears nothing. The second finds nothing to undo and reaches the document.
    user.key("Escape");
    EXPECT_EQ(sentBy(*document), Names{});
    for (const char* kept : {"Ctrl+b", "F8", "space"})
        user.key(kept);
    EXPECT_EQ(sentBy(*button), activated);
    user.key("Escape");
    EXPECT_EQ(sentBy(*document), Names{"Escape"});

    // The thief added last is the one asked, and l_Field steals F7. Once bottom is deleted, theft
    // falls back to right, which receives the z. With theft switched off the w is not stolen,
    // which leaves xyz.
    _focusThieves.add(bottom->widget());
    user.key("F7");
    EXPECT_EQ(focusWidget(), bottom->widget());
    user.key("Escape");
    delete bottom;
    settle();
    user.type("z");
    user.key("Escape");
    l_VYRDlgDocument::sFocusTheftActive = 0;
    user.type("w");
    EXPECT_EQ(textOf(right), "xyz");
}

// The filter moves the focus before Xt dispatches the key, so Motif's focus action runs outside any dispatch. What its
// callbacks delete has to wait until the action is over.
TEST_F(MDIKeyboard, AFocusCallbackCanDeleteTheFieldThatAKeyLeaves)
{
    struct Case {
        const char* name;
        unsigned long style;
        std::function<void(VYRDlgEditor&)> enter;
        const char* leave;
    };
    const Case cases[] = {
        {"Tab", 0, [&](VYRDlgEditor& field) { focus(field); }, "Tab"},
        {"Escape after typing into a thief", VYRDlgEditorKeystrokeThief,
         [&](VYRDlgEditor&) {
             focus(*button);
             user.type("12");
         },
         "Escape"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        auto* frame = &place<VYRDlgFrame>(*document, "frame", 1, 1, VYRDlgGridLayout);
        auto& field = place<VYRDlgEditor>(*frame, "field", 0, 0, each.style);
        show(*document);
        each.enter(field);
        // Taken after enter has run, since in the second case the field gets the focus only by
        // stealing the typed 12.
        const Widget text = focusWidget();
        ASSERT_TRUE(XmIsText(text));
        // As an application's own callback on the text would, showing the result at once.
        x11::Bindings bindings;
        bindings.onCallback(text, XmNlosingFocusCallback, [&] {
            // The pointer is cleared before the delete runs, so a further call of this callback
            // would delete null. The null also proves below that the callback has run.
            delete std::exchange(frame, nullptr);
            application().UpdateDisplay();
        });
        pressAfresh(each.leave);
        EXPECT_EQ(frame, nullptr);
        // By now text may name a destroyed widget, so it is compared and not used.
        EXPECT_NE(focusWidget(), text);
    }
    focus(*left);
    user.type("x");
    EXPECT_EQ(textOf(left), "x");
}

TEST_F(Keyboard, ReadOnlyTextIsCopiedButNeverChanged)
{
    auto& source = add<VYRDlgEditor>(VYRDlgEditorReadOnly);
    source.SetText("steel");
    auto& target = show<VYRDlgEditor>();
    user.doubleClick(areaOf(source).at(15, 10));
    user.moveTo(Point{900, 900});
    for (const char* chord : {"Ctrl+c", "Ctrl+x"})
        user.key(chord);
    EXPECT_EQ(textOf(source), "steel");

    focus(target);
    paste();
    user.key("Ctrl+b");
    EXPECT_EQ(textOf(target), "steel");

    // On this server the toolkit edits by itself.
    l_VYRInteractiveApplication::m_Server = l_VYRInteractiveApplication::InternationalServer;
    // The first paste gave steel and this one adds a second, so removing the first letter leaves
    // teelsteel. Had the filter acted as well, there would be more text or less.
    user.moveTo(target);
    paste();
    user.key("Home");
    user.key("Delete");
    EXPECT_EQ(textOf(target), "teelsteel");
}

TEST_F(Keyboard, DeleteEditsAnEditableTextAndIsAnAcceleratorElsewhere)
{
    auto& field = add<VYRDlgEditor>();
    auto& remove = show<VYRDlgPushButton>();
    remove.SetAcceleratorString("Del");
    focus(field);
    user.type("ab");
    user.key("Home");
    user.key("Delete");
    EXPECT_EQ(textOf(field), "b");
    EXPECT_EQ(sentBy(remove), Names{});

    // Set on the Motif widget behind the editor's back, so the expected change must come from the
    // widget's own state and not from the editor's style.
    XmTextSetEditable(Thing(field).widget, False);
    pressAfresh("Delete");
    EXPECT_EQ(sentBy(remove), activated);
    l_VYRDlgDocument::sDelAccelActive = 0;
    pressAfresh("Delete");
    EXPECT_EQ(sentBy(remove), Names{});
}

TEST_F(Keyboard, EditorsGetTheirHistoryKeysAndFlaggedOnesMore)
{
    auto& field = show<Field>();
    focus(field);
    // Up and Down must work with Num Lock on, while Shift+Up is no history key. The second
    // Num_Lock switches the lock off again, so that Return arrives with a state of 0.
    for (const char* chord : {"Num_Lock", "Up", "Shift+Up", "Down", "Num_Lock", "Return"})
        user.key(chord);
    EXPECT_EQ(field.inside().calls, (Names{"up", "down"}));
    EXPECT_EQ(field.inside().lastState, 0u);

    field.inside().flagged = true;
    // The flag swaps the two forms of Return: the plain key arrives with Control held, and
    // Shift+Return arrives as a plain Return.
    user.key("Return");
    EXPECT_EQ(field.inside().lastState, ControlMask);
    user.key("Shift+Return");
    EXPECT_EQ(field.inside().lastState, 0u);

    // There is no document to hand the key to, and the callback deletes the dialog.
    int confirmations = 0;
    on(dialog(), dialog().GetDiaOKNotification(), [&] {
        ++confirmations;
        delete &dialog();
    });
    // This key destroys the dialog and field with it while the filter is still at work. Nothing
    // after it may use either of them.
    user.key("Left");
    EXPECT_EQ(confirmations, 1);
}

TEST_F(Keyboard, ListsSelectAllWhenTheyCanAndMoveOnlyByTheirOwnActions)
{
    auto& list = show<Field>(Kind::MultiList);
    focus(list);
    user.key("Ctrl+a");
    EXPECT_EQ(list.inside().calls, Names{});
    constexpr unsigned long multipleSelection = 0x40000;
    // Without this bit in the style Ctrl+a selects nothing. With it, selectAllLines runs once, and
    // a plain a does not trigger it.
    list.inside().style |= multipleSelection;
    user.key("Ctrl+a");
    user.key("a");
    EXPECT_EQ(list.inside().calls, Names{"all"});

    // Emptied first, so that a value afterwards can only come from Down. The key reaches the
    // list's widget just when the flag is set.
    list.inside().lastState.reset();
    user.key("Down");
    EXPECT_FALSE(list.inside().lastState);
    list.inside().flagged = true;
    user.key("Down");
    EXPECT_TRUE(list.inside().lastState);
}

} // namespace
