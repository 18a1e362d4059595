#pragma once

#include "VYRSysWeakRef.h"

#include <functional>

// What is going on further up the stack of the event loop's thread.

namespace platform {

/// Marks a stretch of the program's own code: a delivery, idle work, a thread message.
class ProgramActs {
public:
    ProgramActs();
    ~ProgramActs();
    ProgramActs(const ProgramActs&) = delete;
    ProgramActs& operator=(const ProgramActs&) = delete;

private:
    int outerLoops;
};

/// A local event loop gives the initiative back to the user.
void enterLocalLoop();
void leaveLocalLoop();

/// False when what happens now comes from the user.
bool programIsActing();

/// Holds back the delayed destruction of an object and, for a command, of its ancestors.
class InUse {
public:
    explicit InUse(VYRBaseUnknown* object);
    ~InUse();
    InUse(const InUse&) = delete;
    InUse& operator=(const InUse&) = delete;

    /// It does not stop an outright deletion.
    bool died() const { return used.expired(); }

private:
    friend bool isInUse(const VYRBaseUnknown* object);
    VYRWeak<VYRBaseUnknown> used;
    const InUse* outer;
};

bool isInUse(const VYRBaseUnknown* object);

/// Runs `dispose` at the first idle time at which the object is not in use, unless it has died by then.
void whenUnused(VYRBaseUnknown* object, std::function<void()> dispose);

} // namespace platform
