// What a run hands over to the result screen once the hero's lifecycle has played its part.
// The result screen registers itself here. With none registered a finished run stops after
// its death or win animation (stored all the same), and Escape restarts it.
#pragma once

#include "GameController.h"
#include "LinkSlot.h"

namespace floe {

class RunLink {
public:
    virtual ~RunLink() = default;

    // owner bounds the registration (nullptr: the caller unregisters in time).
    static void Register(RunLink* implementation, Component* owner) { Slot().Set(implementation, owner); }
    static void Unregister(const RunLink* implementation) { Slot().Clear(implementation); }
    static RunLink* Current() { return Slot().Get(); }

    // The result screen is up and holds the game (touches do nothing).
    virtual bool Paused() const = 0;
    // The run ended in success or death (the result screen prepares itself).
    virtual void GameOver(bool success) = 0;
    // Shows the result with the run's progress in percent.
    virtual void ShowResult(float progress) = 0;
    // The result was asked for: shown, or held back until the run's upload ends.
    virtual bool ResultAsked() const { return Paused(); }

private:
    static LinkSlot<RunLink>& Slot() {
        static LinkSlot<RunLink> slot;
        return slot;
    }
};

}  // namespace floe
