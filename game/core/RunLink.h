// What a run hands over once the hero's motion has ended it: the death and win animations,
// the result screen, storing the run, the editor's test mode. The run-lifecycle controller
// registers itself here. With none registered a run simply stops where it ended: the hero's
// state says how, and nothing is shown or stored.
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

    // The level is being tested from the editor (the hero then plays by itself).
    virtual bool IsTest() const = 0;
    // The result screen is up and holds the game (touches do nothing).
    virtual bool Paused() const = 0;
    // The hero died: it is over, stopped, its hints are off and the fail sound played.
    virtual void HeroDied(DieType type) = 0;
    // The hero reached the end platform: it is over and stopped.
    virtual void HeroSucceeded() = 0;

private:
    static LinkSlot<RunLink>& Slot() {
        static LinkSlot<RunLink> slot;
        return slot;
    }
};

}  // namespace floe
