// The output's playback clock as the game should hear it: which device frame reaches the ear
// at a given moment. Each audio block reports (time it was asked for, frame heard then, frames
// mixed so far); those reports jitter by the callback's scheduling, so they feed a filter that
// tracks position and rate (a device's crystal is never exactly nominal). The answer moves
// smoothly, never goes backwards and never runs past what was mixed. A configurable offset
// covers output latency the device does not report.
#pragma once

#include <cstdint>

namespace floe {

class MusicClock {
public:
    struct Tuning {
        double positionGain = 0.02;  // share of each report's error taken at once (~0.6 s memory)
        double rateGain = 0.0002;    // positionGain^2 / (2 - positionGain): no overshoot
        double snapSeconds = 0.1;    // an error this large is a jump (stall, device restart): re-anchor
        double maxRateError = 0.1;   // estimated rate stays within nominal +- this share
    };

    explicit MusicClock(double nominalRate);
    MusicClock(double nominalRate, Tuning tuning);

    static double SteadyNow();  // seconds of the steady clock

    // Extra output latency in seconds: larger values make the heard position later.
    void SetOffset(double seconds) { offset = seconds; }
    double Offset() const { return offset; }

    // frame `heardFrame` reaches the ear at `time`; frames below mixedEnd exist.
    void Report(double time, double heardFrame, double mixedEnd);
    // The smoothed frame heard at `time` (>= every earlier answer, <= mixedEnd).
    double FrameAt(double time);

    bool Started() const { return started; }
    double Rate() const { return rate; }  // estimated device frames per second
    int64_t Reports() const { return reportCount; }
    int64_t Snaps() const { return snaps; }  // re-anchors after jumps

private:
    double nominal;
    Tuning tuning;
    double offset = 0;
    bool started = false;
    int64_t count = 0;  // reports since the last anchor
    int64_t reportCount = 0, snaps = 0;
    double anchorTime = 0, anchorFrame = 0;
    double rate;
    double interval = 0;  // average time between reports
    double mixedEnd = 0;
    double lastAnswer = 0;
    bool answered = false;
};

}  // namespace floe
