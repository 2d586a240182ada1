// The death object, a child of the hero: after a collision it lifts the bear by 1.0 over two
// physics steps, turns it to the front, lets it fall to the water and starts the splash; after
// a fall it shows the fall picture and starts the splash at once.
#pragma once

#include "GameController.h"
#include "ShuiHua.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scheduler.h"

namespace floe {

class Rigidbody;

class BearDie : public Component {
public:
    static constexpr int frameSpriteChange = 2;
    static constexpr float move = 1;
    static constexpr int frameRate = 2;
    static constexpr float speed = move / float(frameRate);
    static constexpr float FALL_DELAY = 0.4f;  // seconds the bear hangs before it falls
    static constexpr float WATER_LINE = -2.52f;
    // Pivots of the two death pictures (between the feet, as the role model's).
    static constexpr Vec2 DIE_DEFAULT_PIVOT{0.5f, 0.0536f};
    static constexpr Vec2 DIE_FRONT_PIVOT{0.5f, 0.0375f};

    Prefab shuiHua;

    void Load(FieldReader& fields) override;
    void FixedUpdate() override;

    // Starts the death of `type` at `position` (the role model's), with the hero's body.
    void Play(Rigidbody* heroBody, Vec3 position, DieType type);
    // Hides the death object and undoes what a death under way changed (restart, relive).
    void Stop();

    bool Lifting() const { return blPlay; }
    ShuiHua* Splash() const { return splash.Get(); }

private:
    void ShowPicture(const char* name, Vec2 pivot);
    void StartFall();
    void StartSplash();

    Rigidbody* body = nullptr;
    float gravityScale = 0;
    bool gravityTaken = false;
    bool blPlay = false;
    int frameCount = 0;
    int roleId = 1;
    Handle<ShuiHua> splash;
    CallId pending = 0;
};

}  // namespace floe
