// A particle emitter in the world (snow, meteors, sparks). While playing it emits `rate`
// particles a second, and `burst` at the start of every cycle of `duration` seconds (once,
// unless looping), from a box of shapeSize world units around its position, each heading
// within `spread` degrees of `direction` (degrees, 0 = +x, 90 = up, turned with the object)
// with a random lifetime, speed, size, spin and colour between startColor and startColor2.
// Emitted particles live in world space on their own: gravity pulls them (world units/s²),
// and over their life they fade to endAlpha and grow to endSize times their start size.
// Drawn by depth like sprites (see WorldDrawable): the picture, sized `size` world units
// across, or plain squares without one; alignToVelocity turns the picture's x axis along
// the flight. Runs on game time; hidden objects neither move nor draw their particles.
// Random picks come from the engine's Random, so a seeded run repeats exactly.
#pragma once

#include <vector>

#include "FloatRange.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/PictureHandle.h"
#include "engine/render/WorldDrawable.h"

namespace floe {

struct Particle {
    Vec2 position, velocity;
    float age = 0, lifetime = 1;
    float size = 0.1f, rotation = 0, spin = 0;
    Color color;
};

class ParticleEmitter : public Component, public WorldDrawable {
public:
    PictureHandle picture;
    bool playOnAwake = true;
    bool looping = true;
    float duration = 5;
    float rate = 10;
    int burst = 0;
    int maxParticles = 1000;
    FloatRange lifetime{5, 5};
    FloatRange startSpeed{1, 1};
    FloatRange startSize{0.1f, 0.1f};
    FloatRange startRotation{0, 0};
    FloatRange spin{0, 0};  // degrees per second
    Color startColor = Color::White();
    Color startColor2 = Color::White();
    float direction = 90;
    float spread = 0;
    Vec2 shapeSize{0, 0};
    Vec2 gravity{0, 0};
    float endAlpha = 1;
    float endSize = 1;
    bool alignToVelocity = false;
    int sortingOrder = 0;

    // Fields: the names above ("picture", "rate", "lifetime": 3 or [2, 4], "startColor", ...).
    void Load(FieldReader& fields) override;

    // Starts emitting from the beginning of a cycle; particles already out keep flying.
    void Play();
    // Stops emitting; with clear, the particles already out vanish too.
    void Stop(bool clear = false);
    void Clear() { particles.clear(); }
    // Emits count particles now (within maxParticles), playing or not.
    void Emit(int count);

    bool IsEmitting() const { return emitting; }
    // Emitting, or particles still flying.
    bool IsAlive() const { return emitting || !particles.empty(); }
    const std::vector<Particle>& Particles() const { return particles; }

    void Awake() override;
    void Update() override;

    float DrawDepth() const override;
    int SortingOrder() const override { return sortingOrder; }
    void DrawWorld(const CameraView& view, Painter& painter) override;

private:
    void Advance(float dt);

    std::vector<Particle> particles;
    bool emitting = false;
    bool burstDue = false;
    float cycleTime = 0;
    float owed = 0;  // the fraction of a particle the rate has built up
};

}  // namespace floe
