#include <gtest/gtest.h>

#include <random>

#include "AudioTestSupport.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/DriftMeter.h"
#include "engine/audio/MusicClock.h"

namespace floe::test {
namespace {

// A sound device on a simulated steady clock: it plays deviceRate frames a second (its crystal,
// not quite the nominal rate) and asks for a block whenever one has drained, but the callback
// runs late or early by up to +-jitter. The truth is which frame reaches the ear at time t.
struct Device {
    double deviceRate = RATE;
    int block = 512;
    double jitter = 0;
    double stallAt = -1, stallFor = 0;  // the callback thread is blocked for a while
    unsigned seed = 7;
};

struct Outcome {
    double worstError = 0;  // seconds, after the first two seconds
    double rateError = 0;   // share of the device rate, at the end
    int backwards = 0;
    int beyondMixed = 0;
};

Outcome Simulate(const Device& d, double seconds, double offset = 0) {
    MusicClock clock(RATE);
    clock.SetOffset(offset);
    std::mt19937 random(d.seed);
    std::uniform_real_distribution<double> jitter(-d.jitter, d.jitter);
    std::uniform_real_distribution<double> frameJitter(-0.004, 0.004);
    const double latency = d.block / d.deviceRate;
    // Heard frame at t: frames play from t = latency on, delayed by the stall once it is over.
    auto truth = [&](double t) {
        double played = t - latency;
        if (d.stallAt >= 0 && t > d.stallAt + latency) played -= std::min(d.stallFor, t - d.stallAt - latency);
        return std::max(0.0, played) * d.deviceRate;
    };
    Outcome out;
    double last = -1, mixed = 0;
    double nextQuery = 0;
    for (int64_t k = 1;; ++k) {
        double due = double(k) * d.block / d.deviceRate;  // when block k is asked for
        if (d.stallAt >= 0 && due > d.stallAt) due += d.stallFor;
        double at = due + jitter(random);
        if (at > seconds) break;
        // Frames the game asks about between callbacks, at 45 frames a second.
        while (nextQuery < at) {
            double answer = clock.FrameAt(nextQuery);
            if (answer < last) ++out.backwards;
            if (answer > mixed + 1e-9) ++out.beyondMixed;
            last = answer;
            if (nextQuery > 2.0 &&
                !(d.stallAt >= 0 && nextQuery > d.stallAt && nextQuery < d.stallAt + d.stallFor + 1.0))
                out.worstError =
                    std::max(out.worstError, std::fabs(answer - (truth(nextQuery) - offset * RATE)) / RATE);
            nextQuery += 1.0 / 45 + frameJitter(random) * 0.1;
        }
        double startFrame = double(k) * d.block;
        mixed = startFrame + d.block;
        clock.Report(at, startFrame - d.block, mixed);
    }
    out.rateError = std::fabs(clock.Rate() - d.deviceRate) / d.deviceRate;
    return out;
}

TEST(AudioMusicClockTest, StaysMonotonicAndConvergesUnderJitteryCallbacks) {
    struct Case {
        const char* name;
        Device device;
        double tolerance;  // seconds
    };
    const Case cases[] = {
        {"even callbacks", {RATE, 512, 0.0}, 0.0001},
        {"+-1 ms", {RATE, 512, 0.001}, 0.0005},
        {"+-3 ms", {RATE, 512, 0.003}, 0.0012},
        {"+-3 ms, small blocks", {RATE, 256, 0.003}, 0.0012},
        {"+-2 ms, device 0.3 % slow", {RATE * 0.997, 512, 0.002}, 0.001},
        {"+-2 ms, device 5 % fast", {RATE * 1.05, 512, 0.002}, 0.001},
        {"+-4 ms, large blocks", {RATE, 2048, 0.004}, 0.0015},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome o = Simulate(c.device, 20.0);
        EXPECT_EQ(o.backwards, 0);
        EXPECT_EQ(o.beyondMixed, 0);
        EXPECT_LT(o.worstError, c.tolerance);
        EXPECT_LT(o.rateError, 0.001);
    }
}

TEST(AudioMusicClockTest, AStalledCallbackNeitherRunsAheadOfTheMixNorStepsBack) {
    Device d{RATE, 512, 0.002};
    d.stallAt = 5.0;
    d.stallFor = 0.3;
    Outcome o = Simulate(d, 12.0);
    EXPECT_EQ(o.backwards, 0);
    EXPECT_EQ(o.beyondMixed, 0);
    EXPECT_LT(o.worstError, 0.0015) << "locked again within a second of the stall";
}

TEST(AudioMusicClockTest, TheOffsetMakesTheHeardPositionLater) {
    Outcome o = Simulate({RATE, 512, 0.002}, 10.0, 0.030);
    EXPECT_EQ(o.backwards, 0);
    EXPECT_LT(o.worstError, 0.001);
}

TEST_F(AudioFixture, TheSilentOutputsClockIsTheMixedFrames) {
    auto player = std::make_unique<AudioPlayer>(audio.GetMixer());
    player->SetClip(AudioClip::FromSamples("t", Tone(3.0, RATE, 1, 440), 1, RATE));
    player->Play();
    DriftMeter drift;
    for (int frame = 1; frame <= 90; ++frame) {
        Step(1);
        EXPECT_NEAR(GetMixer().HeardFrame(), double(GetMixer().MixedFrames()), 1e-6);
        if (!drift.Started())
            drift.Start(engine.Clock().Time(), player->HeardTime());
        else
            drift.Sample(engine.Clock().Time(), player->HeardTime());
    }
    EXPECT_EQ(drift.Count(), 89u);
    EXPECT_LT(drift.MaxAbs(), 1e-6) << "headless, music and game time move together";

    // Far more blocks than the timing queue holds, rendered before the main thread looks.
    Output().RenderFrames(20L * RATE);
    GetMixer().Refresh();
    EXPECT_NEAR(GetMixer().HeardFrame(), double(GetMixer().MixedFrames()), 1e-6);

    audio.SetOutputOffset(0.05);
    EXPECT_EQ(audio.OutputOffset(), 0.0) << "the silent output has no latency to cover";
}

TEST(AudioDriftMeterTest, ReportsHowFarTheMusicIsFromTheGameClock) {
    DriftMeter meter;
    EXPECT_EQ(meter.Sample(1.0, 1.0), 0.0) << "nothing before a start";
    EXPECT_EQ(meter.Count(), 0u);
    meter.Start(10.0, 2.0);
    EXPECT_NEAR(meter.Sample(11.0, 3.002), 0.002, 1e-12);
    EXPECT_NEAR(meter.Sample(12.0, 3.995), -0.005, 1e-12);
    EXPECT_NEAR(meter.Sample(13.0, 5.001), 0.001, 1e-12);
    EXPECT_NEAR(meter.MedianAbs(), 0.002, 1e-12);
    EXPECT_NEAR(meter.MaxAbs(), 0.005, 1e-12);
    EXPECT_NEAR(meter.Mean(), -0.002 / 3, 1e-12);
    meter.Start(0.0, 0.0, 2.0);  // music at double speed
    EXPECT_NEAR(meter.Sample(1.0, 2.0), 0.0, 1e-12);
}

}  // namespace
}  // namespace floe::test
