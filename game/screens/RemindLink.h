// The level screen's reminder dot on the stamp book, as the stamp service sees it: raised when
// a finished page's reward is waiting. The level screen registers itself here; with none
// registered nothing is shown (the flag is kept for the screen to read when it comes).
#pragma once

#include "game/core/LinkSlot.h"

namespace floe {

class RemindLink {
public:
    virtual ~RemindLink() = default;

    // owner bounds the registration (nullptr: the caller unregisters in time).
    static void Register(RemindLink* implementation, Component* owner) { Slot().Set(implementation, owner); }
    static void Unregister(const RemindLink* implementation) { Slot().Clear(implementation); }
    static RemindLink* Current() { return Slot().Get(); }

    // Shows the dot when the stamp service reports news.
    virtual void ShowRemind() = 0;

private:
    static LinkSlot<RemindLink>& Slot() {
        static LinkSlot<RemindLink> slot;
        return slot;
    }
};

}  // namespace floe
