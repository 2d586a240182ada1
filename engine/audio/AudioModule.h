// Sound in the frame loop: owns the output and the mixer that every AudioSource plays
// through. With a device, SDL's thread pulls the mix; with the silent output (headless, tests,
// or no device), each frame renders exactly the frame's unscaled time, so positions follow the
// frames to the sample. Players are serviced before the per-frame hooks.
#pragma once

#include <memory>

#include "AudioSettings.h"
#include "MusicFollower.h"
#include "engine/core/EngineModule.h"

namespace floe {

class AudioOutput;
class AudioSource;
class Mixer;
class MusicClock;
class NullAudioOutput;

class AudioModule : public EngineModule {
public:
    // A device that cannot be opened falls back to the silent output, with a warning.
    explicit AudioModule(const AudioSettings& settings = {});
    ~AudioModule() override;
    AudioModule(const AudioModule&) = delete;
    AudioModule& operator=(const AudioModule&) = delete;

    // The current engine's audio module, or nullptr.
    static AudioModule* Find();

    const std::shared_ptr<Mixer>& GetMixer() const { return mixer; }
    int SampleRate() const;
    bool Realtime() const;
    std::string Describe() const;
    // The silent output, or nullptr while a device plays.
    NullAudioOutput* SilentOutput() const { return silent; }

    // What the module was opened with; outputOffset follows SetOutputOffset.
    const AudioSettings& Settings() const { return settings; }
    // The device's smoothed playback clock and its latency offset (seconds). The offset asked
    // for is kept in Settings() either way; OutputOffset() is the one applied (0 when silent).
    MusicClock& Clock();
    void SetOutputOffset(double seconds);
    double OutputOffset() const;
    // The output's time now (steady clock, or rendered time for the silent output).
    double Now() const;
    // Seconds from now until a sound started now reaches the ear (0 for the silent output).
    double OutputDelay();

    // Game time keeping in step with the run's music. Device output only: the silent output's
    // positions are game time already, so there nothing follows and nothing is bent.
    MusicFollower& Follower() { return *follower; }
    // From now on game time follows `music`: its position `position` belongs at `gameTime`.
    void FollowMusic(AudioSource& music, double position, double gameTime);
    // The same, taking the relation as it stands once the music is heard.
    void FollowMusicAsHeard(AudioSource& music);
    // What the follower reads of `music` (nothing once it is gone).
    MusicFollower::Source MusicReader(AudioSource& music);

    void BeforeUpdate() override;

private:
    AudioSettings settings;
    std::shared_ptr<Mixer> mixer;
    std::unique_ptr<AudioOutput> output;  // after the mixer: closed first
    NullAudioOutput* silent = nullptr;
    std::shared_ptr<MusicFollower> follower;  // the game clock holds it weakly
};

}  // namespace floe
