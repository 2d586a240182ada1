// The weather of the game scene as the run sees it. The weather manager registers itself here;
// with none registered there is no weather and the calls do nothing.
#pragma once

#include "LinkSlot.h"

namespace floe {

class WeatherLink {
public:
    virtual ~WeatherLink() = default;

    // owner bounds the registration (nullptr: the caller unregisters in time).
    static void Register(WeatherLink* implementation, Component* owner) { Slot().Set(implementation, owner); }
    static void Unregister(const WeatherLink* implementation) { Slot().Clear(implementation); }
    static WeatherLink* Current() { return Slot().Get(); }

    // The hero landed on `heroIndex`.
    virtual void HeroIndex(int heroIndex) = 0;
    virtual void Reset() = 0;

private:
    static LinkSlot<WeatherLink>& Slot() {
        static LinkSlot<WeatherLink> slot;
        return slot;
    }
};

}  // namespace floe
