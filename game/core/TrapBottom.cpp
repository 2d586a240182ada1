#include "TrapBottom.h"

#include "engine/anim/Armature.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"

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
    if (GameObject* parent = o.Parent()) pieceGlow = parent->FindChild("faguang");
    trapAnim = o.FindChild("TrapAnim");
    if (trapAnim) {
        trapAnim->GetTransform().localPosition = ANIM_AT;
        animation = trapAnim->GetComponent<Armature>();
    }
}

BoxCollider* TrapBottom::Collider() const { return Object().GetComponent<BoxCollider>(); }

bool TrapBottom::Armed() const {
    BoxCollider* box = Collider();
    return box && box->Enabled();
}

void TrapBottom::ReStart() {
    // The collider is made once and afterwards only switched, so a reused piece allocates nothing.
    BoxCollider* box = Collider();
    if (!box) {
        box = Object().AddComponent<BoxCollider>();
        box->SetOffset(COLLIDER_OFFSET);
        box->SetSize(COLLIDER_SIZE);
    }
    box->SetEnabled(true);
    Show(xianjing, true);
    Show(highlight, true);
    Show(pieceGlow, false);
    Show(trapAnim, false);
    HighLightReset();
}

void TrapBottom::HighLightReset() {
    Show(highlightOff, true);
    Show(highlightOn, false);
}

void TrapBottom::Play() {
    Show(xianjing, false);
    Show(highlight, false);
    if (BoxCollider* box = Collider()) box->SetEnabled(false);  // harmless from now on
    Show(pieceGlow, true);
    Show(trapAnim, true);
    if (animation) animation->Play(BREAK_CLIP, 1);
}

}  // namespace floe
