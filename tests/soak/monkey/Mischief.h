#pragma once

#include "VYRDialog.h"
#include "VYRSysWeakRef.h"
#include "soak/monkey/Dice.h"

#include <vector>

namespace soak {

/// An application at its worst: its callbacks hide, disable, move and delete objects, above all their own.
class Mischief {
public:
    explicit Mischief(unsigned seed) : dice(seed) {}

    /// Listens to every object of a tree to which it does not listen yet.
    void infest(VYRDialog& object);
    /// Does something to some object, as a timer's callback might.
    void strike();
    /// Deletes all that it knows, also what it has taken out of the windows.
    void deleteAll();

    bool enabled = false;
    int deeds = 0;

private:
    void onNotification(VYRDialog& sender, VYRNotification* notification);
    void strike(VYRDialog& victim);
    VYRDialog* anyObject();
    VYRDialog* relativeOf(VYRDialog& object);

    Dice dice;
    std::vector<VYRWeak<VYRDialog>> known;
    VYRWeak<VYRDialog> lastSender;
};

} // namespace soak
