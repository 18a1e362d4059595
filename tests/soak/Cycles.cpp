// soak_cycles COUNT NAME...: makes, shows and destroys each specimen so often, and fails when the heap or the X server
// keeps more of that than of the same widgets in plain Motif. Without arguments it lists the specimens.

#include "soak/PlainTwin.h"
#include "soak/Specimens.h"
#include "soak/Stage.h"
#include "x11/Memory.h"

#include <X11/IntrinsicP.h>
#include <X11/StringDefs.h>
#include <X11/extensions/XRes.h>

#include <algorithm>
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
/// Tables double their size now and then, in one twin's turn or the other's.
constexpr long tableBytes = 16 * 1024;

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

struct Growth {
    long bytes, resources;
    long usualBytes; ///< The median of one cycle, which shows even the smallest steady loss.
};

Growth measure(int count, const std::function<void()>& cycle)
{
    for (int done = 0; done < warmUpCycles; ++done)
        cycle();
    std::vector<long> steps(count);
    const long resourcesBefore = serverResources(), bytesBefore = heapBytes();
    for (long& step : steps) {
        const long before = heapBytes();
        cycle();
        step = heapBytes() - before;
    }
    std::ranges::sort(steps);
    return {heapBytes() - bytesBefore, serverResources() - resourcesBefore, steps[count / 2]};
}

bool staysLevel(const Specimen& specimen, int count)
{
    const auto cycle = [&] {
        VYRDialog* object = specimen.make();
        show(object);
        destroy(object);
    };
    XtAddCallback(XtHooksOfDisplay(display()), XtNdestroyHook, onDestruction, nullptr);
    const Growth ours = measure(count, cycle);
    const PlainTwin twin(cycle);
    const Growth plain = measure(count, [&] { twin.cycle(); });
    XtRemoveCallback(XtHooksOfDisplay(display()), XtNdestroyHook, onDestruction, nullptr);

    const bool level = ours.resources <= plain.resources && ours.usualBytes <= std::max(plain.usualBytes, 0L) &&
                       ours.bytes <= 2 * std::max(plain.bytes, 0L) + tableBytes;
    std::printf("cycles %-16s %d times: bytes a cycle %ld (Motif %ld), in all %ld (%ld), X resources %ld (%ld)%s\n",
                specimen.name, count, ours.usualBytes, plain.usualBytes, ours.bytes, plain.bytes, ours.resources,
                plain.resources, level ? "" : " GROWS");
    std::fflush(stdout);
    return level;
}

} // namespace
} // namespace soak

int main(int argc, char** argv)
{
    const std::vector<std::string_view> names(argv + std::min(argc, 2), argv + argc);
    bool level = true;
    for (const soak::Specimen& specimen : soak::specimens())
        if (names.empty())
            std::puts(specimen.name);
        else if (std::ranges::count(names, specimen.name))
            level &= soak::staysLevel(specimen, std::max(std::atoi(argv[1]), 1));
    return level ? EXIT_SUCCESS : EXIT_FAILURE;
}
