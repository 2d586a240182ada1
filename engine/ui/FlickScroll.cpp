/*
 * Scrolls a target along one axis by drag, flick, wheel or a scripted move. Drag events only shift
 * followPosition; LateUpdate then eases the target towards it, or lets it glide after a quick
 * release, and clamps the result. A scripted move advances in Update, and while it runs new drags
 * and wheel turns are ignored.
 */
#include "FlickScroll.h"

#include <cmath>

#include "SmoothDamp.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"

namespace floe {
namespace {
constexpr float FOLLOW_TIME = 0.01f;
constexpr float FOLLOW_TOP_SPEED = 7200;
constexpr float VERTICAL_GLIDE_STEP = 0.02f;  // vertical glides step by a fixed time

float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float& At(Vec3& v, int axis) { return axis == 0 ? v.x : v.y; }

float FrameTime() { return Engine::HasCurrent() ? Engine::Current().Clock().UnscaledDeltaTime() : 0; }
}  // namespace

double FlickScroll::Now() { return Engine::HasCurrent() ? Engine::Current().Clock().RealTime() : 0; }

float FlickScroll::AxisPosition() const {
    UiRect* t = target.Get();
    if (!t) return 0;
    Vec2 p = t->AnchoredPosition();
    return At(p, Axis());
}

void FlickScroll::SetAxisPosition(float value) {
    UiRect* t = target.Get();
    if (!t) return;
    Vec2 p = t->AnchoredPosition();
    At(p, Axis()) = value;
    t->SetAnchoredPosition(p);
}

// Maps both ends of the step into the parent's space and subtracts, so the parent's offset cancels
// out. With an unrotated parent at 2 screen pixels per unit, a 10 pixel drag gives 5 units.
// Without a parent the screen delta is returned unchanged.
Vec2 FlickScroll::ParentStep(Vec2 screenFrom, Vec2 screenDelta) const {
    UiRect* t = target.Get();
    const GameObject* parent = t ? t->Object().Parent() : nullptr;
    if (!parent) return screenDelta;
    UiLayout layout = UiRect::LayoutOf(*parent, Screen::Width(), Screen::Height());
    return layout.ScreenToLocal(screenFrom + screenDelta) - layout.ScreenToLocal(screenFrom);
}

// A press alone stops a running glide, before any drag begins.
void FlickScroll::OnPotentialDrag(const PointerEventData&) {
    if (UiRect* t = target.Get()) followPosition = t->AnchoredPosition();
    followVelocity = {};
    glideSpeed = 0;
}

void FlickScroll::OnBeginDrag(const PointerEventData&) {
    if (moving || !target.Get()) return;
    dragging = true;
    followVelocity = {};
    glideSpeed = 0;
    followPosition = target->AnchoredPosition();
    begin = AxisPosition();
    beginTime = Now();
}

void FlickScroll::OnDrag(const PointerEventData& e) {
    if (moving || !dragging) return;
    // The event's position is where the pointer is after the step, so subtracting delta gives the
    // start.
    Vec2 d = ParentStep(e.position - e.delta, e.delta);
    float step = At(d, Axis());
    if (step != 0) forward = step > 0;
    float& at = At(followPosition, Axis());
    // At a limit, outward steps are dropped and the follow point is pinned there, so turning back
    // moves the content at once instead of first using up the excess.
    if ((at >= maxPosition && step > 0) || (at <= minPosition && step < 0)) {
        followVelocity = {};
        at = step > 0 ? maxPosition : minPosition;
        return;
    }
    at += step;
}

void FlickScroll::OnEndDrag(const PointerEventData&) {
    if (!dragging) return;
    dragging = false;
    end = AxisPosition();
    float t = float(Now() - beginTime);
    // A release at the same clock reading as the start would divide by zero, so it counts as no
    // speed.
    dragSpeed = t > 0 ? (end - begin) / t : 0;
    if (t < flickTime) {
        flicked = true;
        glideSpeed = followVelocity.x + dragSpeed;
        // The quicker the drag, the closer the factor is to 1 and the longer the glide; at half of
        // flickTime it lies midway between SLOWEST_GLIDE and 1.
        glideFactor = SLOWEST_GLIDE + (1 - SLOWEST_GLIDE) * (flickTime - t) / flickTime;
    } else {
        // glideSpeed is still 0 from the start of the drag, so a slow release leaves the content
        // where it is.
        flicked = false;
    }
}

void FlickScroll::OnScroll(const PointerEventData& e) {
    if (moving || dragging || !target.Get()) return;
    // Turned away shows what lies before: content to the right, or down.
    float notches = axis == ScrollAxis::HORIZONTAL ? e.scrollDelta.y - e.scrollDelta.x : -e.scrollDelta.y;
    if (notches == 0) return;
    glideSpeed = 0;
    followVelocity = {};
    SetAxisPosition(AxisPosition() + notches * WHEEL_STEP);
    Clamp();
    followPosition = target->AnchoredPosition();
}

void FlickScroll::MoveTo(Vec2 position, std::function<void()> done) {
    movePosition = followPosition = position;
    // During a move only the destination changes; the first call's callback is kept and this one
    // is not stored.
    if (moving) return;
    moving = true;
    arrived = std::move(done);
}

void FlickScroll::Update() {
    UiRect* t = target.Get();
    if (!moving || !t) return;
    Vec2 at = t->AnchoredPosition();
    if (std::fabs(at.x - movePosition.x) > MOVE_ARRIVED) {
        Vec2 left = movePosition - at;
        float distance = left.Length();
        // At most MOVE_STEP per frame: from four steps away it covers a quarter of the way. The
        // last, shorter step lands exactly on the destination.
        t->SetAnchoredPosition(distance <= MOVE_STEP ? movePosition : at + left * (MOVE_STEP / distance));
        return;
    }
    t->SetAnchoredPosition(movePosition);
    followPosition = movePosition;
    moving = false;
    // The move is already marked finished and the callback taken out of its field, so the callback
    // may start another move.
    if (auto done = std::move(arrived)) done();
}

void FlickScroll::LateUpdate() {
    UiRect* t = target.Get();
    if (!t) return;
    float dt = FrameTime();
    if (dragging) {
        Vec2 at = t->AnchoredPosition();
        // Both axes are eased, but drag steps change only the scroll axis of followPosition, so
        // the other axis is held at its value from the start of the drag.
        for (int a = 0; a < 2; ++a)
            At(at, a) =
                SmoothDamp(At(at, a), At(followPosition, a), At(followVelocity, a), FOLLOW_TIME, FOLLOW_TOP_SPEED, dt);
        t->SetAnchoredPosition(at);
    } else if (std::fabs(glideSpeed) > GLIDE_STOP) {
        glideSpeed *= glideFactor;
        SetAxisPosition(AxisPosition() + glideSpeed * (axis == ScrollAxis::VERTICAL ? VERTICAL_GLIDE_STEP : dt));
    }
    Clamp();
}

void FlickScroll::Clamp() {
    float at = AxisPosition();
    if (at >= maxPosition || at <= minPosition) {
        SetAxisPosition(at >= maxPosition ? maxPosition : minPosition);
        followVelocity = {};
    }
}

}  // namespace floe
