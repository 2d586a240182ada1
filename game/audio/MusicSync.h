// Keeps the hero's hops in step with the run's music on a sound device. The hops count from the
// physics step they start with, and the music's start point belongs delayTime after that step.
// A sound started now is heard only once the device has played what it holds, so the music is
// started that much ahead of its due time (when the clip is ready; else when the hero's call
// comes, a little further in, never past the silence before the start point's beat). It is
// handed to the engine's music follower with the game time its start belongs to, re-aligned
// when the run loops it, and let go when it stops, fades or the run ends. With the silent
// output (headless, tests) game time is the music's already and nothing here changes anything.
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
    // Every frame: starts `music`, prepared at `startTime`, once a sound started now would be
    // heard at its due time. True once it is started for the hops under way.
    bool StartAhead(AudioSource& music, double startTime);
    // The music was started ahead for the hops under way: the hero's call has nothing to do.
    bool StartedAhead() const { return startedAhead && startedFor == hopStart; }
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
    // The music was prepared again (a start, restart or relive): nothing started ahead stands.
    void Prepared();

private:
    // The audio module when it plays on a device and game time follows the music, else nullptr.
    static AudioModule* Device();
    // The game time the music's start point belongs to while the hops go on.
    std::optional<double> DueTime() const;
    // The same, for a music starting now: nothing when that is far from its due time.
    std::optional<double> DueNow() const;

    bool hopping = false;
    double hopStart = 0;  // physics time of the first step of the hops
    bool startedAhead = false;
    double startedFor = 0;  // the hopStart it was started for
};

}  // namespace floe
