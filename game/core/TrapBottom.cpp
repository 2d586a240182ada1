/*
 * Switches a ground trap between set and sprung. ReStart arms the box and shows the trap with its
 * highlight; Play hides both, disarms the box and runs the break clip. The children are looked up
 * once in Awake and a missing one is skipped, so Awake must run before the others.
 */
#include "TrapBottom.h"

#include "TrapCollider.h"
#include "engine/anim/Armature.h"
#include "engine/core/GameObject.h"

namespace floe {
namespace {
void Show(GameObject* object, bool show) {
    if (object) object->SetActive(show);
}
constexpr Vec2 COLLIDER_OFFSET{0, -0.1f};
constexpr Vec2 COLLIDER_SIZE{0.62f, 0.08f};
constexpr Vec3 ANIM_AT{0, -0.45f, 0};
}  // namespace

void TrapBottom::Awake() {
    GameObject& o = Object();
    xianjing = o.FindChild("xianjing");
    highlight = o.FindChild("xianjingfaguang");
    highlightOff = o.FindChild("xianjingfaguang/xianjingfaguang");
    highlightOn = o.FindChild("xianjingfaguang/xianjingfaguang_on");
    // This glow hangs on the piece, beside the trap, so it is reached through the parent.
    if (GameObject* parent = o.Parent()) pieceGlow = parent->FindChild("faguang");
    trapAnim = o.FindChild("TrapAnim");
    if (trapAnim) {
        trapAnim->GetTransform().localPosition = ANIM_AT;
        animation = trapAnim->GetComponent<Armature>();
    }
}

bool TrapBottom::Armed() const { return TrapCollider::Armed(Object()); }

void TrapBottom::ReStart() {
    TrapCollider::Arm(Object(), COLLIDER_OFFSET, COLLIDER_SIZE);
    Show(xianjing, true);
    Show(highlight, true);
    Show(pieceGlow, false);
    Show(trapAnim, false);
    HighLightReset();
}

// Undoes the swap of these two looks that TriggerLine::Reset makes.
void TrapBottom::HighLightReset() {
    Show(highlightOff, true);
    Show(highlightOn, false);
}

void TrapBottom::Play() {
    Show(xianjing, false);
    Show(highlight, false);
    TrapCollider::Disarm(Object());  // harmless from now on
    Show(pieceGlow, true);
    Show(trapAnim, true);
    if (animation) animation->Play(BREAK_CLIP, 1);
}

}  // namespace floe
