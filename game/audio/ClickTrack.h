// The calibration's click track, made in code: a beat of silence, lead-in clicks (higher) and
// the counted clicks, then a beat of silence. Beat times are positions in the clip.
#pragma once

#include <memory>
#include <vector>

namespace floe {

class AudioClip;

struct ClickTrack {
    static constexpr int LEAD_IN_BEATS = 4;
    static constexpr int COUNTED_BEATS = 8;
    static constexpr double BEATS_PER_MINUTE = 100;
    static constexpr double BEAT = 60 / BEATS_PER_MINUTE;  // seconds

    // Beat n from 0 (lead-in first) sits at (n + 1) beats into the clip.
    static double BeatTime(int n) { return (n + 1) * BEAT; }
    static bool IsLeadIn(int n) { return n < LEAD_IN_BEATS; }
    // The counted beats' times, ascending.
    static std::vector<double> CountedBeats();
    // The clip's length: past the last beat by one beat.
    static double Length() { return BeatTime(LEAD_IN_BEATS + COUNTED_BEATS); }
    static std::shared_ptr<AudioClip> MakeClip(int sampleRate);
};

}  // namespace floe
