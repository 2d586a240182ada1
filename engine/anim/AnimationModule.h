// Plays every clip, animator and armature once a frame, in the engine's animation slot
// (after the per-frame hooks and scheduled calls, before the late hooks and drawing), so a
// clip started in Update or by a timed call shows its first frame in that same frame.
#pragma once

#include "engine/core/EngineModule.h"

namespace floe {

class AnimatedComponent;

class AnimationModule : public EngineModule {
public:
    void AfterUpdate() override;

    // Enabled animated components register themselves; a module advances them all.
    static void Track(AnimatedComponent* component);
    static void Untrack(AnimatedComponent* component);
};

}  // namespace floe
