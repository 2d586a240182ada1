// The output offset a calibration measures: how late the player taps after the clicks the
// output says it is playing. The median of (tap - nearest beat) over the taps within half a
// beat of one, in the playback clock's own time base (before any offset), kept within a range
// a real device can need.
#pragma once

#include <vector>

namespace floe {

struct OffsetCalibration {
    static constexpr int MIN_TAPS = 4;
    static constexpr double MIN_OFFSET = 0;    // seconds
    static constexpr double MAX_OFFSET = 0.4;  // seconds

    enum class Outcome { MEASURED, CLAMPED, TOO_FEW_TAPS };
    struct Result {
        Outcome outcome = Outcome::TOO_FEW_TAPS;
        double offset = 0;  // seconds; meaningless with TOO_FEW_TAPS
        int usedTaps = 0;
    };

    // `beats` ascending, `beatInterval` their spacing (seconds).
    static Result Measure(const std::vector<double>& taps, const std::vector<double>& beats, double beatInterval);
};

}  // namespace floe
