// Drags its target rectangle along one axis. While a finger drags, the target follows the
// finger with a fast critically damped spring; a release soon after the drag began is a
// flick and glides on, slowing by a per-frame factor (the quicker the release, the longer the
// glide); the target's position on the axis is kept between minPosition and maxPosition.
// MoveTo glides it to a point at a fixed pace. One wheel notch over the view moves it
// WHEEL_STEP canvas units (wheel turned away: towards the list's start). Runs on real time,
// after all updates.
#pragma once

#include <functional>

#include "DragHandler.h"
#include "ScrollHandler.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/UiRect.h"

namespace floe {

enum class ScrollAxis { HORIZONTAL = 0, VERTICAL = 1 };

class FlickScroll : public Component, public DragHandler, public ScrollHandler {
public:
    static constexpr float SLOWEST_GLIDE = 0.96f;  // per-frame factor of a slow flick
    static constexpr float WHEEL_STEP = 100;       // canvas units per notch
    static constexpr float GLIDE_STOP = 24;        // glide speeds at or below this end it
    static constexpr float MOVE_STEP = 70;         // per frame, for MoveTo
    static constexpr float MOVE_ARRIVED = 2;

    Handle<UiRect> target;
    ScrollAxis axis = ScrollAxis::HORIZONTAL;
    float flickTime = 0.3f;  // a release within this many seconds of the drag start flicks
    float minPosition = -10000, maxPosition = 0;

    // Moves the target towards `position` (then runs `arrived`, if any). A call during a
    // move only changes where it goes.
    void MoveTo(Vec2 position, std::function<void()> arrived = {});

    Vec2 FollowPosition() const { return followPosition; }
    Vec3 FollowVelocity() const { return followVelocity; }
    bool Dragging() const { return dragging; }
    bool Flicked() const { return flicked; }
    bool Moving() const { return moving; }
    // Whether the last non-zero drag step went towards the axis' positive side.
    bool Forward() const { return forward; }
    float GlideSpeed() const { return glideSpeed; }
    float GlideFactor() const { return glideFactor; }
    float DragSpeed() const { return dragSpeed; }

    void OnPotentialDrag(const PointerEventData& e) override;
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    void OnScroll(const PointerEventData& e) override;
    void Update() override;
    void LateUpdate() override;

protected:
    void SetFollowPosition(Vec2 position) { followPosition = position; }
    int Axis() const { return int(axis); }
    float AxisPosition() const;
    void SetAxisPosition(float value);

private:
    // A screen-pixel step as a step in the target's parent's units.
    Vec2 ParentStep(Vec2 screenFrom, Vec2 screenDelta) const;
    void Clamp();
    static double Now();

    Vec2 followPosition;
    Vec3 followVelocity;
    bool dragging = false, flicked = false, moving = false, forward = true;
    float begin = 0, end = 0;
    double beginTime = 0;
    float glideSpeed = 0, glideFactor = 0, dragSpeed = 0;
    Vec2 movePosition;
    std::function<void()> arrived;
};

}  // namespace floe
