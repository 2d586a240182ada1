// Whether the level screen shows the stamp book, as its music sees it: the book's music is not
// faded at its loop point. The level screen registers itself here; with none registered the
// book is never shown.
#pragma once

#include "game/core/LinkSlot.h"

namespace floe {

class StampBookLink {
public:
    virtual ~StampBookLink() = default;

    // owner bounds the registration (nullptr: the caller unregisters in time).
    static void Register(StampBookLink* implementation, Component* owner) { Slot().Set(implementation, owner); }
    static void Unregister(const StampBookLink* implementation) { Slot().Clear(implementation); }
    static StampBookLink* Current() { return Slot().Get(); }

    virtual bool StampBookShown() const = 0;

private:
    static LinkSlot<StampBookLink>& Slot() {
        static LinkSlot<StampBookLink> slot;
        return slot;
    }
};

}  // namespace floe
