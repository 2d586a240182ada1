/*
 * Sets the two audio variables to good, bad, out-of-range and empty text and checks that each is
 * judged by itself: a bad value keeps its default and is logged, an empty one keeps it silently.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioSettings.h"
#include "engine/core/Log.h"

namespace floe {
namespace {

TEST(AudioSettingsTest, TheEnvironmentOverridesWhatItSetsWellAndIsIgnoredOtherwise) {
    struct Case {
        const char* offset;
        const char* buffer;
        double wantOffset;
        int wantBuffer;
        bool warns;
        bool offsetFromEnvironment;  // what a stored calibration must then leave alone
    };
    const Case cases[] = {
        {"25", "256", 0.025, 256, false, true}, {"-12.5", "", -0.0125, 512, false, true},
        {"fast", "256", 0.0, 256, true, false}, {"25ms", "100000", 0.0, 512, true, false},
        {"", "32", 0.0, 512, true, false},      {"0", "", 0.0, 512, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.offset) + " / " + c.buffer);
        setenv("FLOE_AUDIO_OFFSET_MS", c.offset, 1);
        setenv("FLOE_AUDIO_BUFFER", c.buffer, 1);
        // A new capture for each case keeps an earlier warning from counting.
        LogCapture log;
        AudioSettings s = AudioSettings{}.WithEnvironment();
        EXPECT_DOUBLE_EQ(s.outputOffset, c.wantOffset);
        EXPECT_EQ(s.bufferFrames, c.wantBuffer);
        EXPECT_EQ(s.sampleRate, 44100);
        EXPECT_EQ(log.Contains("ignored"), c.warns);
        EXPECT_EQ(s.offsetFromEnvironment, c.offsetFromEnvironment);
    }
    // The environment belongs to the whole process, so without this the last case's values would
    // reach tests that run later.
    unsetenv("FLOE_AUDIO_OFFSET_MS");
    unsetenv("FLOE_AUDIO_BUFFER");
}

}  // namespace
}  // namespace floe
