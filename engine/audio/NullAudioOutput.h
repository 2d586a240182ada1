// The silent output of headless runs and tests: each Advance renders exactly that much time
// of the mix (carrying fractions of a frame), so positions follow game time to the sample.
// It can keep what it rendered, for tests and for writing the mix to a file.
#pragma once

#include <cstddef>
#include <vector>

#include "AudioOutput.h"

namespace floe {

class NullAudioOutput : public AudioOutput {
public:
    NullAudioOutput(int sampleRate, int bufferFrames);

    int SampleRate() const override { return sampleRate; }
    int BufferFrames() const override { return bufferFrames; }
    bool Realtime() const override { return false; }
    void Start(Mixer& mixer) override { source = &mixer; }
    void Advance(double seconds) override;
    std::string Describe() const override;

    // Renders exactly this many frames.
    void RenderFrames(long frames);

    // Keeps up to maxFrames of the mix (interleaved stereo) from now on; 0 stops keeping.
    void Capture(size_t maxFrames);
    const std::vector<float>& Captured() const { return captured; }

private:
    int sampleRate;
    int bufferFrames;
    Mixer* source = nullptr;
    double carry = 0;  // fraction of a frame not rendered yet
    long rendered = 0;
    std::vector<float> block;
    std::vector<float> captured;
    size_t captureLimit = 0;
};

}  // namespace floe
