// The sound device through SDL: stereo float blocks pulled by SDL's audio thread. The driver
// is SDL's choice (SDL_AUDIODRIVER=dummy gives a silent device that still keeps time).
#pragma once

#include <memory>
#include <string>

#include "AudioOutput.h"
#include "common/Result.h"

namespace floe {

class SdlAudioOutput : public AudioOutput {
public:
    // Asks for this rate and block size; the device may settle on another rate.
    static Result<std::unique_ptr<SdlAudioOutput>> Open(int sampleRate, int bufferFrames);
    ~SdlAudioOutput() override;

    int SampleRate() const override { return sampleRate; }
    int BufferFrames() const override { return bufferFrames; }
    bool Realtime() const override { return true; }
    void Start(Mixer& mixer) override;
    std::string Describe() const override;

private:
    SdlAudioOutput() = default;
    static void Callback(void* self, unsigned char* stream, int bytes);

    unsigned device = 0;
    int sampleRate = 0;
    int bufferFrames = 0;
    std::string driver;
    Mixer* source = nullptr;  // set before the device starts pulling, never changed while it does
};

}  // namespace floe
