#include "x11/Loop.h"

namespace x11 {
namespace {

XtAppContext current = nullptr;

} // namespace

void setContext(XtAppContext context)
{
    current = context;
}

XtAppContext context()
{
    return current;
}

void runUntil(const std::function<bool()>& done)
{
    while (current && !done())
        XtAppProcessEvent(current, XtIMAll);
}

void dispatchPendingEvents()
{
    while (current && (XtAppPending(current) & XtIMXEvent))
        XtAppProcessEvent(current, XtIMXEvent);
}

} // namespace x11
