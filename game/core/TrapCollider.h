// The deadly box of a trap or an icicle. It is made once and afterwards only switched, so a
// reused piece allocates nothing; a defused hazard keeps its box, switched off.
#pragma once

#include "engine/core/Math.h"

namespace floe {

class GameObject;

class TrapCollider {
public:
    static void Arm(GameObject& object, Vec2 offset, Vec2 size);
    static void Disarm(GameObject& object);
    static bool Armed(const GameObject& object);
};

}  // namespace floe
