// One player of the game's sounds: a clip with volume, pitch, loop and mute, played, paused,
// stopped and moved (seek) from the main thread. It takes a mixer voice only while it plays or
// is paused. Without a mixer (no audio module) it keeps its state but stays silent and its
// position stands still.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "AudioClip.h"

namespace floe {

class Mixer;

enum class PlayState { STOPPED, PLAYING, PAUSED };

class AudioPlayer {
public:
    static constexpr float MAX_PITCH = 3.0f;

    explicit AudioPlayer(std::shared_ptr<Mixer> mixer = nullptr);
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    // Moves the player onto a mixer (or off, with nullptr), keeping what it was doing.
    void Bind(std::shared_ptr<Mixer> mixer);
    bool Bound() const { return mixer != nullptr; }

    // A new clip stops the player; position 0.
    void SetClip(std::shared_ptr<AudioClip> clip);
    const std::shared_ptr<AudioClip>& Clip() const { return clip; }

    // From the current position (0 after Stop or the end, the target of a seek, the paused
    // position); while playing, from the start. A clip still loading starts once it is there.
    void Play();
    void Pause();
    void UnPause();
    void Stop();
    // Playing, or waiting for its clip to finish loading in order to play.
    bool IsPlaying();
    PlayState State();

    // Where the mixer is in the clip: exact to the sample at the end of the last mixed block.
    double Time();
    void SetTime(double seconds);
    int64_t TimeSamples();
    void SetTimeSamples(int64_t samples);
    // Where the listener is in the clip: smooth and not decreasing while it plays on (it wraps
    // with a loop and jumps with a seek, a play or a stop: Epoch() counts those jumps).
    double HeardTime();
    uint64_t Epoch() const { return epoch; }
    // Playing, and what reaches the ear already comes from its last start, seek, resume or
    // pitch change (until then HeardTime() holds at where that began).
    bool Audible();

    float Volume() const { return volume; }
    void SetVolume(float value);  // held within 0..1
    float Pitch() const { return pitch; }
    void SetPitch(float value);  // held within 0..MAX_PITCH
    bool Loop() const { return loop; }
    void SetLoop(bool value);
    bool Mute() const { return mute; }
    void SetMute(bool value);

    // Once a frame, by the mixer: start when the clip has arrived, notice the clip's end.
    void Service();

private:
    double PositionFrames();
    void SetPositionFrames(double frames);
    void Refresh();
    void Settle();
    void CheckEnd();
    void StartVoice();
    void ReleaseVoice();
    void Jumped();
    float Gain() const { return mute ? 0.0f : volume; }
    double Step() const;

    std::shared_ptr<Mixer> mixer;
    std::shared_ptr<AudioClip> clip;
    float volume = 1, pitch = 1;
    bool loop = false, mute = false;
    PlayState state = PlayState::STOPPED;
    bool waitingForClip = false;
    double position = 0;                   // clip frames, when no voice report speaks for it
    std::optional<double> pendingSeconds;  // a seek made while the clip was still loading
    int voice = -1;
    uint64_t transportSeq = 0;  // last command that moved or started/stopped the voice
    uint64_t epoch = 0;
    double lastHeard = 0;  // unwrapped clip frames, within the current epoch
    uint64_t heardEpoch = UINT64_MAX;
};

}  // namespace floe
