/*
 * Records how far music time strays from a straight line through the start point, and sums the
 * samples up on request.
 */
#include "DriftMeter.h"

#include <algorithm>
#include <cmath>

namespace floe {

void DriftMeter::Start(double gameTime, double musicTime, double r) {
    started = true;
    gameStart = gameTime;
    musicStart = musicTime;
    rate = r;
    drifts.clear();
}

double DriftMeter::Sample(double gameTime, double musicTime) {
    if (!started) return 0.0;
    // Started at game 10 and music 2 with rate 1, a sample at game 15 and music 7.02 gives 0.02.
    double drift = musicTime - (musicStart + (gameTime - gameStart) * rate);
    drifts.push_back(drift);
    return drift;
}

void DriftMeter::Clear() {
    started = false;
    drifts.clear();
}

double DriftMeter::Mean() const {
    if (drifts.empty()) return 0.0;
    double sum = 0;
    for (double d : drifts) sum += d;
    return sum / double(drifts.size());
}

double DriftMeter::MedianAbs() const {
    if (drifts.empty()) return 0.0;
    std::vector<double> a;
    a.reserve(drifts.size());
    for (double d : drifts) a.push_back(std::fabs(d));
    // For an even count this is the upper middle value: 1, 2, 3, 4 gives 3.
    auto mid = a.begin() + long(a.size() / 2);
    std::nth_element(a.begin(), mid, a.end());
    return *mid;
}

double DriftMeter::MaxAbs() const {
    double m = 0;
    for (double d : drifts) m = std::max(m, std::fabs(d));
    return m;
}

}  // namespace floe
