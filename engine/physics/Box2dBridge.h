// Conversions between the engine's values and Box2D's; for the physics sources only, so that
// no public header of the module pulls in Box2D.
#pragma once

#include <box2d/box2d.h>

#include "WorldPose.h"
#include "engine/core/Math.h"

namespace floe {

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

inline void PlaceBody(b2Body& body, const WorldPose& pose) {
    body.SetTransform({pose.x, pose.y}, pose.rotation * DEG_TO_RAD);
    // A moved body that sleeps would not notice what it now overlaps.
    if (body.GetType() != b2_staticBody) body.SetAwake(true);
}

}  // namespace floe
