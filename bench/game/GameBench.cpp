// Figures of the gameplay core: simulated seconds per wall second of a level played
// by the automatic player headless; heap allocations per landing once warm; physics step time
// with the full window of pieces.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "engine/app/AppSession.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/device/Device.h"
#include "engine/physics/PhysicsModule.h"
#include "game/GameComponents.h"
#include "game/core/HeadlessRun.h"
#include "game/core/Hero.h"
#include "game/core/PlatformPool.h"
#include "game/core/RunReport.h"

// Counting allocations: new is malloc here, so delete is free (the compiler cannot see that).
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
static std::atomic<long> allocations{0};
void* operator new(std::size_t n) {
    ++allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using namespace floe;
using Clock = std::chrono::steady_clock;

int main(int argc, char** argv) {
    // A level name or file; the longest built-in level by default.
    std::string level = argc > 1 ? argv[1] : "31";
    Resources::SetRoot(FLOE_SOURCE_DATA);
    // A private data folder of its own, so the benchmark never touches a player's store.
    char folder[] = "/tmp/floe-bench-game-XXXXXX";
    if (!mkdtemp(folder)) return 1;
    Device::SetDataFolder(folder);
    RegisterGameComponents(ComponentRegistry::Global());
    {
        // 1. A whole run by the automatic player.
        AppSession session(640, 360);
        if (!HeadlessRun::ChooseLevel(level)) return 1;
        HeadlessRun::AutoPlay(session.GetEngine());
        RunReport report(level);
        if (!session.LoadScene(HeadlessRun::GAME_SCENE)) return 1;
        auto start = Clock::now();
        long frames = 0;
        while (!RunReport::RunEnded() && frames < 45 * 600) {
            session.Step();
            ++frames;
        }
        double wall = std::chrono::duration<double>(Clock::now() - start).count();
        double simulated = session.GetEngine().Clock().Time();
        std::printf(
            "run: %s, %d columns, %ld frames, %.1f s simulated in %.3f s wall: %.0fx real time (%.1f us per frame)\n",
            report.Json()["result"].get<std::string>().c_str(), PlatformPool::Existing()->PlatLength(), frames,
            simulated, wall, simulated / wall, wall * 1e6 / double(frames));
    }
    {
        // 2. Allocations per landing once the pools are warm: the pool's part of a landing
        // (build one column ahead, take one down a frame later) and whole frames with and
        // without a landing, in a hopping run without actions.
        AppSession session(640, 360);
        if (!HeadlessRun::ChooseLevel(level)) return 1;
        if (!session.LoadScene(HeadlessRun::GAME_SCENE)) return 1;
        session.Step(2);
        PlatformPool* pool = PlatformPool::Existing();
        for (int c = 3; c < 120; ++c) {  // warm
            pool->HeroPosition(c);
            session.Step();
        }
        long inLanding = 0, inNextFrame = 0, plainFrames = 0;
        const int N = 200;
        for (int c = 120; c < 120 + N; ++c) {
            long a0 = allocations;
            pool->HeroPosition(c);
            long a1 = allocations;
            session.Step();  // the take-down
            long a2 = allocations;
            session.Step();
            long a3 = allocations;
            inLanding += a1 - a0;
            inNextFrame += a2 - a1;
            plainFrames += a3 - a2;
        }
        std::printf(
            "pool, per landing once warm: %.2f allocations building, %.2f in the frame of the take-down, "
            "%.2f in a frame without one (engine per-frame work)\n",
            double(inLanding) / N, double(inNextFrame) / N, double(plainFrames) / N);
    }
    {
        // 3. The hero's landings in a real run once warm: allocations of the physics step that
        // takes the landing, against a step without one.
        AppSession session(640, 360);
        if (!HeadlessRun::ChooseLevel(level)) return 1;
        if (!session.LoadScene(HeadlessRun::GAME_SCENE)) return 1;
        session.Step(3);
        Hero* hero = Hero::Existing();
        hero->StartGame();
        PhysicsModule* physics = PhysicsModule::Current();
        Engine& engine = session.GetEngine();
        (void)physics;
        long landingFrames = 0, landingAllocs = 0, otherFrames = 0, otherAllocs = 0;
        int lastLandings = 0;
        while (!hero->IsGameOver() && engine.Clock().Time() < 200) {
            long a0 = allocations;
            session.Step();
            long a1 = allocations;
            if (hero->Landings() != lastLandings) {
                lastLandings = hero->Landings();
                if (lastLandings > 40) {
                    ++landingFrames;
                    landingAllocs += a1 - a0;
                }
            } else if (lastLandings > 40) {
                ++otherFrames;
                otherAllocs += a1 - a0;
            }
        }
        std::printf(
            "run without actions: %d landings; %.2f allocations per frame with a landing, %.2f per frame without\n",
            lastLandings, double(landingAllocs) / double(landingFrames ? landingFrames : 1),
            double(otherAllocs) / double(otherFrames ? otherFrames : 1));
        // 4. Physics step time with the full window of pieces.
        int bodies = physics->BodyCount();
        const int STEPS = 5000;
        auto start = Clock::now();
        for (int i = 0; i < STEPS; ++i) physics->PhysicsStep(0.02f);
        double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count() / STEPS;
        std::printf("physics step with the window in the world: %d bodies, %.1f us per step\n", bodies, us);
    }
    std::filesystem::remove_all(folder);
    return 0;
}
