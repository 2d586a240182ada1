/*
 * Drives players through the fixture's engine and checks where they stand after a known number of
 * frames, or which samples reached the silent output. A test builds a clip from a generated tone,
 * hands it to a player bound to the fixture's mixer and calls Step, which is what moves playback;
 * seeks and stops are read back without a step. Since 45 frames add up to 44100 samples, positions
 * are mostly compared as exact integers.
 */
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Log.h"

namespace floe::test {
namespace {

// Positions and mixes through the silent output: every frame of 1/45 s plays exactly 980 samples.
class AudioPlayerTest : public AudioFixture {
protected:
    std::shared_ptr<AudioClip> MonoTone(double seconds, double freq = 440) {
        return AudioClip::FromSamples("tone", Tone(seconds, RATE, 1, freq), 1, RATE);
    }
    // The clip may be null. Players live in the test body, so they are destroyed before the
    // fixture's audio module that supplies the mixer.
    std::unique_ptr<AudioPlayer> NewPlayer(std::shared_ptr<AudioClip> clip) {
        auto p = std::make_unique<AudioPlayer>(audio.GetMixer());
        p->SetClip(std::move(clip));
        return p;
    }
};

TEST_F(AudioPlayerTest, PlayPauseStopAndSeekMoveThePositionByTheSample) {
    auto player = NewPlayer(MonoTone(4.0));
    player->Play();
    EXPECT_TRUE(player->IsPlaying());
    Step(45);
    EXPECT_EQ(player->TimeSamples(), RATE);
    EXPECT_DOUBLE_EQ(player->Time(), 1.0);

    player->Pause();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->State(), PlayState::PAUSED);
    Step(10);
    EXPECT_EQ(player->TimeSamples(), RATE) << "paused: the position holds";
    player->UnPause();
    Step(10);
    EXPECT_EQ(player->TimeSamples(), RATE + 10 * FRAME_SAMPLES);

    player->SetTime(0.5);  // while playing
    EXPECT_EQ(player->TimeSamples(), RATE / 2) << "a seek is seen at once";
    Step(3);
    EXPECT_EQ(player->TimeSamples(), RATE / 2 + 3 * FRAME_SAMPLES);

    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->TimeSamples(), 0);
    Step(5);
    EXPECT_EQ(player->TimeSamples(), 0);

    player->SetTimeSamples(12345);  // while stopped: Play starts there
    player->Play();
    Step(1);
    EXPECT_EQ(player->TimeSamples(), 12345 + FRAME_SAMPLES);

    player->Play();  // while playing: from the start
    EXPECT_EQ(player->TimeSamples(), 0);
    Step(2);
    EXPECT_EQ(player->TimeSamples(), 2 * FRAME_SAMPLES);

    // The clip has 176400 samples, so 99 s lies far beyond it. An ended player stands at 0, as
    // after Stop, not at the end of the clip.
    player->SetTime(99);  // past the end: held at the end, and it ends
    Step(1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->TimeSamples(), 0);
}

TEST_F(AudioPlayerTest, AClipPlaysToItsEndOnceOrWrapsWhenLooping) {
    auto once = NewPlayer(MonoTone(0.5));
    auto looped = NewPlayer(MonoTone(1.0));
    looped->SetLoop(true);
    once->Play();
    looped->Play();
    // The half-second clip has 22050 samples and runs out in the 23rd frame (22 * 980 = 21560).
    // The looping one carries its excess over the end instead of dropping it, so it stands at
    // 66640 - 44100 = 22540.
    Step(68);  // 66640 samples
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_EQ(once->TimeSamples(), 0);
    EXPECT_TRUE(looped->IsPlaying());
    EXPECT_EQ(looped->TimeSamples(), 68 * FRAME_SAMPLES - RATE);
    EXPECT_EQ(GetMixer().BusyVoices(), 1) << "the finished player gave its voice back";

    looped->SetLoop(false);
    Step(45);
    EXPECT_FALSE(looped->IsPlaying());
}

TEST_F(AudioPlayerTest, PitchChangesHowFastThePositionMoves) {
    struct Case {
        float pitch;
        int64_t afterOneSecond;
    };
    // The clip lasts 4 s so that even pitch 2, which covers 88200 samples in the second, stays
    // short of the end, where the position would return to 0. Pitch 1.5 gives 66150.
    const Case cases[] = {{1.0f, RATE}, {2.0f, 2 * RATE}, {0.5f, RATE / 2}, {1.5f, RATE * 3 / 2}, {0.0f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch);
        auto player = NewPlayer(MonoTone(4.0));
        player->SetPitch(c.pitch);
        player->Play();
        Step(45);
        EXPECT_EQ(player->TimeSamples(), c.afterOneSecond);
    }
    auto player = NewPlayer(MonoTone(4.0));
    player->Play();
    Step(45);
    player->SetPitch(2.0f);  // from here on twice as fast
    Step(45);
    EXPECT_EQ(player->TimeSamples(), 3 * RATE);
    player->SetPitch(7.0f);
    EXPECT_EQ(player->Pitch(), AudioPlayer::MAX_PITCH);
}

TEST_F(AudioPlayerTest, TwoPlayersMixByTheirVolumes) {
    auto a = AudioClip::FromSamples("a", Tone(1.0, RATE, 1, 440), 1, RATE);
    auto b = AudioClip::FromSamples("b", Tone(1.0, RATE, 2, 330, 550, 0.8f), 2, RATE);
    auto pa = NewPlayer(a);
    auto pb = NewPlayer(b);
    pa->SetVolume(0.5f);
    pb->SetVolume(0.25f);
    // The volumes are set and the capture is started before Play, so the first captured sample
    // pairs with sample 0 of both clips at the final volumes, with no glide to allow for.
    Output().Capture(size_t(RATE));
    pa->Play();
    pb->Play();
    Step(10);
    const std::vector<float>& mix = Output().Captured();
    ASSERT_EQ(mix.size(), size_t(10 * FRAME_SAMPLES * 2));
    double worst = 0;
    // The mix is interleaved stereo, left at 2 * i and right at 2 * i + 1. The mono clip goes to
    // both sides at its full volume, while the stereo clip keeps its channels apart.
    for (size_t i = 0; i < mix.size() / 2; ++i) {
        float av = a->Data()[i];
        worst = std::max(worst, double(std::fabs(mix[2 * i] - (0.5f * av + 0.25f * b->Data()[2 * i]))));
        worst = std::max(worst, double(std::fabs(mix[2 * i + 1] - (0.5f * av + 0.25f * b->Data()[2 * i + 1]))));
    }
    EXPECT_LT(worst, 1e-6);

    // Mute silences a player, and a volume change glides in over a few dozen samples.
    pb->SetMute(true);
    pa->SetVolume(1.0f);
    Output().Capture(size_t(RATE));
    Step(1);
    const std::vector<float>& after = Output().Captured();
    // Both clips have played 9800 samples, so the new capture starts there. Its first sample must
    // still be close to the old mix; from sample 100 on the glide is over and the unmuted clip
    // remains alone, at volume 1.
    size_t offset = size_t(10 * FRAME_SAMPLES);
    EXPECT_LT(std::fabs(after[0] - (0.5f * a->Data()[offset] + 0.25f * b->Data()[2 * offset])), 0.02);
    worst = 0;
    for (size_t i = 100; i < size_t(FRAME_SAMPLES); ++i) {
        worst = std::max(worst, double(std::fabs(after[2 * i] - a->Data()[offset + i])));
        worst = std::max(worst, double(std::fabs(after[2 * i + 1] - a->Data()[offset + i])));
    }
    EXPECT_LT(worst, 1e-6);
    EXPECT_FLOAT_EQ(pb->Volume(), 0.25f) << "mute keeps the volume";
    pa->SetVolume(1.7f);
    EXPECT_FLOAT_EQ(pa->Volume(), 1.0f);
}

TEST_F(AudioPlayerTest, LoudSumsAreHeldWithinFullScale) {
    std::vector<float> full(size_t(RATE / 10), 0.9f);
    auto clip = AudioClip::FromSamples("dc", full, 1, RATE);
    auto p1 = NewPlayer(clip), p2 = NewPlayer(clip);
    Output().Capture(size_t(RATE));
    p1->Play();
    p2->Play();
    // Two copies of 0.9 sum to 1.8, which must come out as 1.0. The clip has 4410 samples, so one
    // frame stays inside it.
    Step(1);
    for (float v : Output().Captured()) ASSERT_LE(std::fabs(v), 1.0f);
    EXPECT_FLOAT_EQ(Output().Captured()[0], 1.0f);
}

TEST_F(AudioPlayerTest, HeardTimeFollowsTheSilentOutputExactly) {
    auto player = NewPlayer(MonoTone(2.0));
    player->SetTime(0.25);
    player->Play();
    double last = player->HeardTime();
    EXPECT_DOUBLE_EQ(last, 0.25);
    // 40 frames add 39200 samples, about 0.89 s, to the start at 0.25 s. The 2 s clip therefore
    // doesn't end inside the loop, and heard time must rise at each step.
    for (int frame = 1; frame <= 40; ++frame) {
        Step(1);
        double heard = player->HeardTime();
        EXPECT_NEAR(heard, player->Time(), 1e-9);
        EXPECT_GT(heard, last);
        last = heard;
    }
    // Heard time falls from about 1.14 s to 0.1 s here; the higher epoch is how a caller can tell
    // a seek from a clock running backwards.
    uint64_t epoch = player->Epoch();
    player->SetTime(0.1);
    EXPECT_GT(player->Epoch(), epoch) << "a seek is a jump the game can see";
    EXPECT_NEAR(player->HeardTime(), 0.1, 1e-9);
}

TEST_F(AudioPlayerTest, AClipStillLoadingStartsWhenItArrives) {
    folder.WriteOgg("Sound/Slices/slice.ogg", Tone(3.0, 22050, 2, 440, 440), 2, 22050);
    auto clip = AudioClip::LoadAsync("Sound/Slices/slice");
    auto player = NewPlayer(clip);
    player->SetTime(1.0);
    player->Play();
    EXPECT_TRUE(player->IsPlaying()) << "it counts as playing while it waits";
    clip->Wait();
    EXPECT_DOUBLE_EQ(player->Time(), 1.0) << "nothing has played yet";
    // The file is stored at 22050 Hz, yet the position counts 44100 per second: 1 s set plus 1 s
    // played is 88200.
    Step(45);
    EXPECT_EQ(player->TimeSamples(), RATE + RATE) << "started with the next frame, from the position set";
}

TEST_F(AudioPlayerTest, FailedOrMissingClipsPlayNothing) {
    LogCapture log;
    auto player = NewPlayer(AudioClip::Load("Sound/none"));
    player->Play();
    EXPECT_FALSE(player->IsPlaying());
    auto empty = NewPlayer(nullptr);
    empty->Play();
    Step(2);
    EXPECT_FALSE(empty->IsPlaying());
    EXPECT_EQ(empty->Time(), 0.0);
    EXPECT_EQ(GetMixer().BusyVoices(), 0);
}

TEST_F(AudioPlayerTest, VoicesAreTakenOnlyWhilePlaying) {
    auto clip = MonoTone(1.0);
    std::vector<std::unique_ptr<AudioPlayer>> players;
    for (int i = 0; i < Mixer::MAX_VOICES + 1; ++i) players.push_back(NewPlayer(clip));
    EXPECT_EQ(GetMixer().BusyVoices(), 0);
    for (int i = 0; i < Mixer::MAX_VOICES; ++i) players[size_t(i)]->Play();
    EXPECT_EQ(GetMixer().BusyVoices(), Mixer::MAX_VOICES);
    LogCapture log;
    // With no voice left, Play logs a message and the player doesn't count as playing. It has to
    // be played again once a voice is free, which Stop brings about at once, with no frame
    // between.
    players.back()->Play();
    EXPECT_FALSE(players.back()->IsPlaying());
    EXPECT_TRUE(log.Contains("voices are busy"));
    players.front()->Stop();
    players.back()->Play();
    EXPECT_TRUE(players.back()->IsPlaying());
    players.clear();
    Step(1);
    EXPECT_EQ(GetMixer().BusyVoices(), 0);
}

// Without a mixer Play just records the state; nothing advances the position, which stays where
// SetTime put it.
TEST(AudioPlayerDetachedTest, WithoutAMixerStateIsKeptAndTimeStandsStill) {
    AudioPlayer player;
    player.SetClip(AudioClip::FromSamples("t", Tone(1.0, RATE, 1, 440), 1, RATE));
    player.SetVolume(0.3f);
    player.SetTime(0.5);
    player.Play();
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_DOUBLE_EQ(player.Time(), 0.5);
    EXPECT_FLOAT_EQ(player.Volume(), 0.3f);
}

}  // namespace
}  // namespace floe::test
