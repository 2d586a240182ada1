/*
 * Simulates and draws particles kept in world space, so moving the emitter does not carry along
 * those already emitted. Play arms a burst and starts a cycle; Update passes the frame time to
 * Advance, which moves the live particles, drops the expired ones and then adds new ones through
 * Emit. Stop without clearing lets the remaining particles live out their time.
 */
#include "ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/CameraView.h"
#include "engine/render/Painter.h"

namespace floe {
namespace {
constexpr float DEGREES = 3.14159265358979f / 180.0f;
Color Mix(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
}  // namespace

void ParticleEmitter::Load(FieldReader& f) {
    PictureRef ref;
    if (f.Read("picture", ref)) picture.Set(ref);
    f.Read("playOnAwake", playOnAwake);
    f.Read("looping", looping);
    if (f.Read("duration", duration) && duration <= 0) {
        f.Fail("duration", "must be more than 0");
        duration = 5;
    }
    if (f.Read("rate", rate) && rate < 0) {
        f.Fail("rate", "must not be negative");
        rate = 0;
    }
    f.Read("burst", burst);
    f.Read("maxParticles", maxParticles);
    if (f.Read("lifetime", lifetime) && lifetime.min <= 0) {
        f.Fail("lifetime", "must be more than 0");
        lifetime = {1, 1};
    }
    f.Read("startSpeed", startSpeed);
    f.Read("startSize", startSize);
    f.Read("startRotation", startRotation);
    f.Read("spin", spin);
    f.Read("startColor", startColor);
    // Copied between the two reads so that a scene giving only startColor gets a single colour.
    startColor2 = startColor;
    f.Read("startColor2", startColor2);
    f.Read("direction", direction);
    f.Read("spread", spread);
    f.Read("shapeSize", shapeSize);
    f.Read("gravity", gravity);
    f.Read("endAlpha", endAlpha);
    f.Read("endSize", endSize);
    f.Read("alignToVelocity", alignToVelocity);
    f.Read("sortingOrder", sortingOrder);
}

void ParticleEmitter::Awake() {
    if (playOnAwake) Play();
}

void ParticleEmitter::Play() {
    emitting = true;
    burstDue = true;
    cycleTime = 0;
    owed = 0;
}

void ParticleEmitter::Stop(bool clear) {
    emitting = false;
    burstDue = false;
    if (clear) particles.clear();
}

void ParticleEmitter::Emit(int count) {
    const Transform& t = GetTransform();
    Vec2 origin = t.Position().XY();
    float turn = t.Rotation();
    // Once maxParticles is reached the rest of the count is dropped, not saved for later.
    for (int i = 0; i < count && int(particles.size()) < maxParticles; ++i) {
        Particle p;
        p.position = origin + Vec2{Random::Range(-0.5f, 0.5f) * shapeSize.x, Random::Range(-0.5f, 0.5f) * shapeSize.y};
        // spread is the full width of the fan: direction 90 and spread 30 on an unturned object
        // give angles from 75 to 105.
        float angle = (direction + turn + Random::Range(-0.5f, 0.5f) * spread) * DEGREES;
        float speed = startSpeed.Pick();
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        // The lower bound keeps the division by lifetime in DrawWorld away from zero.
        p.lifetime = std::max(0.001f, lifetime.Pick());
        p.size = startSize.Pick();
        p.rotation = startRotation.Pick();
        p.spin = spin.Pick();
        p.color = Mix(startColor, startColor2, Random::Value());
        particles.push_back(p);
    }
}

void ParticleEmitter::Update() {
    float dt = Engine::HasCurrent() ? Engine::Current().Clock().DeltaTime() : 0;
    Advance(dt);
}

void ParticleEmitter::Advance(float dt) {
    // A due burst goes through even when no time passes, so Play shows its burst while the clock
    // stands still.
    if (dt <= 0 && !burstDue) return;
    for (Particle& p : particles) {
        p.age += dt;
        // Velocity changes first, so the position step below already uses the new velocity.
        p.velocity = p.velocity + gravity * dt;
        p.position = p.position + p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    // Expired particles go before any are emitted, which frees their room under maxParticles. New
    // ones are added after the movement loop, so they start at age 0 where they were emitted.
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emitting) return;
    if (burstDue) {
        burstDue = false;
        Emit(burst);
    }
    cycleTime += dt;
    // Past the end of a cycle, only its own share of the rate is emitted.
    float emitTime = dt;
    // With duration 5, a step of 0.25 that brings cycleTime to 5.1 emits for only 0.15.
    if (cycleTime >= duration && !looping) emitTime -= cycleTime - duration;
    // owed carries the fraction between steps, so low rates still emit: rate 10 over 0.25 owes
    // 2.5, emits 2 and keeps 0.5.
    owed += rate * std::max(0.0f, emitTime);
    int due = int(std::floor(owed));
    owed -= float(due);
    Emit(due);
    if (cycleTime >= duration) {
        if (looping) {
            // The overshoot is kept, so 5.1 with duration 5 continues at 0.1 and the cycles do not
            // drift.
            cycleTime = std::fmod(cycleTime, duration);
            Emit(burst);
        } else {
            emitting = false;
        }
    }
}

float ParticleEmitter::DrawDepth() const { return GetTransform().Position().z; }

void ParticleEmitter::DrawWorld(const CameraView& view, Painter& painter) {
    if (particles.empty()) return;
    // Without a picture the particles are drawn as plain squares.
    Vec2 px = picture.Empty() ? Vec2{1, 1} : picture.Size(&Object());
    if (px.x <= 0 || px.y <= 0) return;
    float aspect = px.y / px.x;
    float largest = 0;
    // One region serves all particles, so it is chosen for the greatest width any of them reaches,
    // counting growth towards endSize.
    for (const Particle& p : particles) largest = std::max(largest, p.size * std::max(1.0f, endSize));
    PictureRegion region;
    // The scale is the width on screen over the picture's own: 2 units at 50 pixels per unit with
    // a picture 200 wide give 0.5.
    if (!picture.Empty()) region = picture.Region(largest * view.pixelsPerUnit / px.x, &Object());
    Affine2 toScreen = view.WorldToScreenMap();
    for (const Particle& p : particles) {
        float life = Clamp01(p.age / p.lifetime);
        // size is the particle's width, and the height follows from the aspect. endSize is a
        // factor, so size 2 with endSize 0.5 is 1.5 wide at half its life.
        float w = p.size * Lerp(1, endSize, life);
        Color c = p.color;
        c.a *= Lerp(1, endAlpha, life);
        if (w <= 0 || c.a <= 0) continue;
        // atan2 gives radians; dividing by DEGREES turns them into degrees, the unit of rotation.
        float turn = alignToVelocity ? std::atan2(p.velocity.y, p.velocity.x) / DEGREES : p.rotation;
        Affine2 pose = toScreen * Affine2::Pose(p.position, turn, {1, 1});
        Rect local{-w / 2, -w * aspect / 2, w, w * aspect};
        if (picture.Empty())
            painter.FillRect(pose, local, c);
        else
            painter.DrawBitmap(region.bitmap, region.source, pose, local, c);
    }
}

}  // namespace floe
