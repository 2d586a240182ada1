// How far the music has drifted from the game clock: from a start where both are known, the
// music should be at start + (game time since) x rate; each sample records the difference
// (positive: the music is ahead). Keeps the figures rhythm timing is judged by.
#pragma once

#include <cstddef>
#include <vector>

namespace floe {

class DriftMeter {
public:
    void Start(double gameTime, double musicTime, double rate = 1.0);
    bool Started() const { return started; }
    // musicTime - expected, in seconds.
    double Sample(double gameTime, double musicTime);
    void Clear();

    size_t Count() const { return drifts.size(); }
    double Last() const { return drifts.empty() ? 0.0 : drifts.back(); }
    double Mean() const;
    double MedianAbs() const;
    double MaxAbs() const;

private:
    bool started = false;
    double gameStart = 0, musicStart = 0, rate = 1;
    std::vector<double> drifts;
};

}  // namespace floe
