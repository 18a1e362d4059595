/*
 * Plays an inspection tool that talks to the program through an X selection, over a second
 * connection in the same thread. The tool announces itself to the document's shell, the program
 * asks for the selection, and the tool supplies the command as a property. If the program then
 * owns the selection, the tool fetches its answer. The tool waits through settleUntil(), since the
 * program can only reply while its own events are being handled.
 */
#include "VYRDlgDocument.h"
#include "core/l_VYRDialog.h"
#include "soak/Specimens.h"
#include "soak/Stage.h"
#include "soak/fuzz/Target.h"

#include <X11/Xatom.h>

#include <cstring>

namespace soak {
namespace {

/// How an input begins. The rest of it is the command.
struct Announcement {
    // All fields have 32 bits, so the struct is 24 bytes without padding and can be filled
    // straight from the input. Zero offsets stand for the right atom and the document itself.
    std::uint32_t atomOffset, version, time;
    std::uint32_t objectOffset; ///< From the document's identifier.
    std::uint32_t isOfWrongType, format;
};

/// An inspection tool on a connection of its own.
class Tool {
public:
    explicit Tool(VYRDialog& document) : document(*document.GetLetterObject()) {}

    void ask(const Announcement& announcement, const std::string& command)
    {
        announce(announcement);
        // Whatever was announced, the program has to ask for the selection, or the wait aborts the
        // process.
        supply(await(SelectionRequest).xselectionrequest, announcement, command);
        settle();
        // Still being the owner means that the program has not taken the selection over, so there
        // is no answer to fetch.
        if (XGetSelectionOwner(connection, atom) == window)
            return;
        XConvertSelection(connection, atom, atom, atom, window, CurrentTime);
        require(await(SelectionNotify).xselection.property == atom, "an answer");
        XDeleteProperty(connection, window, atom);
        // Discards what is left in the tool's queue, so that the next await() does not take an old
        // event for a new one.
        XSync(connection, True);
        settle();
    }

private:
    XEvent await(int type)
    {
        XSync(connection, False);
        XEvent event{};
        settleUntil([&] { return XCheckTypedEvent(connection, type, &event); });
        return event;
    }

    void announce(const Announcement& announcement)
    {
        Widget shell = document.widget;
        while (!XtIsShell(shell))
            shell = XtParent(shell);
        // Ownership comes before the message on the same connection, so the program finds an owner
        // when it asks.
        XSetSelectionOwner(connection, atom, window, CurrentTime);
        XEvent event{};
        event.xclient = {ClientMessage, 0, True, connection, XtWindow(shell), atom, 32, {}};
        const long words[] = {long(atom + announcement.atomOffset), announcement.version, announcement.time,
                              long(document.serial + announcement.objectOffset)};
        std::ranges::copy(words, event.xclient.data.l);
        XSendEvent(connection, event.xclient.window, False, NoEventMask, &event);
    }

    void supply(const XSelectionRequestEvent& request, const Announcement& announcement, const std::string& command)
    {
        // Gives 8, 16 or 32 for any number. Bytes that do not fill an item are dropped: 10 bytes
        // at 32 bits make 2 items.
        const int format = 8 << announcement.format % 3;
        const std::size_t count = command.size() * 8 / format;
        // Xlib takes items of 32 bits as longs.
        std::vector<long> items(command.size() + 1);
        if (format == 32)
            for (std::size_t item = 0; item < count; ++item)
                std::memcpy(&items[item], &command[4 * item], 4);
        else
            std::memcpy(items.data(), command.data(), command.size());
        // The property has to be in place before the event below tells the program to read it.
        XChangeProperty(connection, request.requestor, request.property, announcement.isOfWrongType ? XA_STRING : atom,
                        format, PropModeReplace, reinterpret_cast<unsigned char*>(items.data()), int(count));
        XEvent event{};
        event.xselection = {SelectionNotify,  0,           True, connection, request.requestor, atom, atom,
                            request.property, request.time};
        XSendEvent(connection, request.requestor, False, NoEventMask, &event);
        XSync(connection, False);
    }

    l_VYRDialog& document;
    // Members are initialized in the order of declaration, and the window and the atom need the
    // connection.
    Display* connection = XOpenDisplay(nullptr);
    Window window = XCreateSimpleWindow(connection, DefaultRootWindow(connection), 0, 0, 1, 1, 0, 0, 0);
    Atom atom = XInternAtom(connection, "VYRDialog", False);
};

Tool* tool = nullptr;

Samples samples()
{
    VYRDialog* workbench = makeWorkbench("workbench");
    show(workbench);
    tool = new Tool(*workbench);

    Samples all;
    for (std::uint32_t command = 0; command < 4; ++command)
        for (std::uint32_t object = 0; object < 32; ++object) {
            // The first six words are the announcement, the other four the command. The object's
            // number also serves as the format, so the samples go through all three: object 5
            // gives 5 % 3 = 2, or 32 bits.
            const std::uint32_t words[] = {0, 1, CurrentTime, object, 0, object, 11, 22, command, 0};
            all.emplace_back(reinterpret_cast<const char*>(words), sizeof words);
        }
    return all;
}

void read(const std::string& input)
{
    Announcement announcement{};
    // A short input leaves the remaining fields at zero and the command empty.
    const std::size_t taken = input.copy(reinterpret_cast<char*>(&announcement), sizeof announcement);
    tool->ask(announcement, input.substr(taken));
}

} // namespace

const Target inspection{samples, read};

} // namespace soak
