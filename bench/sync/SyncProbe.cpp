/*
 * Collects during the run and calculates afterwards. LateUpdate stores one frame for each usable
 * music reading, pairing wall clock, game time and music position, and one landing with the beat
 * it should fall on. Compute and WriteLandings then pass each landing to Measure, which turns its
 * game time into a wall time and that into a heard position. Measuring waits until the end because
 * it may need frames recorded after the landing. Frames must be in rising game time for the search
 * in Measure.
 */
#include "SyncProbe.h"

#include "game/screens/Relive.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameController.h"
#include "game/core/Hero.h"

namespace floe {
namespace {

constexpr double QUIT_AFTER = 3.0;    // seconds after the run's end (a death's splash takes ~1.5 s)
constexpr size_t AUDIBLE_SEARCH = 8;  // frames to wait for a just-started music to be heard

// Picks an existing value without interpolating: with 10 values, share 0.5 takes index 5, the
// sixth smallest. The min keeps a share of 1 inside the list.
double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

}  // namespace

// If platformT were 0.5 s and delayTime 0.1 s, the fourth column after the start index would
// belong to 4 * 0.5 - 0.1 = 1.9 s.
double SyncProbe::BeatOf(int column, double delayTime) {
    return (column - Hero::startIndex) * double(GameController::platformT) - delayTime;
}

void SyncProbe::LateUpdate() {
    Engine& engine = Engine::Current();
    AudioModule* audio = AudioModule::Find();
    if (!audio) return;
    MusicFollower& follower = audio->Follower();
    double game = engine.Clock().Time();
    if (lastGame >= 0 && game < lastGame) backwards = true;
    lastGame = game;
    if (const auto& r = follower.LastReading(); r && follower.Following()) {
        frames.push_back({r->time, follower.ReadingGameTime(), r->position, r->epoch, r->audible, r->rate});
        double raw = engine.Clock().UnscaledDeltaTime();
        // The bend is the correction relative to the frame's unscaled length: 1 ms within a 20 ms
        // frame is 0.05, printed as 5 %. Frames of zero length are passed over to avoid dividing
        // by zero.
        if (raw > 0 && std::fabs(follower.LastCorrection()) / raw > maxBend) {
            maxBend = std::fabs(follower.LastCorrection()) / raw;
            maxBendAt = game;
        }
    }

    Hero* hero = Hero::Existing();
    bool nowHopping = hero && hero->IsGameBegin() && !hero->IsGameOver();
    if (nowHopping && !hopping) looped = false;  // a new start: the music starts at its start point
    hopping = nowHopping;

    AudioManager* manager = AudioManager::Existing();
    AudioSource* music = manager ? manager->mBackgroundAudioMgr.Get() : nullptr;
    uint64_t epoch = music ? music->Epoch() : 0;
    bool playing = music && music->IsPlaying();
    if (hero && hero->Landings() > seenLandings) {
        Landing landing;
        landing.column = hero->CurrentIndex();
        landing.time = hero->LandingTime();
        // After a loop, beats count from LOOP_BACK, so the third column past loopColumn belongs to
        // LOOP_BACK + 3 * platformT. The landing that causes the loop still gets its beat by the
        // old count, because looped is set only further down.
        landing.beat = looped
                           ? AudioManager::LOOP_BACK + (landing.column - loopColumn) * double(GameController::platformT)
                           : BeatOf(landing.column, hero->delayTime);
        // The landing moved the music back: the landings after it count from the loop point.
        if (playing && lastPlaying && epoch != lastEpoch &&
            std::fabs(music->Time() - AudioManager::LOOP_BACK) < GameController::platformT) {
            landing.looped = true;
            looped = true;
            loopColumn = landing.column;
            ++loops;
        }
        landings.push_back(landing);
    }
    // Copied even when the count has dropped, so a hero whose count starts again at 0 has its
    // first landing noticed.
    if (hero) seenLandings = hero->Landings();
    lastEpoch = epoch;
    lastPlaying = playing;

    // A relive offer (or its countdown) may lead back into the run: the probe waits for it.
    const bool reliving = Relive::Existing() && Relive::Existing()->Showing();
    if (hero && hero->IsGameOver() && !reliving) {
        // Real time keeps the wait independent of game time. A relive resets endedAt to -1, so a
        // later end waits the full period again.
        if (endedAt < 0) endedAt = engine.Clock().RealTime();
        if (engine.Clock().RealTime() - endedAt > QUIT_AFTER) engine.Quit();
    } else {
        endedAt = -1;
    }
}

SyncProbe::Result SyncProbe::Measure(const Landing& landing) const {
    // The first frame whose game time reached the landing: the frame that took it.
    auto at = std::lower_bound(frames.begin(), frames.end(), landing.time,
                               [](const Frame& f, double t) { return f.game < t - 1e-9; });
    // The landing lies after the last stored frame, so nothing can place it on the wall clock.
    if (at == frames.end()) return {};
    size_t j = size_t(at - frames.begin());
    // Its wall moment, on the line through this frame and its neighbour.
    size_t a = j > 0 ? j - 1 : j, b = j > 0 ? j : j + 1;
    // The first frame has no earlier neighbour and uses the next one; with a single frame there is
    // no line to draw.
    if (b >= frames.size()) return {};
    double slope = (frames[b].game - frames[a].game) / (frames[b].wall - frames[a].wall);
    // Written as a negation so that NaN, from two frames equal in both times, is refused along
    // with zero and negative slopes.
    if (!(slope > 0)) return {};
    // Frames at game 10.00 / wall 50.00 and 10.02 / 50.02 give slope 1, so a landing at 10.01 is
    // placed at wall 50.01.
    double wall = frames[j].wall - (frames[j].game - landing.time) / slope;
    // Where the listener is then: the nearest heard reading of the music that was playing.
    size_t k = j;
    while (k < frames.size() && k < j + AUDIBLE_SEARCH && !frames[k].audible && frames[k].epoch == frames[j].epoch) ++k;
    if (k >= frames.size() || !frames[k].audible || frames[k].epoch != frames[j].epoch) return {};
    // Carries the reading back to the landing at the music's rate: position 20.03 at wall 50.04
    // and rate 1 means 20.00 was heard at 50.01.
    double heard = frames[k].position - (frames[k].wall - wall) * frames[k].rate;
    return {true, wall, heard};
}

SyncProbe::Figures SyncProbe::Compute() const {
    Figures f;
    f.landings = landings.size();
    f.loops = loops;
    f.maxBendShare = maxBend;
    f.maxBendAt = maxBendAt;
    f.backwards = backwards;
    if (AudioModule* audio = AudioModule::Find()) f.anchors = audio->Follower().Anchors();
    std::vector<double> errors;
    double sum = 0;
    for (const Landing& l : landings) {
        Result r = Measure(l);
        if (!r.ok) continue;
        // Positive means the music had already passed the beat, so the landing came late.
        double ms = (r.heard - l.beat) * 1000;
        errors.push_back(std::fabs(ms));
        sum += ms;
    }
    f.measured = errors.size();
    // With nothing measured the millisecond figures stay 0; the measured count tells this apart
    // from perfect timing.
    if (errors.empty()) return f;
    f.medianMs = Percentile(errors, 0.5);
    f.p95Ms = Percentile(errors, 0.95);
    f.maxMs = *std::max_element(errors.begin(), errors.end());
    f.meanMs = sum / double(errors.size());
    return f;
}

void SyncProbe::WriteLandings(const std::string& path) const {
    FILE* out = std::fopen(path.c_str(), "w");
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return;
    }
    std::fprintf(out, "column,physics_s,wall_s,heard_s,beat_s,error_ms,looped\n");
    for (const Landing& l : landings) {
        Result r = Measure(l);
        // Landings that couldn't be measured keep their row, with wall, heard and error left empty
        // so the seven columns still line up.
        if (r.ok)
            std::fprintf(out, "%d,%.6f,%.6f,%.6f,%.6f,%.3f,%d\n", l.column, l.time, r.wall, r.heard, l.beat,
                         (r.heard - l.beat) * 1000, l.looped ? 1 : 0);
        else
            std::fprintf(out, "%d,%.6f,,,%.6f,,%d\n", l.column, l.time, l.beat, l.looped ? 1 : 0);
    }
    std::fclose(out);
}

}  // namespace floe
