// Keeps game time in step with the music a run plays on a sound device. Each frame, before the
// physics steps, it reads where the listener is in the music and bends the frame's advance so
// that game time stays where the music says it is: at the music's own pace (a device's crystal
// is never exactly nominal), plus a bounded share of the remaining error, so the game neither
// jitters nor ever steps back. The game states which game time a music position belongs to
// when it starts the music and when it moves it on purpose (a seek); a jump nobody announced,
// a pause or a stop lets go until the music is heard again, then it follows from there.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/GameClock.h"

namespace floe {

class MusicFollower : public GameClock::Pacer {
public:
    struct Tuning {
        double positionGain = 0.5;    // share of the error taken back each frame
        double maxShare = 0.2;        // the error's correction moves a frame by at most this share
        double catchUpSeconds = 0.5;  // further apart than this (a stall): catch up at once
        double maxRateShare = 0.1;    // a music pace further from 1 than this is not followed further
    };
    // What the listener hears now.
    struct Reading {
        double position = 0;  // seconds into the music
        uint64_t epoch = 0;   // changes with every jump of the player (play, seek, stop)
        bool playing = false;
        bool audible = false;  // what is heard already belongs to this epoch (not before a seek)
        double rate = 1;       // music seconds per second of the clock the frames are timed by
        double time = 0;       // when, on the output's clock (for figures)
    };
    // The music now, or nothing once it is gone.
    using Source = std::function<std::optional<Reading>()>;

    MusicFollower() = default;
    explicit MusicFollower(Tuning tuning) : tuning(tuning) {}

    // From now on game time follows `source`: its position `position` belongs at `gameTime`.
    void Follow(Source source, double position, double gameTime);
    // Follows from where music and game time stand once the music is heard.
    void FollowAsHeard(Source source);
    // The music was moved on purpose: from now its position `position` belongs at `gameTime`.
    void Realign(double position, double gameTime);
    void Release();

    // Off: readings and errors are still taken, the advance is left as it is (for figures).
    void SetCorrecting(bool on) { correcting = on; }
    bool Correcting() const { return correcting; }

    double Pace(const GameClock& clock, double advance) override;

    bool Following() const { return bool(source); }
    // The last frame compared game time with the heard music.
    bool Measured() const { return measured; }
    // Game time minus the music's, in seconds, before the last frame's correction (> 0: ahead).
    double LastError() const { return lastError; }
    // Seconds the last frame's advance was bent by (0 when not following).
    double LastCorrection() const { return lastCorrection; }
    // The last reading and the game time it stood against (after that frame's advance).
    const std::optional<Reading>& LastReading() const { return reading; }
    double ReadingGameTime() const { return readingGameTime; }
    // Times the follower took the relation as it found it (after a jump or a pause).
    int64_t Anchors() const { return anchors; }
    // Frames that caught up on a stall instead of bending by a share.
    int64_t CatchUps() const { return catchUps; }

private:
    // Reads the source; lets go when the music is gone.
    std::optional<Reading> Read();

    Tuning tuning;
    Source source;
    bool correcting = true;
    bool related = false;  // offset holds for this epoch
    double offset = 0;     // music position - game time
    uint64_t epoch = 0;
    std::optional<Reading> reading;
    double readingGameTime = 0;
    bool measured = false;
    double lastError = 0, lastCorrection = 0;
    int64_t anchors = 0;
    int64_t catchUps = 0;
    bool catchingUp = false;
};

}  // namespace floe
