// Base of the components the animation module advances once a frame, after the per-frame
// hooks and scheduled calls. Only enabled components on active objects are advanced.
#pragma once

#include "engine/core/Component.h"

namespace floe {

class GameClock;

class AnimatedComponent : public Component {
public:
    ~AnimatedComponent() override;
    // This frame's step: advance the clips by the clock's game or real time and pose the objects.
    virtual void Animate(const GameClock& clock) = 0;

protected:
    // Subclasses that override these call them too.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationModule;
    bool tracked = false;
};

}  // namespace floe
