/*
 * Reads the DIALOG_ATOM selection asynchronously. request files the receiver under a number and
 * gives Xt that number; AcceptBufferEH later takes the receiver out again and calls it with the
 * value as plain bytes. intern must have run first, since the atom is None until then.
 */
#include "interop/DialogSelection.h"

#include "x11/Memory.h"
#include "x11/Transfers.h"

#include <cstdint>
#include <map>
#include <span>

Atom DIALOG_ATOM = None;

namespace dialogSelection {
namespace {

// Xt is given a number, not the function, and the requestor lives until Xt has called it back.
std::map<std::uintptr_t, std::function<void(Atom, const std::string&)>> waiting;

std::string bytesOf(const char* value, unsigned long items, int format)
{
    if (!value)
        return {};
    // Three items of 16 bits make 3 * 16 / 8 = 6 bytes.
    if (format != 32)
        return {value, items * format / 8};
    std::string bytes;
    // Xt delivers 32-bit items as longs, which take eight bytes each on 64-bit systems. Only the
    // low four are kept, so two items give 8 bytes.
    for (const long item : std::span(reinterpret_cast<const long*>(value), items)) {
        const auto word = static_cast<std::uint32_t>(item);
        bytes.append(reinterpret_cast<const char*>(&word), sizeof word);
    }
    return bytes;
}

void AcceptBufferEH(Widget requestor, XtPointer client, Atom*, Atom* type, XtPointer value, unsigned long* items,
                    int* format)
{
    x11::answered(requestor);
    // Xt leaves the value to the requestor to free, so it is owned before any test can leave it
    // behind.
    const x11::XtMemory<char> owned(static_cast<char*>(value));
    // The entry leaves the map before its function is called, so that function may start another
    // request.
    const auto request = waiting.extract(reinterpret_cast<std::uintptr_t>(client));
    if (request && (*format == 8 || *format == 16 || *format == 32))
        request.mapped()(*type, bytesOf(owned.get(), *items, *format));
}

} // namespace

void intern(Display* display)
{
    DIALOG_ATOM = XInternAtom(display, "VYRDialog", False);
}

void request(Widget requestor, Time time, std::function<void(Atom, const std::string&)> receive)
{
    static std::uintptr_t lastRequest = 0;
    // The receiver must be filed before Xt is asked: when this program owns the selection itself,
    // the answer can come before XtGetSelectionValue returns.
    waiting[++lastRequest] = std::move(receive);
    x11::awaitAnswer(requestor);
    XtGetSelectionValue(requestor, DIALOG_ATOM, DIALOG_ATOM, AcceptBufferEH, reinterpret_cast<XtPointer>(lastRequest),
                        time);
}

} // namespace dialogSelection
