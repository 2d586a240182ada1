// The reveal of a stamp won by the run, on the scenery's "BackGround/Stamp": the result screen
// shows it, and two taps play it out. The first tap (allowed 1 s after it shows) breaks the ice
// over the stamp; 0.55 s later the stamp comes forward, its ray and star shine start 0.35 s
// after that, and the second tap sends the stamp to the share card. 1.1 s later the reveal
// hides itself, set back for the next stamp, and the card takes the won stamp.
//
// Scene data: {"type": "GainStampUI", "BG": {"ref": "./BG"}}, the parts "Show/Ice",
// "Show/IceBreak" (the breaking ice, where the ice is), "Show/Light", "Show/Stamp" (with
// "StampRay" and the clips "StampMoveAnimation" and "StampMoveToAnimation") and
// "Show/StarShine" under its object. The three skeletal animations are built inside its
// canvas, at their pictures' own size.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Scheduler.h"
#include "engine/core/SingleInstance.h"

namespace floe {

class Animation;
class Armature;
class GameObject;

class GainStampUI : public SingleInstance<GainStampUI> {
public:
    static constexpr const char* INSTANCE_NAME = "GainStampUI";
    static constexpr float FIRST_TAP_DELAY = 1.0f;        // from showing to the first tap allowed
    static constexpr float ICE_BREAK_TIME = 0.55f;        // from the ice breaking to the stamp
    static constexpr float SHINE_DELAY = 0.35f;           // from the stamp to its ray and star shine
    static constexpr float SEND_TIME = 1.1f;              // from the second tap to the reset
    static constexpr float REVEAL_RATING_PROGRESS = 100;  // a won stamp asks as a full result does
    static constexpr float REVEAL_RATING_DELAY = 0.5f;
    static constexpr float RAY_FADE_INTERVAL = 0.01f;
    static constexpr float RAY_FADE_STEP = 0.01f;  // alpha taken off each interval
    static constexpr Vec3 STAMP_REST_POSITION{0.2f, 0, -1};
    static constexpr float STAMP_REST_ROTATION = -16;  // degrees

    void Load(FieldReader& fields) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // What the next tap does: break the ice, or send the stamp to the card.
    bool isClickIce = false;
    bool isClickStamp = false;

private:
    void BreakIce();
    void ShowStamp();
    void StartRay();
    void StartStarShine();
    void SendStampToCard();
    void FadeRay();
    void ResetReveal();

    GameObject* BG = nullptr;
    GameObject* ice = nullptr;
    GameObject* lightShine = nullptr;
    GameObject* stamp = nullptr;
    GameObject* stampRayObj = nullptr;
    GameObject* starShineObj = nullptr;
    GameObject* stampIceObj = nullptr;
    Animation* stampClips = nullptr;
    Armature* iceBreak = nullptr;
    CallId rayFade = 0;
};

}  // namespace floe
