// The relive offer as the run's lifecycle sees it. The offer panel of the game scene registers
// itself here; with none registered a relive cannot be taken, and a death past a relive pillar
// ends the run as if the offer had been declined.
#pragma once

#include <functional>

#include "LinkSlot.h"

namespace floe {

class ReliveLink {
public:
    virtual ~ReliveLink() = default;

    // owner bounds the registration (nullptr: the caller unregisters in time).
    static void Register(ReliveLink* implementation, Component* owner) { Slot().Set(implementation, owner); }
    static void Unregister(const ReliveLink* implementation) { Slot().Clear(implementation); }
    static ReliveLink* Current() { return Slot().Get(); }

    // Opens the offer; `cancelAction` runs when it runs out.
    virtual void Show(std::function<void()> cancelAction) = 0;
    // A new run: the offer starts over, and one a restart left open is closed.
    virtual void ReStart() = 0;

private:
    static LinkSlot<ReliveLink>& Slot() {
        static LinkSlot<ReliveLink> slot;
        return slot;
    }
};

}  // namespace floe
