#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "GameSceneFixture.h"
#include "engine/app/AppSession.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "game/audio/AudioManager.h"
#include "game/audio/MusicSync.h"

namespace floe::test {
namespace {

class MusicSyncTest : public GameSceneFixture {
protected:
    AudioSource* Music() {
        GameObject* music = GameObject::Find("Audio Source");
        return music ? music->GetComponent<AudioSource>() : nullptr;
    }
};

// The music is aligned to the hops' grid: the first landing comes 0.4 s after the first physics
// step of the hop, every later one 0.4 s after the one before. Headless, where the music is
// game time already, none of it changes when the music starts or how game time runs.
TEST_F(MusicSyncTest, HeadlessTheHopsKeepTheirGridAndTheMusicItsStartPoint) {
    ASSERT_TRUE(Play(Course(Plain(30))));
    AudioSource* music = Music();
    ASSERT_NE(music, nullptr);
    ASSERT_TRUE(StartRun());
    const double hopStart = session->GetEngine().Clock().FixedTime();  // the next step is the hop's first
    ASSERT_TRUE(StepUntil([&] { return music->IsPlaying(); }, 45));
    EXPECT_EQ(music->TimeSamples(), 0) << "started at its start point, not beyond it";
    EXPECT_FALSE(session->GetAudio().Follower().Following()) << "the silent output has nothing to follow";

    GameClock frames;  // what the frames alone make of game time from here
    const double from = session->GetEngine().Clock().Time();
    int checked = 0;
    for (int i = 0; i < 45 * 4; ++i) {
        int before = TheHero()->Landings();
        Step();
        frames.BeginFrame(GameClock::FRAME_TIME);
        if (int n = TheHero()->Landings(); n != before) {
            EXPECT_NEAR(TheHero()->LandingTime(), hopStart + GameController::platformT * n, 1e-6) << "landing " << n;
            ++checked;
        }
    }
    EXPECT_GE(checked, 9);
    EXPECT_EQ(session->GetEngine().Clock().Time() - from, frames.Time()) << "game time is the frames' own";
}

// On a sound device (SDL's dummy driver: a real audio thread, no sound card) the music is
// started ahead, so that its start point is heard when it is due, and the hero's own call to
// start it finds nothing left to do; game time then follows it. Frames run on the wall clock.
class MusicSyncDeviceTest : public MusicSyncTest {
protected:
    MusicSyncDeviceTest() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        device = std::make_unique<AudioModule>();
        // Found ahead of the session's silent module, so the scene's players play on the device.
        session->GetEngine().AddModuleBefore(device.get(), &session->GetInput());
    }
    ~MusicSyncDeviceTest() override {
        session.reset();
        device.reset();
    }
    // Frames at the wall clock's pace until `done` holds (at most `seconds`).
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        using clock = std::chrono::steady_clock;
        auto last = clock::now();
        auto until = last + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(seconds));
        while (!done()) {
            if (clock::now() > until) return false;
            std::this_thread::sleep_for(std::chrono::duration<double>(GameClock::FRAME_TIME));
            auto now = clock::now();
            session->GetEngine().Frame(std::chrono::duration<float>(now - last).count());
            last = now;
        }
        return true;
    }
    std::unique_ptr<AudioModule> device;
};

TEST_F(MusicSyncDeviceTest, TheMusicStartsAheadAndTheHopsFollowIt) {
    ASSERT_TRUE(device->Realtime()) << device->Describe();
    ASSERT_TRUE(Play(Course(Plain(30))));
    AudioSource* music = Music();
    ASSERT_NE(music, nullptr);
    device->SetOutputOffset(0.05);  // speakers that take a while: the start must come well ahead
    ASSERT_TRUE(RunUntil([&] { return TheHero()->BlInit() && music->Clip() && music->Clip()->Loaded(); }, 5));
    TheHero()->StartGame();
    const double hopsBegan = session->GetEngine().Clock().Time();
    const double due = hopsBegan + TheHero()->delayTime;
    ASSERT_TRUE(RunUntil([&] { return music->IsPlaying(); }, 2));
    EXPECT_LT(session->GetEngine().Clock().Time(), due) << "started before the hero asks for it";
    EXPECT_GE(music->Time(), 0.0);
    EXPECT_LE(music->Time(), MusicSync::MAX_START_LEAD + 1e-9) << "started at most the silence before its beat in";
    const uint64_t started = music->Epoch();
    ASSERT_TRUE(RunUntil([&] { return session->GetEngine().Clock().Time() > due + 0.5; }, 3));
    EXPECT_EQ(music->Epoch(), started) << "the hero's call to start the music did not start it again";
    MusicFollower& follower = device->Follower();
    EXPECT_TRUE(follower.Following());
    EXPECT_TRUE(follower.Measured());
    EXPECT_EQ(follower.Anchors(), 0) << "the relation it was started with holds";
    EXPECT_LT(std::fabs(follower.LastError()), 0.02);
    EXPECT_NE(follower.LastCorrection(), 0) << "the dummy device's pace is not the steady clock's";
}

}  // namespace
}  // namespace floe::test
