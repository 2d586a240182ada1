#include <gtest/gtest.h>

#include <cmath>

#include "GameSceneFixture.h"
#include "engine/app/AppSession.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "game/audio/AudioManager.h"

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

}  // namespace
}  // namespace floe::test
