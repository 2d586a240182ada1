// A scene's physics settings: the world's gravity, applied when the scene's objects wake.
// The setting stays with the world until another scene sets its own.
#pragma once

#include "PhysicsModule.h"
#include "engine/core/Component.h"

namespace floe {

class PhysicsSettings : public Component {
public:
    // "gravity": [x, y] in world units per second squared.
    void Load(FieldReader& fields) override;
    void Awake() override;

    Vec2 Gravity() const { return gravity; }

private:
    Vec2 gravity = PhysicsModule::DEFAULT_GRAVITY;
};

}  // namespace floe
