/*
 * Works out when the run's music is due on the game clock and starts or places it to be heard
 * then. ObserveHops records the hop start, from which DueTime follows; StartAhead may start the
 * music early, and otherwise StartPosition and Follow serve a start made later. Prepared clears
 * the mark of the previous start. Without a realtime audio module nothing is started ahead and
 * start positions stay as given.
 */
#include "MusicSync.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "game/core/Hero.h"

namespace floe {

AudioModule* MusicSync::Device() {
    AudioModule* audio = AudioModule::Find();
    return audio && audio->Realtime() ? audio : nullptr;
}

void MusicSync::ObserveHops() {
    Hero* hero = Hero::Existing();
    bool now = hero && hero->IsGameBegin() && !hero->IsGameOver();
    // The hop was launched after the last step; this step is its first.
    if (now && !hopping) hopStart = Engine::Current().Clock().FixedTime();
    hopping = now;
}

std::optional<double> MusicSync::DueTime() const {
    Hero* hero = Hero::Existing();
    if (!hopping || !hero) return std::nullopt;
    return hopStart + hero->delayTime;
}

std::optional<double> MusicSync::DueNow() const {
    std::optional<double> due = DueTime();
    if (!due) return std::nullopt;
    double late = Engine::Current().Clock().Time() - *due;
    // A start up to one physics step early or 0.2 s late still belongs to these hops.
    if (late < -GameClock::FIXED_STEP || late > MAX_LATE) return std::nullopt;
    return due;
}

bool MusicSync::StartAhead(AudioSource& music, double startTime) {
    if (StartedAhead()) return true;
    AudioModule* audio = Device();
    std::optional<double> due = DueTime();
    if (!audio || !audio->Follower().Correcting() || !due || !music.Clip() || !music.Clip()->Loaded() ||
        music.IsPlaying())
        return false;
    // Started now, it is heard this much after its due time.
    double late = Engine::Current().Clock().Time() + audio->OutputDelay() - *due;
    // With a due time of 10.3 and an output delay of 0.1, the start waits until 10.2; at 10.21 it
    // begins 0.01 s further in.
    if (late < 0) return false;
    music.Stop();
    music.SetTime(startTime + std::min(late, MAX_START_LEAD));
    music.Play();
    // The follower gets the unshifted start point with its due time, since the skipped part only
    // makes up for lateness.
    audio->FollowMusic(music, startTime, *due);
    startedAhead = true;
    startedFor = hopStart;
    return true;
}

double MusicSync::StartPosition(double startTime, double stalledSeconds) const {
    AudioModule* audio = Device();
    std::optional<double> due = DueNow();
    if (!audio || !audio->Follower().Correcting() || !due) return startTime;
    double late = Engine::Current().Clock().Time() - *due + stalledSeconds + audio->OutputDelay();
    // A lateness of 0.12 s skips just 0.04 s, and an early start skips nothing.
    return startTime + std::clamp(late, 0.0, MAX_START_LEAD);
}

void MusicSync::Follow(AudioSource& music, double startTime) {
    AudioModule* audio = Device();
    if (!audio) return;
    if (std::optional<double> due = DueNow())
        audio->FollowMusic(music, startTime, *due);
    else
        audio->FollowMusicAsHeard(music);
}

void MusicSync::FollowAsHeard(AudioSource& music) {
    if (AudioModule* audio = Device()) audio->FollowMusicAsHeard(music);
}

void MusicSync::Looped(double position) {
    AudioModule* audio = Device();
    // Called from the landing, whose time is the physics step's.
    if (audio && audio->Follower().Following())
        audio->Follower().Realign(position, Engine::Current().Clock().FixedTime());
}

void MusicSync::Release() {
    if (AudioModule* audio = Device()) audio->Follower().Release();
}

void MusicSync::Prepared() {
    Release();
    // hopStart keeps its value until new hops begin, so without this StartedAhead would still hold
    // after a restart.
    startedAhead = false;
}

}  // namespace floe
