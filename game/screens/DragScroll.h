// A panel the player drags along one axis, with its own flick glide and bounds (FlickScroll
// under the names the scene data and the level editor use). Scene data: {"type":
// "DragScroll", "Target": {"ref": ...}, "movement": "Horizontal" | "Vertical", "MaxLeft":
// -10000, "MaxRight": 0, "SmoothNeedTime": 0.3}.
#pragma once

#include <functional>

#include "engine/ui/FlickScroll.h"

namespace floe {

class DragScroll : public FlickScroll {
public:
    // The slowest glide factor, kept under its old name.
    static constexpr float _oldSmoothTime = SLOWEST_GLIDE;

    void Load(FieldReader& fields) override;

    void MoveToTarget(Vec2 pos, std::function<void()> callback = {}) { MoveTo(pos, std::move(callback)); }
    bool IsForward() const { return Forward(); }
    Vec2 TargetPos() const { return FollowPosition(); }
    Vec3 DragVelocity() const { return FollowVelocity(); }
    float MaxLeft() const { return minPosition; }
    float MaxRight() const { return maxPosition; }
};

}  // namespace floe
