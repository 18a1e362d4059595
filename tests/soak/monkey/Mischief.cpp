/*
 * Each object of a tree gets a callback that, by the dice, turns a notification into a deed
 * against the sender, a relative or some object it has met. Random deeds from outside go the same
 * way, through the list of known objects. That list and the last sender are weak references,
 * because a deed may delete what they point to. After a deed the notification climbs on to the
 * father, if the sender still lives.
 */
#include "soak/monkey/Mischief.h"

#include "core/Envelope.h"

#include <algorithm>

namespace soak {
namespace {

std::string describe(const VYRDialog* object)
{
    return object ? std::string(object->IsA()) + " '" + object->GetName().str() + "'" : "nothing";
}

/// Building and laying out send these by the hundred.
bool isRoutine(const VYRDialog& sender, const VYRNotification* notification)
{
    return notification == sender.GetCreateNotification() || notification == sender.GetVisibilityNotification() ||
           notification == sender.GetResizeNotification();
}

} // namespace

// The user data marks an object as listened to, so a second call adds no second callback. It still
// descends below marked objects, to find children added since.
void Mischief::infest(VYRDialog& object)
{
    if (object.GetUserData() != this) {
        object.SetUserData(this);
        known.emplace_back(&object);
        object.AddAnalyseNotificationCB(
            &object, nullptr, [this, &object](VYRCommand*, VYRNotification* sent) { onNotification(object, sent); });
    }
    for (int number = 0; number < object.GetChildCount(); ++number)
        if (VYRDialog* child = object.GetChildFromChildNumber(number))
            infest(*child);
}

void Mischief::onNotification(VYRDialog& sender, VYRNotification* notification)
{
    // The strike may delete the sender, so only this reference tells whether it can still be used
    // below.
    const VYRWeak alive(&sender);
    const bool routine = isRoutine(sender, notification);
    if (!routine)
        lastSender = alive;
    if (enabled && dice.oneIn(routine ? 100 : 6)) {
        trace(std::string(notification->IsA()) + " of " + describe(&sender));
        if (VYRDialog* victim = dice.oneIn(4) ? anyObject() : relativeOf(sender))
            strike(*victim);
    }
    // Listening has kept the notification from climbing.
    if (alive && sender.GetFather())
        sender.SendNotification(sender.GetFather(), notification);
}

void Mischief::strike()
{
    if (VYRDialog* victim = lastSender && dice.oneIn(2) ? relativeOf(*lastSender.get()) : anyObject())
        strike(*victim);
}

void Mischief::strike(VYRDialog& victim)
{
    ++deeds;
    // Announced before the deed, since the victim's name cannot be read once it is deleted.
    const auto announce = [&](const std::string& deed) { trace("  " + describe(&victim) + ": " + deed); };
    const int deed = dice.below(12);
    if (deed < 2) {
        announce("hide");
        victim.SetVisibility(VYRDlgHide);
    } else if (deed < 4) {
        announce("show");
        victim.SetVisibility(VYRDlgShow);
    } else if (deed < 5) {
        announce("change the sensitivity");
        victim.SetSensitivity(victim.IsSetSensitivity() ? VYRDlgDisable : VYRDlgEnable);
    } else if (deed < 9) {
        VYRDialog* father = anyObject();
        // Ten more draws look for a container; after that whatever came last will do.
        for (int tries = 0; father && tries < 10 && !letterOf(father)->isAnyOf(Kind::Box, Kind::Window, Kind::ToolBar);
             ++tries)
            father = anyObject();
        if (dice.oneIn(6))
            father = nullptr;
        announce("move under " + describe(father));
        victim.Reparent(father);
    } else if (deed < 11) {
        announce("delete");
        delete &victim;
    } else {
        announce("delete later");
        victim.RequestDelayedDestruction();
    }
}

VYRDialog* Mischief::anyObject()
{
    std::erase_if(known, [](const auto& object) { return !letterOf(object.get()); });
    return known.empty() ? nullptr : dice.among(known).get();
}

/// The object itself, an ancestor, or a child of either.
VYRDialog* Mischief::relativeOf(VYRDialog& object)
{
    // Each step up is a coin toss: the object itself half the time, its father a quarter.
    const l_VYRDialog* letter = letterOf(&object);
    while (letter && letter->father && dice.oneIn(2))
        letter = letter->father;
    VYRDialog* relative = envelopeOf(letter);
    if (relative && relative->GetChildCount() > 0 && dice.oneIn(3))
        return relative->GetChildFromChildNumber(dice.below(relative->GetChildCount()));
    return relative;
}

void Mischief::deleteAll()
{
    trace("delete all");
    // The list is emptied first, since callbacks during a deletion may change it. Objects with a
    // father are left to that father.
    for (const auto& object : std::exchange(known, {}))
        if (object && letterOf(object.get()) && !letterOf(object.get())->father)
            delete object.get();
}

} // namespace soak
