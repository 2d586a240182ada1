// The game service's two views (the achievements and the leaderboards), built with the
// screens. Whoever provides them registers here; with none registered nothing opens.
#pragma once

#include "game/core/LinkSlot.h"

namespace floe {

class GameServiceViewLink {
public:
    virtual ~GameServiceViewLink() = default;

    // owner bounds the registration (nullptr: the caller unregisters in time).
    static void Register(GameServiceViewLink* implementation, Component* owner) { Slot().Set(implementation, owner); }
    static void Unregister(const GameServiceViewLink* implementation) { Slot().Clear(implementation); }
    static GameServiceViewLink* Current() { return Slot().Get(); }

    // Each opens its view over whatever scene is running.
    virtual void OpenAchievements() = 0;
    virtual void OpenLeaderboards() = 0;

private:
    static LinkSlot<GameServiceViewLink>& Slot() {
        static LinkSlot<GameServiceViewLink> slot;
        return slot;
    }
};

}  // namespace floe
