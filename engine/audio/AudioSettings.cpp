/*
 * Reads the environment variables that override the audio settings, giving each one the same parse
 * and range check.
 */
#include "AudioSettings.h"

#include <cstdlib>
#include <optional>
#include <string_view>

#include "engine/core/Log.h"

namespace floe {
namespace {

std::optional<double> Number(const char* name, double low, double high) {
    const char* text = std::getenv(name);
    if (!text || !*text) return std::nullopt;
    char* end = nullptr;
    double value = std::strtod(text, &end);
    // Text left after the number, as in "512x", leaves end short of the terminator. The negated
    // range test also rejects NaN, for which both comparisons are false.
    if (*end != '\0' || !(value >= low && value <= high)) {
        Log::Warning(std::string(name) + "=\"" + text + "\" is not a number from " + std::to_string(low) + " to " +
                     std::to_string(high) + "; ignored");
        return std::nullopt;
    }
    return value;
}

}  // namespace

AudioSettings AudioSettings::WithEnvironment() const {
    AudioSettings s = *this;
    if (auto v = Number("FLOE_AUDIO_OFFSET_MS", -500, 500)) {
        s.outputOffset = *v / 1000.0;
        s.offsetFromEnvironment = true;
    }
    // The cast drops a fraction: "512.9" gives 512 frames.
    if (auto v = Number("FLOE_AUDIO_BUFFER", 64, 8192)) s.bufferFrames = int(*v);
    if (auto v = Number("FLOE_AUDIO_RATE", 8000, 192000)) s.sampleRate = int(*v);
    if (auto v = Number("FLOE_MUSIC_FOLLOW", 0, 1)) s.followMusic = *v != 0;
    return s;
}

}  // namespace floe
