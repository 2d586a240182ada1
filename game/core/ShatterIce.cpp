/*
 * Shows an ice piece in one of two forms, "height0" on step 0 and "suibingposui" above it, and
 * kills the hero who hits it undefused. ToSuibing and ToAibing dress both forms at once, so a
 * later change of step needs only to swap them. FixedUpdate makes that swap, and once Shatter has
 * set blPlay it plays the breaking frames instead and switches the object off. ReStart readies the
 * piece for its next use.
 */
#include "ShatterIce.h"

#include "Hero.h"
#include "Platform.h"
#include "engine/anim/Armature.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace floe {
namespace {
void Show(GameObject* object, bool show) {
    if (object) object->SetActive(show);
}
bool Shown(const GameObject* object) { return object && object->ActiveSelf(); }
}  // namespace

void ShatterIce::Load(FieldReader& f) {
    f.Read("spriteArray", spriteArray);
    f.Read("suibing", suibing);
    f.Read("aibing", aibing);
    f.Read("frameRate", frameRate);
    f.Read("framePivot", framePivot);
    // FixedUpdate divides by it, so 0 must not get through.
    if (frameRate < 1) frameRate = 1;
}

void ShatterIce::Awake() {
    GameObject& o = Object();
    piece = o.GetComponent<Platform>();
    faguang = o.FindChild("faguang");
    suibingposui = o.FindChild("suibingposui");
    frames = suibingposui ? suibingposui->GetComponent<SpriteRenderer>() : nullptr;
    // Position and pivot are kept because Shatter changes both: ReStart restores the position,
    // ToSuibing and ToAibing the pivot.
    if (suibingposui) framesAt = suibingposui->GetTransform().localPosition;
    if (frames) lookPivot = frames->pivot;
    height0 = o.FindChild("height0");
    noBreak = o.FindChild("height0/noBreak");
    breakBingmian = o.FindChild("height0/breakBingmian");
    height0Faguang = o.FindChild("height0/faguang");
    breakAnimation = breakBingmian ? breakBingmian->GetComponent<Armature>() : nullptr;
    lastHeight = Step();
    Show(suibingposui, lastHeight > 0);
    Show(height0, lastHeight <= 0);
    Show(faguang, false);
}

int ShatterIce::Step() const { return piece ? piece->platformHeight : 0; }

void ShatterIce::ReStart() {
    Show(faguang, false);
    Show(height0Faguang, false);
    blPlay = false;
    // The object was switched off if its frames ran to the end. The picture and pivot are not
    // reset here; ToSuibing or ToAibing does that.
    Object().SetActive(true);
    frame = 0;
    if (suibingposui) suibingposui->GetTransform().localPosition = framesAt;
    if (breakAnimation) breakAnimation->GoToTime(BREAK_CLIP, 0);
}

void ShatterIce::ToSuibing() {
    if (Step() > 0) Show(faguang, false);
    if (frames) {
        frames->picture.Set(suibing);
        frames->pivot = lookPivot;
    }
    Show(noBreak, false);
    Show(height0Faguang, false);
    Show(breakBingmian, true);
}

void ShatterIce::ToAibing(Glow glow) {
    const bool blFaguan = glow == Glow::ON;
    if (Step() > 0) Show(faguang, blFaguan);
    if (frames) {
        frames->picture.Set(aibing);
        frames->pivot = lookPivot;
    }
    Show(noBreak, true);
    Show(height0Faguang, blFaguan);
    Show(breakBingmian, false);
}

void ShatterIce::OnCollisionEnter(const Collision& collision) {
    Hero* hero = Hero::Of(collision.other);
    // The hero is told of every contact, also with a defused or already shattering piece; the
    // tests below only decide whether it kills.
    if (hero && piece) hero->ContactCheck(*piece);
    if (!hero || hero->IsGameOver() || !piece || piece->preOperation || blPlay) return;
    if (Platform::IsTakeOff(*piece)) return;
    Shatter(hero->Object());
    hero->HeroDie(DIE_COLLISION);
}

void ShatterIce::Shatter(GameObject& hero) {
    // On step 0 the armature plays the break and blPlay stays false, so the object is not switched
    // off afterwards.
    if (Step() == 0) {
        if (breakAnimation) breakAnimation->Play(BREAK_CLIP, 1);
        return;
    }
    if (frames && !spriteArray.empty()) {
        frames->picture.Set(spriteArray.front());
        frames->pivot = framePivot;
    }
    if (suibingposui) {
        Vec3 at = GetTransform().Position();
        // The frames stay at the piece's place but move to the hero's depth.
        suibingposui->GetTransform().SetPosition({at.x, at.y, hero.GetTransform().Position().z});
    }
    blPlay = true;
}

void ShatterIce::FixedUpdate() {
    if (!blPlay) {
        int step = Step();
        // Only a change between zero and another step swaps the forms: 0 to 1 does, 1 to 2 does
        // not.
        if ((step == 0) != (lastHeight == 0)) {
            if (step == 0) {
                Show(height0, true);
                // The glow passes to the form now shown, so it must be read before the old one is
                // switched off.
                Show(height0Faguang, Shown(faguang));
                Show(suibingposui, false);
                Show(faguang, false);
            } else {
                Show(suibingposui, true);
                Show(faguang, Shown(height0Faguang));
                Show(height0, false);
            }
        }
        lastHeight = step;
        return;
    }
    // Each picture lasts frameRate fixed updates: at 3, frames 0 to 2 show picture 0 and frame 3
    // shows picture 1. With 5 pictures, frame 15 ends it.
    int index = frame / frameRate;
    if (index >= FrameNumber()) {
        blPlay = false;
        Object().SetActive(false);
        return;
    }
    if (frames) frames->picture.Set(spriteArray[size_t(index)]);
    ++frame;
}

}  // namespace floe
