/*
 * Keeps the list of topics in order of rank and connects plain functions to notifications.
 */
#include "Topic.h"

#include <algorithm>

namespace gallery {
namespace {

// Created on first use, because Topic objects in other files may be constructed before a global
// here would be.
std::vector<const Topic*>& topics()
{
    static std::vector<const Topic*> list;
    return list;
}

} // namespace

Topic::Topic(int rank, const char* title, void (*fill)(VYRDlgDialog&)) : rank(rank), title(title), fill(fill)
{
    // Inserts before the first higher rank: 20 goes between 15 and 40. Equal ranks keep their
    // order of construction.
    const auto later =
        std::find_if(topics().begin(), topics().end(), [rank](const Topic* other) { return other->rank > rank; });
    topics().insert(later, this);
}

const std::vector<const Topic*>& Topic::all()
{
    return topics();
}

void on(VYRCommand& sender, VYRNotification* notification, std::function<void()> function)
{
    on(sender, notification, {}, std::move(function));
}

void on(VYRCommand& sender, VYRNotification* notification, std::vector<VYRWeak<VYRCommand>> touched,
        std::function<void()> function)
{
    sender.AddAnalyseNotificationCB(&sender, notification, [touched, function](VYRCommand*, VYRNotification*) {
        // An empty list passes, so the shorter overload calls its function each time.
        if (std::none_of(touched.begin(), touched.end(), std::mem_fn(&VYRWeak<VYRCommand>::expired)))
            function();
    });
}

} // namespace gallery
