// The run's two counters (distance and energy) as the pieces and the hero feed them. The
// counters panel registers itself here (the headless report counts for itself the same way);
// with none registered nothing is counted.
#pragma once

#include "LinkSlot.h"

namespace floe {

class CounterLink {
public:
    virtual ~CounterLink() = default;

    // owner bounds the registration (nullptr: the caller unregisters in time).
    static void Register(CounterLink* implementation, Component* owner) { Slot().Set(implementation, owner); }
    static void Unregister(const CounterLink* implementation) { Slot().Clear(implementation); }
    static CounterLink* Current() { return Slot().Get(); }

    // One more landing (`step` is always 1).
    virtual void InceDistance(int step) = 0;
    // The end platform sets the distance to its column - 2.
    virtual void SetDistance(int number) = 0;
    // A star of `column` was gathered.
    virtual void LightEnergy(int column) = 0;
    // The hero was restarted: nothing gathered yet.
    virtual void ResetEnergy() = 0;

private:
    static LinkSlot<CounterLink>& Slot() {
        static LinkSlot<CounterLink> slot;
        return slot;
    }
};

}  // namespace floe
