// The sound player an object carries ("AudioSource" in scene data): a clip with volume, pitch,
// loop, mute and play-on-awake, played through the engine's audio module. Disabling it stops
// it; enabling it again plays it again when playOnAwake is set. While the application is
// paused it pauses, and resumes afterwards.
//
// Scene data: {"type": "AudioSource", "clip": "Sound/MainBG/bg1", "volume": 1, "pitch": 1,
//              "loop": false, "playOnAwake": true, "mute": false}
#pragma once

#include <memory>

#include "AudioClip.h"
#include "AudioPlayer.h"
#include "engine/core/Component.h"

namespace floe {

class AudioSource : public Component {
public:
    void Load(FieldReader& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void SetClip(std::shared_ptr<AudioClip> clip) { player.SetClip(std::move(clip)); }
    const std::shared_ptr<AudioClip>& Clip() const { return player.Clip(); }

    void Play();
    void Pause() { player.Pause(); }
    void UnPause() { player.UnPause(); }
    void Stop() { player.Stop(); }
    bool IsPlaying() { return player.IsPlaying(); }

    double Time() { return player.Time(); }
    void SetTime(double seconds) { player.SetTime(seconds); }
    int64_t TimeSamples() { return player.TimeSamples(); }
    void SetTimeSamples(int64_t samples) { player.SetTimeSamples(samples); }
    double HeardTime() { return player.HeardTime(); }
    uint64_t Epoch() const { return player.Epoch(); }
    bool Audible() { return player.Audible(); }

    float Volume() const { return player.Volume(); }
    void SetVolume(float v) { player.SetVolume(v); }
    float Pitch() const { return player.Pitch(); }
    void SetPitch(float p) { player.SetPitch(p); }
    bool Loop() const { return player.Loop(); }
    void SetLoop(bool l) { player.SetLoop(l); }
    bool Mute() const { return player.Mute(); }
    void SetMute(bool m) { player.SetMute(m); }
    bool PlayOnAwake() const { return playOnAwake; }
    void SetPlayOnAwake(bool p) { playOnAwake = p; }

private:
    void BindToModule();

    AudioPlayer player;
    bool playOnAwake = true;
    bool pausedByApplication = false;
};

}  // namespace floe
