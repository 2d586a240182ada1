// Sound in the frame loop: owns the output and the mixer that every AudioSource plays
// through. With a device, SDL's thread pulls the mix; with the silent output (headless, tests,
// or no device), each frame renders exactly the frame's unscaled time, so positions follow the
// frames to the sample. Players are serviced before the per-frame hooks.
#pragma once

#include <memory>

#include "AudioSettings.h"
#include "engine/core/EngineModule.h"

namespace floe {

class AudioOutput;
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

    // The device's smoothed playback clock and its latency offset (seconds; device output only).
    MusicClock& Clock();
    void SetOutputOffset(double seconds);
    double OutputOffset() const;
    // The output's time now (steady clock, or rendered time for the silent output).
    double Now() const;

    void BeforeUpdate() override;

private:
    AudioSettings settings;
    std::shared_ptr<Mixer> mixer;
    std::unique_ptr<AudioOutput> output;  // after the mixer: closed first
    NullAudioOutput* silent = nullptr;
};

}  // namespace floe
