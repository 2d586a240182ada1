// The volume ramps of one sound controller: steps repeated on the game clock, every `interval`
// seconds of game time even when a frame lasts longer (a 0.01 s ramp takes several steps in a
// frame of 1/45 s), pausing while the time scale is 0. They die with their controller, and
// StopAll ends every ramp of the controller at once, also from inside a step. A step returns
// false to end its own ramp.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Scheduler.h"

namespace floe {

class Component;

class TimedRepeats {
public:
    explicit TimedRepeats(Component& owner) : owner(owner) {}

    // The first step runs with this frame's scheduled calls (or the next frame's, when those
    // have run), then one every `interval` seconds.
    void Start(float interval, std::function<bool()> step);
    void StopAll();
    bool Running() const;

private:
    Component& owner;
    std::vector<CallId> ids;
};

}  // namespace floe
