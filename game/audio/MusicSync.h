// Keeps the hero's hops in step with the run's music on a sound device. The hops count from the
// physics step they start with; the music is due delayTime after that, but a frame can start it
// only at the frame's end and the device plays it a little later still. So it starts the music
// that much further in (never past the silence before its first beat), hands it to the
// engine's music follower with the game time its start belongs to, re-aligns it when the run
// loops it, and lets go when it stops, fades or the run ends. With the silent output
// (headless, tests) game time is the music's already and nothing here changes anything.
#pragma once

#include <optional>

namespace floe {

class AudioModule;
class AudioSource;

class MusicSync {
public:
    // The tracks' beats sound 0.04 s after each 0.4 s mark, and the start points are such
    // marks: a start point is followed by this much silence before its beat.
    static constexpr double MAX_START_LEAD = 0.04;
    // A music start this long after it was due does not belong to the hops that began.
    static constexpr double MAX_LATE = 0.2;

    // Every physics step: notes the step the hero's hops began with.
    void ObserveHops();
    // Where music due at `startTime` starts now: there, or a little beyond when it is late.
    // stalledSeconds: wall time spent since the frame's game time (waiting for the clip).
    double StartPosition(double startTime, double stalledSeconds) const;
    // Game time follows `music`, just started from `startTime` (as StartPosition was asked).
    void Follow(AudioSource& music, double startTime);
    // Game time follows `music` from where both stand once it is heard (a resume).
    void FollowAsHeard(AudioSource& music);
    // The run moved the music to `position` at the landing being taken now.
    void Looped(double position);
    void Release();

private:
    // The audio module when it plays on a device, else nullptr.
    static AudioModule* Device();
    // The game time the music's start point belongs to: delayTime after the hops began.
    std::optional<double> DueTime() const;

    bool hopping = false;
    double hopStart = 0;  // physics time of the first step of the hops
};

}  // namespace floe
