#include "MusicFollower.h"

#include <algorithm>
#include <cmath>

namespace floe {

std::optional<MusicFollower::Reading> MusicFollower::Read() {
    if (!source) return std::nullopt;
    std::optional<Reading> r = source();
    if (!r) Release();
    return r;
}

void MusicFollower::Follow(Source s, double position, double gameTime) {
    source = std::move(s);
    related = false;
    if (std::optional<Reading> r = Read()) {
        epoch = r->epoch;
        offset = position - gameTime;
        related = true;
    }
    catchingUp = false;
}

void MusicFollower::FollowAsHeard(Source s) {
    source = std::move(s);
    related = false;
    if (std::optional<Reading> r = Read()) epoch = r->epoch;
}

void MusicFollower::Realign(double position, double gameTime) {
    std::optional<Reading> r = Read();
    if (!r) return;
    epoch = r->epoch;
    offset = position - gameTime;
    related = true;
    catchingUp = false;
}

void MusicFollower::Release() {
    source = nullptr;
    related = false;
    catchingUp = false;
    measured = false;
    lastError = lastCorrection = 0;
    reading.reset();
}

double MusicFollower::Pace(const GameClock& clock, double advance) {
    measured = false;
    lastCorrection = 0;
    std::optional<Reading> r = Read();
    if (!r) return advance;
    reading = r;
    auto answer = [&](double paced) {
        lastCorrection = paced - advance;
        readingGameTime = clock.Time() + paced;
        return paced;
    };
    if (r->epoch != epoch) {  // a jump nobody announced
        epoch = r->epoch;
        related = false;
    }
    // While the music stands or the game runs at another speed the two part ways.
    if (!r->playing || clock.TimeScale() != 1 || !(advance > 0)) {
        related = false;
        return answer(advance);
    }
    const double rate = std::clamp(r->rate, 1 - tuning.maxRateShare, 1 + tuning.maxRateShare);
    const double paced = correcting ? advance * rate : advance;
    const double predicted = clock.Time() + paced;
    // What is heard still comes from before the jump: keep the music's pace until it is heard.
    if (!r->audible) return answer(paced);
    if (!related) {
        offset = r->position - predicted;
        related = true;
        catchingUp = false;
        ++anchors;
        return answer(paced);
    }
    const double error = predicted - (r->position - offset);
    measured = true;
    lastError = error;
    if (!correcting) return answer(paced);
    const double bound = tuning.maxShare * advance;
    // A stall (the game's or the device's) leaves the hops off their beats: game time catches
    // up as fast as the physics steps allow, or waits for the music, until the rest fits in a
    // frame's bend, rather than playing off the beat for seconds.
    if (catchingUp || std::fabs(error) > tuning.catchUpSeconds) catchingUp = std::fabs(error) > bound;
    if (catchingUp) {
        ++catchUps;
        return answer(std::max(0.0, paced - error));
    }
    return answer(paced - std::clamp(tuning.positionGain * error, -bound, bound));
}

}  // namespace floe
