// Where an object sits in the world as a body sees it: x, y and rotation, depth left out.
// Bodies compare it step to step to tell a moved Transform (a teleport) from their own motion.
#pragma once

#include <cmath>

#include "engine/core/Transform.h"

namespace floe {

inline constexpr float DEG_TO_RAD = 3.14159265358979f / 180.0f;

struct WorldPose {
    float x = 0, y = 0;
    float rotation = 0;  // degrees, counter-clockwise

    bool operator==(const WorldPose&) const = default;

    // One walk up the tree, as Transform::Position and Rotation do, and for the lossy scale
    // when asked.
    static WorldPose Of(const Transform& t, Vec2* lossyScale = nullptr) {
        WorldPose pose;
        Vec2 scale{1, 1};
        for (const Transform* at = &t; at; at = at->Parent()) {
            float x = pose.x * at->localScale.x, y = pose.y * at->localScale.y;
            if (at->localRotation != 0) {
                float c = std::cos(at->localRotation * DEG_TO_RAD), s = std::sin(at->localRotation * DEG_TO_RAD);
                float rx = x * c - y * s;
                y = x * s + y * c;
                x = rx;
            }
            pose.x = at->localPosition.x + x;
            pose.y = at->localPosition.y + y;
            pose.rotation += at->localRotation;
            scale = {scale.x * at->localScale.x, scale.y * at->localScale.y};
        }
        if (lossyScale) *lossyScale = scale;
        return pose;
    }
};

}  // namespace floe
