// The loading overlay of the game scene as the run's music sees it: entering the next level
// leaves the overlay up until that level's music is ready. The overlay registers itself here;
// with none registered there is nothing to close.
#pragma once

#include "game/core/LinkSlot.h"

namespace floe {

class OverlayLink {
public:
    virtual ~OverlayLink() = default;

    // owner bounds the registration (nullptr: the caller unregisters in time).
    static void Register(OverlayLink* implementation, Component* owner) { Slot().Set(implementation, owner); }
    static void Unregister(const OverlayLink* implementation) { Slot().Clear(implementation); }
    static OverlayLink* Current() { return Slot().Get(); }

    virtual void Close() = 0;

private:
    static LinkSlot<OverlayLink>& Slot() {
        static LinkSlot<OverlayLink> slot;
        return slot;
    }
};

}  // namespace floe
