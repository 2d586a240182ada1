/*
 * Checks the emitter by counting and inspecting live particles after a known number of frames, and
 * once by reading pixels. The frames add up to 45 a second, so counts follow from rate, burst and
 * lifetime. An emitter starts by itself, so tests that want a single particle first call
 * Stop(true) and then Emit(1). Randomness is either pinned by giving a range two equal ends or
 * made repeatable by seeding.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/UiComponents.h"

namespace floe::test {
namespace {

class UiParticleTest : public RenderFixture {
protected:
    UiParticleTest() { RegisterUiComponents(ComponentRegistry::Global()); }
    ParticleEmitter* MakeEmitter(Vec3 position = {0, 0, 0}) {
        GameObject* o = GameObject::Create("Emitter");
        o->GetTransform().localPosition = position;
        auto* e = o->AddComponent<ParticleEmitter>();
        // Equal ends give each particle exactly one second, so a test can work out how many are
        // alive at a given time.
        e->lifetime = {1, 1};
        return e;
    }
};

TEST_F(UiParticleTest, RateAndBurstSpawnAndLifetimeExpires) {
    ParticleEmitter* e = MakeEmitter();
    e->rate = 10;
    e->burst = 5;
    Step();
    // Exact, because one frame at 10 a second is worth only about 0.22 of a particle.
    EXPECT_EQ(e->Particles().size(), 5u) << "the burst comes at once";
    Step(44);  // one second in all
    // The tolerance of 1 covers a particle spawning or expiring right at the edge of a frame.
    EXPECT_NEAR(double(e->Particles().size()), 5 + 10, 1);
    // 68 frames in all, about 1.51 s, so what is alive is what the rate spawned in the last
    // second.
    Step(23);
    // The burst (and the earliest of the rate) have lived their second; new ones keep coming.
    EXPECT_NEAR(double(e->Particles().size()), 10, 1);

    e->Stop();
    EXPECT_FALSE(e->IsEmitting());
    EXPECT_TRUE(e->IsAlive()) << "what is out keeps flying";
    // Slightly over a second, so even a particle born just before Stop has expired.
    Step(46);
    EXPECT_EQ(e->Particles().size(), 0u);
    EXPECT_FALSE(e->IsAlive());

    e->Play();
    Step(10);
    // At 10 a second these 10 frames spawn only about 2, so more than 5 means that Play fired the
    // burst again.
    EXPECT_GT(e->Particles().size(), 5u);
    // With true the live particles are removed at once, without a frame in between.
    e->Stop(true);
    EXPECT_EQ(e->Particles().size(), 0u);
}

TEST_F(UiParticleTest, ACycleWithoutLoopingEmitsOnceAndLoopingBurstsEveryCycle) {
    ParticleEmitter* once = MakeEmitter();
    once->looping = false;
    once->duration = 0.5f;
    once->rate = 20;
    // Longer than the whole test, so nothing expires and the count is the total ever spawned: 20 a
    // second for 0.5 s gives 10.
    once->lifetime = {5, 5};
    ParticleEmitter* looping = MakeEmitter();
    looping->rate = 0;
    looping->burst = 3;
    looping->duration = 0.5f;
    looping->lifetime = {5, 5};
    Step(80);  // 1.78 s
    EXPECT_NEAR(double(once->Particles().size()), 10, 1);
    EXPECT_FALSE(once->IsEmitting());
    // Four bursts of 3; with the rate at 0 nothing else adds to the count, so it is exact.
    EXPECT_EQ(looping->Particles().size(), 12u) << "at 0, 0.5, 1 and 1.5 s";
}

TEST_F(UiParticleTest, ParticlesFlyInTheWorldUnderGravityAndFreezeWithTime) {
    ParticleEmitter* e = MakeEmitter({2, 3, 0});
    e->playOnAwake = false;
    // Must come before Emit, as it would clear the emitted particle too.
    e->Stop(true);
    e->startSpeed = {0, 0};
    e->gravity = {0, -10};
    e->lifetime = {10, 10};
    e->Emit(1);
    e->GetTransform().localPosition = {-5, 0, 0};  // moving the emitter leaves it in place
    Step(22);                                      // 0.49 s
    const Particle& p = e->Particles().at(0);
    EXPECT_NEAR(p.position.x, 2, 1e-4);
    // The closed formula gives a fall of about 1.2 units; the tolerance leaves room for motion
    // advanced frame by frame.
    EXPECT_NEAR(p.position.y, 3 - 0.5 * 10 * 0.489 * 0.489, 0.15);
    // Copied, because p refers to the live particle and would change along with it.
    Vec2 before = p.position;
    engine.Clock().SetTimeScale(0);
    Step(20);
    EXPECT_EQ(e->Particles().at(0).position, before);
    EXPECT_FALSE(e->IsEmitting());
}

TEST_F(UiParticleTest, ASeededRunRepeatsExactly) {
    auto run = [this](uint64_t seed) {
        // Seeded before the load, so random draws made while the scene is set up repeat as well.
        Random::Seed(seed);
        EXPECT_TRUE(engine.Scenes().LoadScene("UiParticles").Ok());
        Step(60);
        auto* e = GameObject::Find("Snow")->GetComponent<ParticleEmitter>();
        std::vector<float> out;
        for (const Particle& p : e->Particles())
            for (float v : {p.position.x, p.position.y, p.velocity.x, p.size, p.rotation, p.color.g}) out.push_back(v);
        return out;
    };
    auto first = run(7);
    auto again = run(7);
    auto other = run(8);
    // Six values per particle, so this asks for more than 40 of them. Without it two empty runs
    // would pass as equal.
    EXPECT_GT(first.size(), 6u * 40);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
}

TEST_F(UiParticleTest, ParticlesAreDrawnInTheWorldAndBadFieldsAreLoadErrors) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->GetTransform().localPosition = {0, 0, -10};
    cam->AddComponent<Camera>();
    ParticleEmitter* e = MakeEmitter({1, 1, 0});
    e->Stop(true);
    e->startSpeed = {0, 0};
    e->startSize = {0.5f, 0.5f};
    // With both colours alike, the particle is red however the two are combined.
    e->startColor = e->startColor2 = {1, 0, 0, 1};
    e->Emit(1);
    Step();
    auto shot = Shot();
    ASSERT_TRUE(shot);
    // World (1, 1) is 100 pixels right of and above the middle of the screen.
    EXPECT_TRUE(Near(At(*shot, 1060, 640), RED)) << At(*shot, 1060, 640);
    // At 100 pixels per unit, a size of 0.5 reaches 25 pixels from the centre, so 40 is clear of
    // it.
    EXPECT_TRUE(Near(At(*shot, 1060 + 40, 640), BLACK)) << "a quarter unit from its middle is outside";

    Status bad = engine.Scenes().LoadScene("UiBadParticles");
    ASSERT_FALSE(bad.Ok());
    EXPECT_NE(bad.ErrorMessage().find("lifetime"), std::string::npos) << bad.ErrorMessage();
}

}  // namespace
}  // namespace floe::test
