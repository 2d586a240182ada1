#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "AudioTestSupport.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/MusicClock.h"

namespace floe::test {
namespace {

// The device path end to end on SDL's dummy driver: a real audio thread pulling blocks on its
// own schedule, with no sound card. Waits are bounded polls, not timings.
class AudioDeviceTest : public ::testing::Test {
protected:
    AudioDeviceTest() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    // Polls until the condition holds or five seconds have gone.
    template <class Condition>
    bool WaitFor(Condition condition) {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
};

TEST_F(AudioDeviceTest, TheDummyDevicePullsTheMixAndTheClocksFollowIt) {
    AudioModule audio;  // device output
    ASSERT_TRUE(audio.Realtime()) << audio.Describe();
    EXPECT_NE(audio.Describe().find("dummy"), std::string::npos) << audio.Describe();

    AudioPlayer player(audio.GetMixer());
    player.SetClip(AudioClip::FromSamples("t", Tone(10.0, audio.SampleRate(), 2, 440, 440), 2, audio.SampleRate()));
    player.SetLoop(true);
    player.Play();
    ASSERT_TRUE(WaitFor([&] { return player.Time() > 0.3; }));
    EXPECT_TRUE(player.IsPlaying());

    // The heard position trails the mixed one by about a block and never goes back.
    double lastHeard = 0;
    for (int i = 0; i < 40; ++i) {
        double mixed = player.Time();
        double heard = player.HeardTime();
        EXPECT_GE(heard, lastHeard);
        EXPECT_LE(heard, mixed + 1e-9);
        lastHeard = heard;
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    EXPECT_GT(audio.Clock().Reports(), 10);

    player.Pause();
    ASSERT_TRUE(WaitFor([&] {
        audio.GetMixer()->Refresh();
        return audio.GetMixer()->CaughtUp();
    }));
    double paused = player.Time();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(player.Time(), paused);
    player.UnPause();
    ASSERT_TRUE(WaitFor([&] { return player.Time() > paused + 0.05; }));

    player.Stop();
    EXPECT_EQ(player.Time(), 0.0);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(AudioDeviceTest, ANonExistentDriverFallsBackToTheSilentOutput) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioModule audio;
    EXPECT_FALSE(audio.Realtime());
    EXPECT_NE(audio.SilentOutput(), nullptr);
}

}  // namespace
}  // namespace floe::test
