#include "NullAudioOutput.h"

#include <algorithm>
#include <cmath>

#include "Mixer.h"

namespace floe {

NullAudioOutput::NullAudioOutput(int rate, int frames)
    : sampleRate(rate), bufferFrames(std::max(frames, 1)), block(size_t(bufferFrames) * Mixer::CHANNELS) {}

std::string NullAudioOutput::Describe() const {
    return "silent output following game time, " + std::to_string(sampleRate) + " Hz";
}

void NullAudioOutput::Advance(double seconds) {
    if (!(seconds > 0)) return;
    double exact = carry + seconds * sampleRate;
    // A hair of tolerance: 1/45 s of frames accumulated in floating point must not lose a frame.
    long whole = long(std::floor(exact + 1e-6));
    carry = exact - double(whole);
    if (carry < 0) carry = 0;
    RenderFrames(whole);
}

void NullAudioOutput::RenderFrames(long frames) {
    while (frames > 0 && source) {
        int n = int(std::min<long>(frames, bufferFrames));
        // The time base is the frames rendered, so the clock sees a perfectly even device.
        source->Render(block.data(), n, double(rendered) / sampleRate, 0.0);
        rendered += n;
        frames -= n;
        if (captureLimit > 0) {
            size_t room = captureLimit * 2 - std::min(captured.size(), captureLimit * 2);
            size_t take = std::min(room, size_t(n) * Mixer::CHANNELS);
            captured.insert(captured.end(), block.begin(), block.begin() + long(take));
        }
    }
}

void NullAudioOutput::Capture(size_t maxFrames) {
    captureLimit = maxFrames;
    captured.clear();
    if (maxFrames > 0) captured.reserve(std::min<size_t>(maxFrames, size_t(sampleRate) * 60) * 2);
}

}  // namespace floe
