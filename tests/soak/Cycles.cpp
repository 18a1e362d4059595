// soak_cycles COUNT NAME: makes, shows and destroys a specimen so often, and fails when the heap or the X server
// keeps more of that than of the same widgets in plain Motif. Without arguments it lists the specimens.

#include "soak/PlainTwin.h"
#include "soak/Specimens.h"
#include "soak/Stage.h"
#include "x11/Memory.h"

#include <X11/IntrinsicP.h>
#include <X11/StringDefs.h>
#include <X11/extensions/XRes.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" void* _XmXftDrawCreate(Display*, Window);
extern "C" void _XmXftDrawDestroy(Display*, Window, void* draw);
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

namespace soak {
namespace {

/// These fill the caches.
constexpr int warmUpCycles = 5;
/// Motif leaves records behind under a widget's address. Only in a young process does each widget get a new address,
/// and each cycle therefore leave the same.
constexpr int earlyCycles = 15;
/// Later the twins take turns, so that both meet used addresses alike.
constexpr int longestTurn = 50;
/// Tables double their size now and then, in one twin's turn or the other's.
constexpr long tableBytes = 16 * 1024;
/// What Xft makes at its first drawing, which a busy window manager can delay past the warming up.
constexpr long oneOffResources = 4;

long heapBytes()
{
    return static_cast<long>(__sanitizer_get_current_allocated_bytes());
}

long serverResources()
{
    int types = 0;
    XResType* counts = nullptr;
    XResQueryClientResources(display(), XAllocID(display()), &types, &counts);
    const x11::XlibMemory<XResType> owner(counts);
    long total = 0;
    for (const XResType& type : std::span(counts, types))
        total += type.count;
    return total;
}

/// Motif keeps about 100 bytes for every window in which it has drawn anti-aliased text. Whether it came to draw
/// depends on the window manager's timing, so both twins are relieved of them.
void forgetTextSurfaces(Widget widget)
{
    if (!XtIsWidget(widget))
        return;
    if (XtIsRealized(widget))
        _XmXftDrawDestroy(display(), XtWindow(widget), _XmXftDrawCreate(display(), XtWindow(widget)));
    std::for_each_n(widget->core.popup_list, widget->core.num_popups, forgetTextSurfaces);
    if (const auto* parent = reinterpret_cast<CompositeWidget>(widget); XtIsComposite(widget))
        std::for_each_n(parent->composite.children, parent->composite.num_children, forgetTextSurfaces);
}

void onDestruction(Widget, XtPointer, XtPointer details)
{
    forgetTextSurfaces(static_cast<XtDestroyHookData>(details)->widget);
}

/// What the cycles of one twin have left behind.
struct Growth {
    long bytes = 0, resources = 0;
    std::array<long, earlyCycles> early{};
    std::size_t cycles = 0;

    void measure(int count, const std::function<void()>& cycle)
    {
        // The first cycle also takes over what Motif holds about the other twin's last.
        cycle();
        const long resourcesBefore = serverResources();
        for (int done = 0; done < count; ++done) {
            const long before = heapBytes();
            cycle();
            const long step = heapBytes() - before;
            bytes += step;
            if (cycles < early.size())
                early[cycles++] = step;
        }
        resources += serverResources() - resourcesBefore;
    }

    /// The median, which shows even the smallest steady loss.
    long usualBytes()
    {
        std::ranges::sort(early);
        return early[early.size() / 2];
    }
};

bool staysLevel(const Specimen& specimen, int count)
{
    XtAddCallback(XtHooksOfDisplay(display()), XtNdestroyHook, onDestruction, nullptr);
    const auto cycle = [&] {
        VYRDialog* object = specimen.make();
        show(object);
        destroy(object);
    };
    for (int done = 0; done < warmUpCycles; ++done)
        cycle();
    const PlainTwin twin(cycle);
    for (int done = 0; done < warmUpCycles; ++done)
        twin.cycle();

    Growth ours, plain;
    for (int left = count, turn = earlyCycles; left > 0; left -= turn, turn = std::min(left, longestTurn)) {
        ours.measure(turn, cycle);
        plain.measure(turn, [&] { twin.cycle(); });
    }
    const bool level = ours.resources <= plain.resources + oneOffResources && ours.usualBytes() <= plain.usualBytes() &&
                       ours.bytes <= plain.bytes * 3 / 2 + tableBytes;
    std::printf("cycles %-16s %d times: bytes a cycle %ld (Motif %ld), in all %ld (%ld), X resources %ld (%ld)%s\n",
                specimen.name, count, ours.usualBytes(), plain.usualBytes(), ours.bytes, plain.bytes, ours.resources,
                plain.resources, level ? "" : " GROWS");
    std::fflush(stdout);
    return level;
}

} // namespace
} // namespace soak

int main(int argc, char** argv)
{
    for (const soak::Specimen& specimen : soak::specimens())
        if (argc < 3)
            std::puts(specimen.name);
        else if (std::string_view(argv[2]) == specimen.name)
            return soak::staysLevel(specimen, std::max(std::atoi(argv[1]), soak::earlyCycles)) ? 0 : 1;
    return argc < 3 ? 0 : 2;
}
