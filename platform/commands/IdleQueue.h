#pragma once

#include <functional>

namespace platform {

/// Queues work for the event loop's idle time, first in first out.
void postIdle(std::function<void()> work, const void* owner = nullptr);
/// Drops the waiting work of an owner.
void cancelIdle(const void* owner);
/// True when neither idle work nor an event is waiting.
bool loopIsQuiet();

} // namespace platform
