/*
 * Plays an inspection tool that questions a running dialog program over an X selection. The tool
 * takes the selection and sends the document's shell a message; the program then requests the
 * command, takes the selection over itself and hands out its answer when the tool converts it.
 * announce, supply and ask follow this order, and tests that break off halfway call the first two
 * on their own. Answers are bytes read as 32-bit words, beginning with two echoed words, the
 * command and a result.
 */
#include "rig/DialogTest.h"

#include "VYRDlgDialog.h"
#include "VYRDlgDocument.h"
#include "VYRDlgFrame.h"
#include "VYRDlgLabel.h"
#include "x11/WidgetRef.h"

#include <X11/Xatom.h>

#include <cstring>

using namespace rig;
using namespace std::chrono_literals;

namespace {

using Word = std::uint32_t;
// These values travel as the command word, so their order matters.
enum : Word { Tree, SetValues, Values, Flash };
constexpr Colour blue = 0x0000FF;

struct Answer {
    std::string bytes;

    // The offset counts bytes, not words. Copying avoids any demand on alignment.
    Word word(std::size_t offset) const
    {
        Word value = 0;
        memcpy(&value, bytes.substr(offset, 4).data(), 4);
        return value;
    }
    Word result() const { return word(12); }
};

/// An inspection tool in plain Xlib, on a connection of its own.
struct Inspection : DialogTest {
    void SetUp() override
    {
        document = new VYRDlgDocument(&application(), "document");
        auto* frame = new VYRDlgFrame(document, "frame");
        label = new VYRDlgLabel(frame, "first");
        new VYRDlgLabel(frame, "second");
        label->SetTitle("Mass");
        show(*document);

        tool = XOpenDisplay(nullptr);
        // Stays unmapped: it serves only to own the selection and to receive the answer as a
        // property.
        window = XCreateSimpleWindow(tool, DefaultRootWindow(tool), 0, 0, 1, 1, 0, 0, 0);
        atom = XInternAtom(tool, "VYRDialog", False);
    }

    void TearDown() override
    {
        XCloseDisplay(tool);
        DialogTest::TearDown();
    }

    XEvent await(int type)
    {
        XEvent event{};
        // Takes just the first event of this type and leaves others queued. It does not block, as
        // the program under test runs in this same process and has to go on.
        EXPECT_TRUE(eventually([&] { return XCheckTypedEvent(tool, type, &event); }));
        return event;
    }

    void announce(Word object, long version)
    {
        // The selection must have its owner before the message goes out, because the program
        // reacts by requesting the command from that owner.
        XSetSelectionOwner(tool, atom, window, CurrentTime);
        XEvent event{};
        event.xclient = {ClientMessage, 0, True, tool, XtWindow(shellOf(document)), atom, 32, {}};
        event.xclient.data.l[0] = static_cast<long>(atom);
        event.xclient.data.l[1] = version;
        event.xclient.data.l[3] = object;
        XSendEvent(tool, event.xclient.window, False, NoEventMask, &event);
        XSync(tool, False);
    }

    // Xlib wants an array of long for format 32, even where a long has 64 bits. The property has
    // to be written before the notification that points to it.
    void supply(const XSelectionRequestEvent& request, std::vector<long> words)
    {
        XChangeProperty(tool, request.requestor, request.property, atom, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(words.data()), static_cast<int>(words.size()));
        XEvent event{};
        event.xselection = {SelectionNotify,  0,           True, tool, request.requestor, atom, atom,
                            request.property, request.time};
        XSendEvent(tool, request.requestor, False, NoEventMask, &event);
        XSync(tool, False);
    }

    Answer ask(Word command, Word object = 0, long version = 1)
    {
        announce(object, version);
        // 11 and -22 are mere marks: the answer must repeat them, which the check at the end uses
        // to tell that it belongs to this command.
        supply(await(SelectionRequest).xselectionrequest, {11, -22, command, 0});
        // Losing the selection shows that the program now holds it with the answer ready.
        // Converting any earlier would ask the tool itself.
        await(SelectionClear);
        XConvertSelection(tool, atom, atom, atom, window, CurrentTime);
        await(SelectionNotify);

        Atom type = None;
        int format = 0;
        unsigned long count = 0, rest = 0;
        unsigned char* data = nullptr;
        // Reading also deletes the property, so a later answer cannot be mixed up with this one.
        XGetWindowProperty(tool, window, atom, 0, 100000, True, atom, &type, &format, &count, &rest, &data);
        const Answer answer{{data, data + count}};
        XFree(data);
        settle();
        EXPECT_EQ(std::tuple(answer.word(0), answer.word(4), answer.word(8)), std::tuple(11u, Word(-22), command));
        return answer;
    }

    // Holds only for the tree that SetUp builds: 20 bytes of head, 8 entries of 4 and 2 records of
    // 12 put the label's record at byte 76.
    Word identifierOfLabel() { return ask(Tree).word(20 + 4 * 8 + 12 * 2); }

    Word identifierOf(const std::string& name)
    {
        const Answer tree = ask(Tree);
        const Word entries = tree.word(16);
        // The records follow the entries. The third word of a record is the distance from that
        // word to the name: with the record at 52 and a distance of 40, the name starts at 100.
        // Without a match the result is 0.
        for (Word record = 20 + 4 * entries; record + 12 <= tree.bytes.size(); record += 12)
            if (&tree.bytes[record + 8 + tree.word(record + 8)] == name)
                return tree.word(record);
        return 0;
    }

    VYRDlgDocument* document = nullptr;
    VYRDlgLabel* label = nullptr;
    Display* tool = nullptr;
    Window window = None;
    Atom atom = None;
};

} // namespace

TEST_F(Inspection, GivesTheTreeAndTheValuesOfAnObject)
{
    const Answer tree = ask(Tree);
    ASSERT_EQ(tree.word(16), 8u);
    std::vector<Word> entries;
    Names objects;
    for (int i = 0; i < 8; ++i)
        entries.push_back(tree.word(20 + 4 * i));
    for (int record = 52; record < 52 + 4 * 12; record += 12)
        objects.push_back(std::to_string(tree.word(record + 4)) + &tree.bytes[record + 8 + tree.word(record + 8)]);
    // Each object's number is followed by its children and closed by a zero: 1 holds 2, which
    // holds 3 and 4. Four numbers and four zeros make the eight entries.
    EXPECT_EQ(entries, (std::vector<Word>{1, 2, 3, 0, 4, 0, 0, 0}));
    EXPECT_EQ(objects, (Names{"8document", "11frame", "13first", "13second"}));

    const Answer values = ask(Values, identifierOfLabel());
    // The title starts at byte 44 and takes five bytes with its closing zero, 49 in all.
    ASSERT_EQ(values.bytes.size(), 49u);
    EXPECT_EQ(Word(areaOf(label).width), values.word(24));
    EXPECT_EQ(Word(areaOf(label).height), values.word(28));
    EXPECT_EQ(std::tuple(values.word(32), values.word(36), values.word(40)), std::tuple(8u, 2u, 44u));
    EXPECT_STREQ(&values.bytes[44], "Mass");
}

TEST_F(Inspection, RefusesWhatItDoesNotKnow)
{
    // Asked for while the label lives, so that the program gets a number that was once valid.
    const Word deleted = identifierOfLabel();
    delete label;
    // The elements of a braced list are evaluated in order, so the questions follow one another
    // and do not compete for the selection. A different version gives 1; an unsupported command or
    // an unknown object gives 2.
    for (const auto& [answer, result] : {std::pair{ask(Tree, 0, 2), 1u},
                                         {ask(SetValues), 2u},
                                         {ask(77), 2u},
                                         {ask(Values, deleted), 2u},
                                         {ask(Flash, 0xDEADBEEF), 2u}}) {
        EXPECT_EQ(answer.result(), result);
        // Just the four words of the head, with no data after them.
        EXPECT_EQ(answer.bytes.size(), 16u);
    }

    announce(0, 1);
    // Two words instead of four. The tool still owning the selection shows that the program never
    // took it over to answer.
    supply(await(SelectionRequest).xselectionrequest, {1, 2});
    settle();
    EXPECT_EQ(XGetSelectionOwner(tool, atom), window) << "a short command gets no answer";
}

// An answer that finds its requester gone is lost, and Xt calls the dead shell back when its time is up.
TEST_F(Inspection, ADocumentDeletedWhileItsCommandIsOnItsWayGoesOnceTheCommandIsIn)
{
    const x11::WidgetRef shell(shellOf(document));
    announce(0, 1);
    const XEvent request = await(SelectionRequest);
    // The request is already out but not yet answered, so the shell has to outlive its document
    // until the command has arrived.
    delete document;
    settle();
    supply(request.xselectionrequest, {11, -22, Tree, 0});
    EXPECT_TRUE(eventually([&] { return !shell; }));
}

TEST_F(Inspection, FlashesAnObjectWhichMayDieMeanwhile)
{
    const Point centre = areaOf(label).centre();
    const auto becomes = [&](bool shown) { return eventually([&] { return (colourAt(centre) == blue) == shown; }); };
    const Word identifier = identifierOfLabel();

    EXPECT_EQ(ask(Flash, identifier).result(), 0u);
    // On, off and on again: the object blinks more than once.
    EXPECT_TRUE(becomes(true) && becomes(false) && becomes(true));
    EXPECT_TRUE(eventually([&] { return !find(document, "flash"); }));

    ask(Flash, identifier);
    // Deletes the frame and with it the label that is being flashed. The pause lets further blinks
    // fall due, and none may paint the old place.
    delete document->GetChildFromChildNumber(0);
    user.pause(1100ms);
    EXPECT_NE(colourAt(centre), blue);
}

// A window's own position is in its parent, for an MDI child the client area, and its rectangle is that of its frame.
TEST_F(Inspection, FlashesAnMDIChildWhereItIs)
{
    // Replaces the document of SetUp in the fixture, so that the commands now go to the shell of
    // this one.
    document = new VYRDlgDocument(&application(), "mdi", VYRDlgMDIDocument);
    auto& child = *new VYRDlgDialog(document, "child", VYRDlgMDIChild | VYRDlgGridLayout);
    new VYRDlgLabel(&child, "inside");
    document->SetRectDimensions(100, 100, 400, 500);
    child.SetRectDimensions(60, 40, 150, 200);
    show(*document);
    show(child);

    const Area area = areaOf(child);
    // Found by name, for the fixed offset of identifierOfLabel does not fit this tree.
    EXPECT_EQ(ask(Flash, identifierOf("child")).result(), 0u);
    EXPECT_TRUE(eventually([&] { return colourAt(area.centre()) == blue; }));
    EXPECT_EQ(colourAt(area.at(area.width - 2, area.height - 2)), blue) << "inside the shell's border";
    // One pixel beyond two opposite corners: a flash that is shifted or too large would colour one
    // of them.
    for (const Point outside : {area.at(-1, -1), area.at(area.width, area.height)})
        EXPECT_NE(colourAt(outside), blue);
}
