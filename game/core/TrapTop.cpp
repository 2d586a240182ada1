/*
 * Switches a hanging trap between set and broken through TrapCollider and the visibility of its
 * children. ReStart can follow Play on the same object, since it arms the box again, hides the
 * break animation and restores the unlit glow.
 */
#include "TrapTop.h"

#include "TrapCollider.h"
#include "engine/anim/Armature.h"
#include "engine/core/GameObject.h"

namespace floe {
namespace {
void Show(GameObject* object, bool show) {
    if (object) object->SetActive(show);
}
constexpr Vec2 COLLIDER_OFFSET{0, -0.56f};
constexpr Vec2 COLLIDER_SIZE{0.62f, 0.08f};
}  // namespace

void TrapTop::Awake() {
    GameObject& o = Object();
    xianjing = o.FindChild("xianjing");
    faguang = o.FindChild("faguang");
    faguangOff = o.FindChild("faguang/faguang");
    faguangOn = o.FindChild("faguang/faguang_on");
    trapAnim = o.FindChild("TrapAnim");
    animation = trapAnim ? trapAnim->GetComponent<Armature>() : nullptr;
}

bool TrapTop::Armed() const { return TrapCollider::Armed(Object()); }

void TrapTop::ReStart() {
    TrapCollider::Arm(Object(), COLLIDER_OFFSET, COLLIDER_SIZE);
    Show(xianjing, true);
    Show(faguang, true);
    Show(trapAnim, false);
    HighLightReset();
}

// TriggerLine::Reset flips the looks at these child paths the other way when the column becomes
// the next to act on.
void TrapTop::HighLightReset() {
    Show(faguangOff, true);
    Show(faguangOn, false);
}

void TrapTop::Play() {
    Show(xianjing, false);
    Show(faguang, false);
    TrapCollider::Disarm(Object());
    Show(trapAnim, true);
    if (animation) animation->Play(BREAK_CLIP, 1);
}

}  // namespace floe
