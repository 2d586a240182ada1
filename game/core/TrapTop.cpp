#include "TrapTop.h"

#include "engine/anim/Armature.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"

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

BoxCollider* TrapTop::Collider() const { return Object().GetComponent<BoxCollider>(); }

bool TrapTop::Armed() const {
    BoxCollider* box = Collider();
    return box && box->Enabled();
}

void TrapTop::ReStart() {
    // The collider is made once and afterwards only switched, so a reused piece allocates nothing.
    BoxCollider* box = Collider();
    if (!box) {
        box = Object().AddComponent<BoxCollider>();
        box->SetOffset(COLLIDER_OFFSET);
        box->SetSize(COLLIDER_SIZE);
    }
    box->SetEnabled(true);
    Show(xianjing, true);
    Show(faguang, true);
    Show(trapAnim, false);
    HighLightReset();
}

void TrapTop::HighLightReset() {
    Show(faguangOff, true);
    Show(faguangOn, false);
}

void TrapTop::Play() {
    Show(xianjing, false);
    Show(faguang, false);
    if (BoxCollider* box = Collider()) box->SetEnabled(false);
    Show(trapAnim, true);
    if (animation) animation->Play(BREAK_CLIP, 1);
}

}  // namespace floe
