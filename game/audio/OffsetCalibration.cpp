/*
 * Reduces each tap to its signed lag behind the nearest beat, drops the strays and clamps the
 * median of the rest into the allowed range.
 */
#include "OffsetCalibration.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace floe {
namespace {

std::optional<double> LagBehindNearestBeat(double tap, const std::vector<double>& beats, double reach) {
    auto after = std::lower_bound(beats.begin(), beats.end(), tap);
    std::optional<double> best;
    if (after != beats.end()) best = tap - *after;
    // For beats at 3.0, 3.6 and 4.2 and a tap at 3.7, the beat after gives -0.5 and the one before
    // 0.1, which wins.
    if (after != beats.begin() && (!best || std::fabs(tap - *(after - 1)) < std::fabs(*best)))
        best = tap - *(after - 1);
    if (best && std::fabs(*best) > reach) return std::nullopt;
    return best;
}

double Median(std::vector<double> values) {
    const size_t mid = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + mid, values.end());
    if (values.size() % 2) return values[mid];
    const double upper = values[mid];
    // nth_element leaves the smaller values before mid, so their maximum is the lower of the two
    // middle values.
    return (upper + *std::max_element(values.begin(), values.begin() + mid)) / 2;
}

}  // namespace

OffsetCalibration::Result OffsetCalibration::Measure(const std::vector<double>& taps, const std::vector<double>& beats,
                                                     double beatInterval) {
    std::vector<double> lags;
    for (double tap : taps)
        if (auto lag = LagBehindNearestBeat(tap, beats, beatInterval / 2)) lags.push_back(*lag);
    Result result;
    result.usedTaps = int(lags.size());
    // This also keeps an empty list away from Median, which needs at least one value.
    if (result.usedTaps < MIN_TAPS) return result;
    const double median = Median(std::move(lags));
    result.offset = std::clamp(median, MIN_OFFSET, MAX_OFFSET);
    // clamp returns an in-range value unchanged, so exact comparison works: 0.12 is MEASURED,
    // while -0.02 becomes 0 and CLAMPED.
    result.outcome = result.offset == median ? Outcome::MEASURED : Outcome::CLAMPED;
    return result;
}

}  // namespace floe
