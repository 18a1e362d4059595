#include "x11/Timer.h"

#include "x11/Loop.h"

#include <utility>

namespace x11 {

void Timer::start(std::chrono::milliseconds delay, std::function<void()> action)
{
    cancel();
    if (!context())
        return;
    pending = std::move(action);
    id = XtAppAddTimeOut(context(), static_cast<unsigned long>(delay.count()), expired, this);
}

void Timer::cancel()
{
    if (id && context())
        XtRemoveTimeOut(id);
    id = 0;
    pending = nullptr;
}

void Timer::expired(XtPointer client, XtIntervalId*)
{
    auto& timer = *static_cast<Timer*>(client);
    timer.id = 0; // Xt gives this id to the next time-out that anybody adds.
    std::exchange(timer.pending, nullptr)();
}

} // namespace x11
