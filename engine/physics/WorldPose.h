// Where an object sits in the world as a body sees it: x, y and rotation, depth left out.
// Bodies compare it step to step to tell a moved Transform (a teleport) from their own motion.
#pragma once

#include "engine/core/Transform.h"

namespace floe {

struct WorldPose {
    float x = 0, y = 0;
    float rotation = 0;  // degrees, counter-clockwise

    bool operator==(const WorldPose&) const = default;
    static WorldPose Of(const Transform& t) {
        Vec3 p = t.Position();
        return {p.x, p.y, t.Rotation()};
    }
};

}  // namespace floe
