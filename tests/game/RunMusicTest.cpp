#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "engine/audio/AudioSource.h"

namespace floe::test {
namespace {

class RunMusicTest : public GameSceneFixture {};

// The game scene carries the run's music: it waits for the first hop and then plays,
// delayTime later, in step with the frames.
TEST_F(RunMusicTest, MusicStartsAfterTheFirstHopAndFollowsTheFrames) {
    ASSERT_TRUE(Play(Course(Plain(40))));
    GameObject* music = GameObject::Find("Audio Source");
    ASSERT_NE(music, nullptr) << "the scene's music player";
    AudioSource* player = music->GetComponent<AudioSource>();
    ASSERT_NE(player, nullptr);
    Step(20);
    EXPECT_FALSE(player->IsPlaying()) << "no music before the run starts";

    TheHero()->StartGame();
    ASSERT_TRUE(StepUntil([&] { return player->IsPlaying(); }, 45)) << "music within a second of the first hop";
    ASSERT_NE(player->Clip(), nullptr);
    EXPECT_EQ(player->Clip()->Name(), "bg1") << "no level name chosen: the first track";
    double start = player->Time();
    Step(45);
    EXPECT_NEAR(player->Time() - start, 1.0, 0.001) << "a second of frames is a second of music";
}

}  // namespace
}  // namespace floe::test
