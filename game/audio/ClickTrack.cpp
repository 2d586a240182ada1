/*
 * Synthesises the clip by mixing a short decaying sine into a silent mono buffer at each beat; the
 * clicks and the beat list both take their times from BeatTime, so the listed times match where
 * the clicks sit.
 */
#include "ClickTrack.h"

#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"

namespace floe {
namespace {

constexpr double CLICK_SECONDS = 0.03;
constexpr double DECAY_PER_SECOND = 150;  // near silent by the click's end
constexpr double LEAD_IN_PITCH = 1760, COUNTED_PITCH = 880;
constexpr float LOUDNESS = 0.6f;

void AddClick(std::vector<float>& samples, int sampleRate, double at, double pitch) {
    const size_t first = size_t(std::llround(at * sampleRate));
    const size_t count = size_t(CLICK_SECONDS * sampleRate);
    // The second test cuts a click off at the buffer's end instead of writing past it.
    for (size_t i = 0; i < count && first + i < samples.size(); ++i) {
        const double t = double(i) / sampleRate;
        samples[first + i] +=
            LOUDNESS * float(std::exp(-DECAY_PER_SECOND * t) * std::sin(2 * std::numbers::pi * pitch * t));
    }
}

}  // namespace

std::vector<double> ClickTrack::CountedBeats() {
    std::vector<double> beats;
    for (int n = LEAD_IN_BEATS; n < LEAD_IN_BEATS + COUNTED_BEATS; ++n) beats.push_back(BeatTime(n));
    return beats;
}

std::shared_ptr<AudioClip> ClickTrack::MakeClip(int sampleRate) {
    // Thirteen beats of 0.6 s make 7.8 s, which is 374400 samples at 48000 Hz.
    std::vector<float> samples(size_t(std::llround(Length() * sampleRate)), 0.0f);
    for (int n = 0; n < LEAD_IN_BEATS + COUNTED_BEATS; ++n)
        AddClick(samples, sampleRate, BeatTime(n), IsLeadIn(n) ? LEAD_IN_PITCH : COUNTED_PITCH);
    return AudioClip::FromSamples("calibration_clicks", std::move(samples), 1, sampleRate);
}

}  // namespace floe
