// One playing sound inside the mixer, owned by the audio thread: where it is in its clip, how
// fast it moves (pitch), its gain with a short ramp against clicks, and the anchor that maps
// device frames to clip positions for the heard-position clock.
#pragma once

#include <cstdint>

namespace floe {

struct MixerClip {
    const float* data = nullptr;  // interleaved, one silent frame past the end
    int64_t frames = 0;
    int channels = 0;
};

class MixerVoice {
public:
    static constexpr int RAMP_FRAMES = 64;

    void Start(const MixerClip& clip, double position, double step, float gain, bool loop, int64_t deviceFrame);
    void Seek(double position, int64_t deviceFrame);
    void Pause(int64_t deviceFrame);
    void Resume(int64_t deviceFrame);
    void SetGain(float gain);
    void SetStep(double step, int64_t deviceFrame);
    void SetLoop(bool loop) { looping = loop; }
    void Release();

    // Adds this voice into a stereo block; a sound that runs out stops (position 0).
    void MixInto(float* out, int frames);

    bool Playing() const { return playing; }
    double Position() const { return position; }
    // The clip position, counted on through loop wraps, that anchorFrame of the device plays.
    int64_t AnchorFrame() const { return anchorFrame; }
    double AnchorPosition() const { return anchorPosition; }
    double Step() const { return playing ? step : 0.0; }

private:
    void Anchor(int64_t deviceFrame);

    MixerClip clip;
    bool playing = false;
    bool looping = false;
    double position = 0;  // in clip frames, within [0, frames)
    double step = 1;      // clip frames per output frame
    float gain = 1, targetGain = 1, gainStep = 0;
    int rampLeft = 0;
    int64_t wraps = 0;  // loop wraps since the last start or seek
    int64_t anchorFrame = 0;
    double anchorPosition = 0;
};

}  // namespace floe
