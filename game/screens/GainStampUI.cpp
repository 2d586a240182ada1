/*
 * Plays the reveal as a chain of delayed calls. OnEnable arms the first tap; BreakIce leads to
 * ShowStamp, which arms the second tap and later starts the ray and shine; SendStampToCard leads
 * to ResetReveal. Update only turns a pointer press into the step whose flag is set. ResetReveal
 * hides the object and puts its parts back, so enabling it again starts another reveal.
 */
#include "GainStampUI.h"

#include "ScreenParts.h"

#include "RatingManager.h"

#include <string>
#include <vector>

#include "Pause.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Armature.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Visual.h"
#include "engine/input/Input.h"
#include "game/audio/AudioManager.h"

namespace floe {
namespace {

constexpr const char* ICE_BREAK_CLIP = "GainStamp";
constexpr const char* RAY_CLIP = "StampRay";
constexpr const char* STAR_SHINE_CLIP = "StarShine";
constexpr const char* STAMP_MOVE_CLIP = "StampMoveAnimation";
constexpr const char* STAMP_MOVE_TO_CLIP = "StampMoveToAnimation";

// The host's armature with the skeletal animation NAME (data/Skeletal/NAME/NAME_ske) built
// afresh; nullptr when it does not load.
Armature* LoadSkeletal(GameObject* host, const std::string& name) {
    // An armature already on the host is reused, so a repeated reveal does not add a second
    // component.
    if (!host) return nullptr;
    Armature* armature = host->GetComponent<Armature>();
    if (!armature) armature = host->AddComponent<Armature>();
    // A skeleton that does not load is logged by the armature; the reveal goes on without it.
    return armature->Load("Skeletal/" + name + "/" + name + "_ske") ? armature : nullptr;
}

}  // namespace

void GainStampUI::Load(FieldReader& fields) { fields.Read("BG", BG); }

void GainStampUI::Awake() {
    ice = Object().FindChild("Show/Ice");
    lightShine = Object().FindChild("Show/Light");
    stamp = Object().FindChild("Show/Stamp");
    stampRayObj = Object().FindChild("Show/Stamp/StampRay");
    starShineObj = Object().FindChild("Show/StarShine");
    stampClips = stamp ? stamp->GetComponent<Animation>() : nullptr;
    stampIceObj = Object().FindChild("Show/IceBreak");
    iceBreak = LoadSkeletal(stampIceObj, ICE_BREAK_CLIP);
    if (iceBreak) iceBreak->GoToTime(ICE_BREAK_CLIP, 0);
}

void GainStampUI::OnEnable() {
    ScreenParts::Show(BG, true);
    // Until this call runs neither flag is set, so earlier taps fall through Update without
    // effect.
    Engine::Current().Calls().Delay(
        FIRST_TAP_DELAY, [this] { isClickIce = true; }, this);
}

void GainStampUI::Update() {
    if (!Input::PointerDown()) return;
    // The flag is cleared before its step runs, and the else keeps one press to one step: the tap
    // that breaks the ice cannot also send the stamp.
    if (isClickIce) {
        isClickIce = false;
        BreakIce();
    } else if (isClickStamp) {
        isClickStamp = false;
        SendStampToCard();
    }
}

void GainStampUI::BreakIce() {
    ScreenParts::Show(stampIceObj, true);
    if (iceBreak) iceBreak->Play(ICE_BREAK_CLIP, 1);
    ScreenParts::Show(ice, false);
    ScreenParts::Show(lightShine, false);
    Engine::Current().Calls().Delay(
        ICE_BREAK_TIME, [this] { ShowStamp(); }, this);
}

void GainStampUI::ShowStamp() {
    // Armed before the ray and shine start, so the second tap does not have to wait for
    // SHINE_DELAY.
    isClickStamp = true;
    if (stampClips) stampClips->Play(STAMP_MOVE_CLIP);
    Engine::Current().Calls().Delay(
        SHINE_DELAY,
        [this] {
            StartRay();
            StartStarShine();
        },
        this);
}

void GainStampUI::StartRay() {
    ScreenParts::Show(stampRayObj, true);
    if (Armature* ray = LoadSkeletal(stampRayObj, RAY_CLIP)) ray->Play(RAY_CLIP, 0);
}

void GainStampUI::StartStarShine() {
    ScreenParts::Show(starShineObj, true);
    if (Armature* shine = LoadSkeletal(starShineObj, STAR_SHINE_CLIP)) shine->Play(STAR_SHINE_CLIP, 1);
    if (AudioManager* audio = AudioManager::Existing()) audio->PlayWithType(AUDIOCLIP_STAMP, AUDIOTYPE_EFFECT, 0);
}

void GainStampUI::SendStampToCard() {
    if (stampClips) stampClips->Play(STAMP_MOVE_TO_CLIP);
    if (Animation* rayClips = stampRayObj ? stampRayObj->GetComponent<Animation>() : nullptr) rayClips->Play();
    Scheduler& calls = Engine::Current().Calls();
    // Any earlier fade is cancelled first, so that a single repeat runs and rayFade is the id that
    // stops it.
    if (rayFade) calls.Cancel(rayFade);
    rayFade = calls.Repeat(
        RAY_FADE_INTERVAL, RAY_FADE_INTERVAL, [this] { FadeRay(); }, this);
    calls.Delay(
        SEND_TIME,
        [this] {
            if (RatingManager* rating = RatingManager::Instance())
                rating->Rating(REVEAL_RATING_PROGRESS, REVEAL_RATING_DELAY);
            ResetReveal();
        },
        this);
}

// Takes RAY_FADE_STEP off the alpha of each visual under the ray at each interval. From alpha 1
// that is about a hundred steps of 0.01 s, roughly one second, which fits within the 1.1 s of
// SEND_TIME.
void GainStampUI::FadeRay() {
    std::vector<Visual*> parts;
    if (stampRayObj) stampRayObj->GetComponentsInChildren<Visual>(parts, true);
    for (Visual* part : parts) {
        Color color = part->GetColor();
        // The first part with no more than one step of alpha left ends the fade for the whole ray,
        // so the subtraction below never takes alpha under zero.
        if (color.a <= RAY_FADE_STEP) {
            Engine::Current().Calls().Cancel(rayFade);
            rayFade = 0;
            return;
        }
        color.a -= RAY_FADE_STEP;
        part->SetColor(color);
    }
}

void GainStampUI::ResetReveal() {
    // The fade may still be running here, and without the cancel it would go on lowering alpha
    // after the reset.
    if (rayFade) Engine::Current().Calls().Cancel(rayFade);
    rayFade = 0;
    isClickIce = false;
    isClickStamp = false;
    ScreenParts::Show(BG, false);
    ScreenParts::Show(stampRayObj, false);
    ScreenParts::Show(ice, true);
    ScreenParts::Show(lightShine, true);
    if (stamp) {
        // Fixed rest values are written rather than remembered ones, so it does not matter where
        // the clips left the stamp.
        stamp->GetTransform().localPosition = STAMP_REST_POSITION;
        stamp->GetTransform().localRotation = STAMP_REST_ROTATION;
    }
    Object().SetActive(false);
    // Back to the point where Awake left it, so the next reveal starts from the same state as the
    // first.
    if (iceBreak) iceBreak->GoToTime(ICE_BREAK_CLIP, 0);
    ScreenParts::Show(stampIceObj, false);
    if (Pause* result = Pause::Existing()) result->SetStampImage(nullptr);
}

}  // namespace floe
