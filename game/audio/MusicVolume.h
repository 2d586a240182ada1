// The start screen's music fades: up to full volume (not while the music is off) and down to
// silence, 0.1 every 0.05 s, on the scene's "Audio Source". One per start scene.
#pragma once

#include "TimedRepeats.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SingleInstance.h"

namespace floe {

class MusicVolume : public SingleInstance<MusicVolume> {
public:
    static constexpr const char* INSTANCE_NAME = "MusicVolume";

    void Awake() override;

    void PlayVolumeUp();
    void PlayVolumeDown();

    Handle<AudioSource> mStartAudioMgr;

private:
    void Ramp(float step);

    TimedRepeats repeats{*this};
};

}  // namespace floe
