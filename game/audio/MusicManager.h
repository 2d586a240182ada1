// The level screen's players: the main one (the scene's "Music/Audio Source", looked up again
// once the one held has gone with its scene) for the looping slices, the book music and the
// satellite cue, and an additional one for short clips ("Music/Audio Source1" + the first
// clip's name, made beside the main one). Plays nothing while the music switch
// is off or while the satellite cue holds the lock. Made on first use; lives for the launch.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace floe {

class MusicManager {
public:
    static constexpr const char* MAIN_PLAYER = "Music/Audio Source";
    static constexpr const char* ADDITIONAL_PREFIX = "Audio Source1";

    static MusicManager& Instance();

    // Puts the clip on the main or the additional player with this volume, pitch 1 and
    // looping as asked, and starts it; nullptr (nothing played) when the clip is missing, the
    // music is off, the lock is set or there is no main player.
    AudioSource* Play(const std::shared_ptr<AudioClip>& clip, bool loop, bool additional, float volume);

    // Ramp steps on the main player; each returns the new volume, 0 or 1 at the ends (and
    // also when there is no main player, so a ramp ends).
    float VolumeDown();      // - 0.04
    float VolumeUp();        // + 0.1
    float LoopVolumeDown();  // - 0.05
    float LoopVolumeUp();    // + 0.05

    AudioSource* Main();
    // The additional player, made on first use next to the main player.
    AudioSource* Additional(const AudioClip& clip);

    bool iSIrreplaceable = false;  // set by the satellite cue: nothing plays until MusicSource::Reset

private:
    float Step(float change);

    Handle<AudioSource> mAudioMgr;
    Handle<AudioSource> mAudioMgrAdd;
};

}  // namespace floe
