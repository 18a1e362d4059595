/*
 * Tracks, for one thread and without locks, whether program code is running and which objects it
 * is using. The InUse objects form a linked list through the stack, so they must end in the
 * reverse order of their creation.
 */
#include "commands/Activity.h"

#include "VYRCommand.h"
#include "commands/IdleQueue.h"

namespace platform {
namespace {

int programDepth = 0;
int openLoops = 0; // since the innermost ProgramActs began
const InUse* innermostUse = nullptr;

/// Disposals that found their object in use. They try again when a use ends, so that a waiting loop does not spin.
std::vector<std::function<void()>>& parked()
{
    static auto& retries = *new std::vector<std::function<void()>>;
    return retries;
}

} // namespace

// Program code called from within a local loop counts as acting again, so the loop count restarts
// at 0 and is restored afterwards.
ProgramActs::ProgramActs() : outerLoops(std::exchange(openLoops, 0))
{
    ++programDepth;
}

ProgramActs::~ProgramActs()
{
    --programDepth;
    openLoops = outerLoops;
}

void enterLocalLoop()
{
    ++openLoops;
}

void leaveLocalLoop()
{
    if (openLoops > 0)
        --openLoops;
}

bool programIsActing()
{
    return programDepth > 0 && openLoops == 0;
}

InUse::InUse(VYRBaseUnknown* object) : used(object), outer(std::exchange(innermostUse, this)) {}

InUse::~InUse()
{
    innermostUse = outer;
    // A retry only posts idle work again, so nothing is disposed of inside this destructor.
    for (const auto& retry : std::exchange(parked(), {}))
        retry();
}

bool isInUse(const VYRBaseUnknown* object)
{
    for (const InUse* use = innermostUse; use; use = use->outer) {
        if (use->used.get() == object)
            return true;
        for (auto* command = dynamic_cast<VYRCommand*>(use->used.get()); command; command = command->GetFather())
            if (command == object)
                return true;
    }
    return false;
}

void whenUnused(VYRBaseUnknown* object, std::function<void()> dispose)
{
    if (!object)
        return;
    // If the object dies while parked, the retry passes null and ends there.
    postIdle([weak = VYRWeak(object), dispose] {
        if (weak && isInUse(weak.get()))
            parked().push_back([weak, dispose] { whenUnused(weak.get(), dispose); });
        else if (weak)
            dispose();
    });
}

} // namespace platform
