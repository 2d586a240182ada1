/*
 * Checks that clips load from Ogg files or raw samples with the right shape, rate and content, and
 * that bad input gives a failed clip instead of a null pointer. The tests write small sound files
 * into a temporary-style SoundFolder, load them by path without extension, and measure the decoded
 * samples. The output rate is a static setting of AudioClip, so tests that compare resampled
 * lengths set it before loading. Sharing by path and loading on the loader thread are covered too.
 */
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace floe::test {
namespace {

// Frequency of one channel from its zero crossings (upwards), over the whole clip.
double MeasuredFrequency(const AudioClip& clip, int channel) {
    // Samples are interleaved: channel c of frame i is at i * channels + c, and Samples() counts
    // frames, not single values.
    const float* d = clip.Data();
    int ch = clip.Channels();
    int64_t crossings = 0, first = -1, last = -1;
    for (int64_t i = 1; i < clip.Samples(); ++i) {
        if (d[(i - 1) * ch + channel] < 0 && d[i * ch + channel] >= 0) {
            if (first < 0) first = i;
            last = i;
            ++crossings;
        }
    }
    // One crossing spans no period, and first and last would be equal in the division below.
    if (crossings < 2) return 0;
    // N crossings enclose N - 1 periods. Crossings at frames 100, 200 and 300 at 44100 Hz give 2 *
    // 44100 / 200 = 441 Hz.
    return double(crossings - 1) * clip.Frequency() / double(last - first);
}

// Root mean square of one channel, used to see that decoding keeps the loudness. It divides by the
// frame count, so the clip must have samples.
double Rms(const AudioClip& clip, int channel) {
    double sum = 0;
    for (int64_t i = 0; i < clip.Samples(); ++i) {
        double v = clip.Data()[i * clip.Channels() + channel];
        sum += v * v;
    }
    return std::sqrt(sum / double(clip.Samples()));
}

TEST(AudioClipTest, DecodesOggToTheOutputRate) {
    struct Case {
        const char* file;
        int channels;
        int rate;
    };
    // Mono and stereo at several file rates, so that both channel layouts and the resampler are
    // exercised.
    const Case cases[] = {{"mono44", 1, 44100}, {"stereo44", 2, 44100}, {"mono22", 1, 22050}, {"stereo48", 2, 48000}};
    SoundFolder folder;
    AudioClip::SetOutputRate(RATE);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        folder.WriteOgg(std::string("Sound/Fx/") + c.file + ".ogg", Tone(0.5, c.rate, c.channels, 440, 660), c.channels,
                        c.rate);
        auto clip = AudioClip::Load(std::string("Sound/Fx/") + c.file);
        ASSERT_TRUE(clip->Loaded()) << clip->ErrorMessage();
        EXPECT_EQ(clip->Name(), c.file);
        EXPECT_EQ(clip->Channels(), c.channels);
        EXPECT_EQ(clip->Frequency(), RATE);
        EXPECT_EQ(clip->Samples(), RATE / 2) << "length is kept exactly, resampled or not";
        EXPECT_DOUBLE_EQ(clip->Length(), 0.5);
        EXPECT_NEAR(MeasuredFrequency(*clip, 0), 440, 2);
        // A sine of amplitude 0.5 has an RMS of 0.5 / sqrt(2), about 0.354. Wrong scaling would
        // pass the frequency check but not this one.
        EXPECT_NEAR(Rms(*clip, 0), 0.5 / std::sqrt(2.0), 0.02);
        if (c.channels == 2) {
            // The right channel carries another tone, so swapped or mixed channels are noticed.
            EXPECT_NEAR(MeasuredFrequency(*clip, 1), 660, 2);
        }
    }
}

TEST(AudioClipTest, MissingOrDamagedFilesGiveFailedClipsAndOneLineNamingThem) {
    SoundFolder folder;
    folder.WriteOgg("Sound/good.ogg", Tone(2.0, RATE, 2, 440, 440), 2, RATE);
    std::string good = folder.ReadBytes("Sound/good.ogg");
    folder.WriteBytes("Sound/noise.ogg", std::string(4000, '\x5a'));
    folder.WriteBytes("Sound/empty.ogg", "");
    // Cuts the file inside its headers, before any sound data.
    folder.WriteBytes("Sound/header.ogg", good.substr(0, 60));
    std::string damaged = good;
    for (size_t i = 200; i < 400; ++i) damaged[i] = char(i);  // inside the Vorbis headers
    folder.WriteBytes("Sound/badheader.ogg", damaged);

    const char* paths[] = {"Sound/absent", "Sound/noise", "Sound/empty", "Sound/header", "Sound/badheader"};
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        // A new capture for each path, so the count below covers this load alone and proves that a
        // failure is logged once, not repeated by several layers.
        LogCapture log;
        auto clip = AudioClip::Load(path);
        ASSERT_NE(clip, nullptr);
        EXPECT_TRUE(clip->Failed());
        EXPECT_EQ(clip->Samples(), 0);
        EXPECT_EQ(clip->Data(), nullptr);
        EXPECT_NE(clip->ErrorMessage().find(path), std::string::npos) << clip->ErrorMessage();
        EXPECT_EQ(log.Count(path), 1u);
    }
}

TEST(AudioClipTest, ATruncatedFileKeepsWhatCanBeDecoded) {
    SoundFolder folder;
    // Noise, so the sound data (not the headers) makes up most of the file.
    std::vector<float> noise(size_t(4 * RATE));
    uint32_t seed = 1;
    // A linear congruential generator with a fixed seed, so each run gets the same noise. Unsigned
    // overflow wraps by definition; the top 24 bits divided by 2^24 and shifted by 0.5 lie in
    // [-0.5, 0.5).
    for (float& v : noise) v = float((seed = seed * 1664525u + 1013904223u) >> 8) / float(1 << 24) - 0.5f;
    folder.WriteOgg("Sound/whole.ogg", noise, 1, RATE);
    std::string bytes = folder.ReadBytes("Sound/whole.ogg");
    // 60 % of the bytes of a 4 s file hold roughly 2.4 s of sound, hence the bounds of 2 and 3 s
    // below.
    folder.WriteBytes("Sound/part.ogg", bytes.substr(0, bytes.size() * 6 / 10));
    auto clip = AudioClip::Load("Sound/part");
    ASSERT_TRUE(clip->Loaded()) << clip->ErrorMessage();
    EXPECT_GT(clip->Samples(), 2 * RATE);
    EXPECT_LT(clip->Samples(), 3 * RATE);
}

TEST(AudioClipTest, ClipsAreSharedByPathWhileHeld) {
    SoundFolder folder;
    folder.WriteOgg("Sound/a.ogg", Tone(0.2, RATE, 1, 440), 1, RATE);
    auto first = AudioClip::Load("Sound/a");
    // Comparing the pointers shows it is the same clip object, not an equal copy.
    EXPECT_EQ(AudioClip::Load("Sound/a"), first);
    EXPECT_EQ(AudioClip::LoadAsync("Sound/a"), first);
    std::weak_ptr<AudioClip> gone = first;
    // This is the last owner, as the pointers returned by the two loads above were temporaries.
    first.reset();
    EXPECT_TRUE(gone.expired()) << "the cache does not keep clips nobody holds";
}

TEST(AudioClipTest, AsynchronousLoadReportsItsStateAndASynchronousLoadDoesNotQueueBehindIt) {
    SoundFolder folder;
    AudioClip::SetOutputRate(RATE);
    // A long clip at another rate: decoding and resampling take a while on the loader thread.
    folder.WriteOgg("Sound/long.ogg", Tone(20.0, 22050, 2, 440, 550), 2, 22050);
    folder.WriteOgg("Sound/short.ogg", Tone(0.1, RATE, 1, 440), 1, RATE);

    auto longClip = AudioClip::LoadAsync("Sound/long");
    EXPECT_EQ(longClip->State(), ClipState::LOADING);
    EXPECT_EQ(longClip->Samples(), 0);
    EXPECT_EQ(longClip->Name(), "long");
    auto queued = AudioClip::LoadAsync("Sound/short");
    // The short clip is already queued behind the long one. Load must return that same clip,
    // finished, without waiting for the long decode.
    auto now = AudioClip::Load("Sound/short");
    EXPECT_EQ(now, queued);
    EXPECT_TRUE(now->Loaded());

    longClip->Wait();
    ASSERT_EQ(longClip->State(), ClipState::LOADED) << longClip->ErrorMessage();
    EXPECT_EQ(longClip->Samples(), 20 * RATE);

    LogCapture log;
    auto missing = AudioClip::LoadAsync("Sound/nothing");
    // No Wait comes before this check: the missing file has to be found during the LoadAsync call
    // itself.
    EXPECT_EQ(missing->State(), ClipState::FAILED) << "a missing file is known at once";
    EXPECT_TRUE(log.Contains("Sound/nothing"));
}

TEST(AudioClipTest, ClipsFromSamplesCheckTheirShape) {
    auto ok = AudioClip::FromSamples("beep", Tone(0.1, RATE, 2, 440, 440), 2, RATE);
    EXPECT_TRUE(ok->Loaded());
    EXPECT_EQ(ok->Samples(), RATE / 10);
    // Five values cannot be split into two-channel frames.
    EXPECT_TRUE(AudioClip::FromSamples("odd", std::vector<float>(5, 0.0f), 2, RATE)->Failed());
    // Sixty values do divide by six, so it is the channel count that is refused here.
    EXPECT_TRUE(AudioClip::FromSamples("six", std::vector<float>(60, 0.0f), 6, RATE)->Failed());
    EXPECT_TRUE(AudioClip::FromSamples("none", {}, 1, RATE)->Failed());
}

}  // namespace
}  // namespace floe::test
