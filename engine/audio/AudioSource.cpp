/*
 * Ties an AudioPlayer to its component's life: loading sets it up, Awake binds it to the module's
 * mixer, enabling may play it, and destruction unbinds it.
 */
#include "AudioSource.h"

#include "AudioClipField.h"
#include "AudioModule.h"

namespace floe {

void AudioSource::Load(FieldReader& f) {
    std::shared_ptr<AudioClip> clip;
    if (f.Read("clip", clip)) SetClip(clip);
    float value = 0;
    if (f.Read("volume", value)) {
        if (value >= 0 && value <= 1)
            SetVolume(value);
        else
            f.Fail("volume", "must be from 0 to 1");
    }
    if (f.Read("pitch", value)) {
        if (value >= 0 && value <= AudioPlayer::MAX_PITCH)
            SetPitch(value);
        else
            f.Fail("pitch", "must be from 0 to " + std::to_string(int(AudioPlayer::MAX_PITCH)));
    }
    bool flag = false;
    if (f.Read("loop", flag)) SetLoop(flag);
    if (f.Read("mute", flag)) SetMute(flag);
    f.Read("playOnAwake", playOnAwake);
}

void AudioSource::BindToModule() {
    // Safe to repeat, so Play tries again in case no module existed at Awake.
    if (player.Bound()) return;
    if (AudioModule* module = AudioModule::Find()) player.Bind(module->GetMixer());
}

void AudioSource::Awake() { BindToModule(); }

void AudioSource::OnEnable() {
    if (playOnAwake && player.Clip()) Play();
}

// Stop also resets the position, so enabling again plays from the start.
void AudioSource::OnDisable() { player.Stop(); }

void AudioSource::OnDestroy() {
    player.Stop();
    player.Bind(nullptr);
}

void AudioSource::OnApplicationPause(bool paused) {
    // Only a player that was playing is marked, so one the game had paused itself stays paused
    // when the application resumes.
    if (paused && player.State() == PlayState::PLAYING) {
        player.Pause();
        pausedByApplication = true;
    } else if (!paused && pausedByApplication) {
        pausedByApplication = false;
        player.UnPause();
    }
}

void AudioSource::Play() {
    BindToModule();
    player.Play();
}

}  // namespace floe
