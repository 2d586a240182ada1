// Breaking ice (kinds 5, 6, 13, 14): kills the hero that lands on it unless a two-finger action
// made it solid, and then shatters, by frame pictures or, at height step 0, by its skeletal
// "breakBingmian" animation. Shows a breaking or a solid look, and switches between its
// raised variant and its step-0 variant ("height0") when its height step crosses 0.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/PictureRef.h"

namespace floe {

class Armature;
class GameObject;
class Platform;
class SpriteRenderer;

class ShatterIce : public Component {
public:
    static constexpr const char* BREAK_CLIP = "Break";

    // Scene fields: the shatter frames, the breaking and the solid look.
    std::vector<PictureRef> spriteArray;
    PictureRef suibing;
    PictureRef aibing;
    int frameRate = 1;  // physics steps per frame
    // Where the piece's origin sits in a shatter frame (0..1 from its bottom left); the looks
    // use the renderer's own pivot.
    Vec2 framePivot{0.5f, 0.5f};

    void Load(FieldReader& fields) override;
    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;

    // Whether the solid look lights its glow (made solid by the player) or not (disguised).
    enum class Glow { OFF, ON };

    void ToSuibing();
    void ToAibing(Glow glow);
    void ReStart();

    bool BlPlay() const { return blPlay; }
    int FrameNumber() const { return int(spriteArray.size()); }

private:
    int Step() const;
    void Shatter(GameObject& hero);

    Platform* piece = nullptr;
    GameObject* faguang = nullptr;
    GameObject* suibingposui = nullptr;
    SpriteRenderer* frames = nullptr;
    GameObject* height0 = nullptr;
    GameObject* noBreak = nullptr;
    GameObject* breakBingmian = nullptr;
    GameObject* height0Faguang = nullptr;
    Armature* breakAnimation = nullptr;
    Vec3 framesAt;
    Vec2 lookPivot{0.5f, 0.5f};  // the frame picture's place on the piece, for the next use
    int lastHeight = 0;
    bool blPlay = false;
    int frame = 0;
};

}  // namespace floe
