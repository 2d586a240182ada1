// The calibration's arithmetic on its own: taps against beats, the median lag, the taps it
// ignores, too few taps and the clamp.
#include <gtest/gtest.h>

#include <vector>

#include "game/audio/OffsetCalibration.h"

namespace floe {
namespace {

using Outcome = OffsetCalibration::Outcome;

// The first beat falls one interval in, not at 0, so eight beats 0.6 apart run from 0.6 to 4.8.
std::vector<double> Beats(int count, double interval) {
    std::vector<double> beats;
    for (int i = 1; i <= count; ++i) beats.push_back(i * interval);
    return beats;
}

// Taps at beats 1.. `lags.size()` with those lags (seconds).
std::vector<double> Taps(const std::vector<double>& lags, double interval) {
    // Index i belongs to beat i + 1, matching Beats; a negative lag puts the tap before its beat.
    std::vector<double> taps;
    for (size_t i = 0; i < lags.size(); ++i) taps.push_back((i + 1) * interval + lags[i]);
    return taps;
}

TEST(OffsetCalibrationTest, TheMedianLagOfTheTapsNearABeat) {
    // The field used counts the taps that were matched to a beat, not all that were given.
    struct Case {
        const char* what;
        std::vector<double> taps;
        double interval;
        Outcome outcome;
        double offset;
        int used;
    };
    const double B = 0.6;
    // With beats 0.6 apart a tap counts within 0.3 of one. The wild tap at 2.75 is 0.25 before the
    // beat at 3.0, so it is used as -0.25, yet the middle two of the six lags are both 0.06. Taps
    // at 0.2 and 5.4 are 0.4 and 0.6 from the nearest beat and drop out. The lags around 0.45 need
    // beats 1.0 apart: at 0.6 they would count as early taps for the next beat.
    const Case cases[] = {
        {"steady lag", Taps({0.06, 0.06, 0.06, 0.06}, B), B, Outcome::MEASURED, 0.06, 4},
        {"jitter: the middle one of an odd count", Taps({0.05, 0.07, 0.06, 0.12, 0.01}, B), B, Outcome::MEASURED, 0.06,
         5},
        {"even count: between the middle two", Taps({0.04, 0.08, 0.05, 0.07}, B), B, Outcome::MEASURED, 0.06, 4},
        {"a tap before its beat counts against the nearest one", Taps({0.02, -0.02, 0.03, 0.01, 0.02}, B), B,
         Outcome::MEASURED, 0.02, 5},
        {"a wild tap between beats moves the median little",
         {0.66, 1.26, 1.86, 2.46, 3.06, 2.75},
         B,
         Outcome::MEASURED,
         0.06,
         6},
        {"taps more than half a beat from every beat are ignored",
         {-1.0, 0.2, 0.66, 1.26, 1.86, 2.46, 3.06, 5.4},
         B,
         Outcome::MEASURED,
         0.06,
         5},
        {"three usable taps are too few", {0.2, 0.66, 1.26, 1.86, 9.0}, B, Outcome::TOO_FEW_TAPS, 0, 3},
        {"no taps", {}, B, Outcome::TOO_FEW_TAPS, 0, 0},
        {"early taps: no negative offset", Taps({-0.05, -0.04, -0.06, -0.05}, B), B, Outcome::CLAMPED, 0.0, 4},
        {"slower beats: a lag past the range is kept within it", Taps({0.45, 0.46, 0.44, 0.45}, 1.0), 1.0,
         Outcome::CLAMPED, 0.4, 4},
        {"exactly at the top of the range is no clamp", Taps({0.4, 0.4, 0.4, 0.4}, 1.0), 1.0, Outcome::MEASURED, 0.4,
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OffsetCalibration::Result r = OffsetCalibration::Measure(c.taps, Beats(8, c.interval), c.interval);
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(r.usedTaps, c.used);
        // With too few taps there is no lag to compare, so the offset in those cases is only a
        // filler.
        if (c.outcome != Outcome::TOO_FEW_TAPS) EXPECT_NEAR(r.offset, c.offset, 1e-9);
    }
}

}  // namespace
}  // namespace floe
