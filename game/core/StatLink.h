// The usage statistics as the game scene sees them: the statistics service registers itself
// here. With none registered nothing is counted.
#pragma once

#include "LinkSlot.h"

namespace floe {

class StatLink {
public:
    virtual ~StatLink() = default;

    // owner bounds the registration (nullptr: the implementation outlives it).
    static void Register(StatLink* implementation, Component* owner) { Slot().Set(implementation, owner); }
    static void Unregister(const StatLink* implementation) { Slot().Clear(implementation); }
    static StatLink* Current() { return Slot().Get(); }

    // A game scene started: a game played before or after the player chose a name.
    virtual void CountGame() = 0;

private:
    static LinkSlot<StatLink>& Slot() {
        static LinkSlot<StatLink> slot;
        return slot;
    }
};

}  // namespace floe
