// Watches a run from outside and times each landing against the music: the landing's moment
// (its physics time, placed on the wall clock by the frames around it) against the beat that
// landing belongs to, where the listener is in the music at that moment. Quits the program a
// little after the run has ended. Lives on the kept scene; the bench program adds it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace floe {

class SyncProbe : public Component {
public:
    // The beat a landing on `column` belongs to, as the run's music rules place it.
    static double BeatOf(int column, double delayTime);

    void LateUpdate() override;

    struct Figures {
        size_t landings = 0, measured = 0;
        double medianMs = 0, maxMs = 0, meanMs = 0;  // |error|, and the signed mean
        double p95Ms = 0;
        int loops = 0;
        double maxBendShare = 0;  // largest share a frame's advance was bent by
        double maxBendAt = 0;     // at this game time
        int64_t anchors = 0;
        bool backwards = false;  // game time ever went back
    };
    Figures Compute() const;
    // One line per landing: column, physics time, wall time, heard position, beat, error (ms).
    void WriteLandings(const std::string& path) const;

private:
    struct Frame {
        double wall = 0;  // output clock when the frame's game time stood
        double game = 0;
        double position = 0;  // heard music then
        uint64_t epoch = 0;
        bool audible = false;
        double rate = 1;
    };
    struct Landing {
        int column = 0;
        double time = 0;  // physics time
        double beat = 0;  // the music position it belongs to
        bool looped = false;
    };
    struct Result {
        bool ok = false;
        double wall = 0, heard = 0;
    };
    Result Measure(const Landing& landing) const;

    std::vector<Frame> frames;
    std::vector<Landing> landings;
    int seenLandings = 0;
    bool hopping = false;
    bool looped = false;  // the music was looped in this hop sequence
    int loopColumn = 0;
    uint64_t lastEpoch = 0;
    bool lastPlaying = false;
    double lastGame = -1;
    bool backwards = false;
    double maxBend = 0, maxBendAt = 0;
    double endedAt = -1;
    int loops = 0;
};

}  // namespace floe
