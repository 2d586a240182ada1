/*
 * Walks a clip at a fractional position and adds it to a stereo block, blending linearly between
 * neighbouring frames. Calls that move the voice or change its pace or play state also pair the
 * given device frame with the clip position. MixInto advances position and wraps but leaves that
 * pair alone, so a reader extrapolates from it with Step().
 */
#include "MixerVoice.h"

#include <cmath>

namespace floe {

void MixerVoice::Anchor(int64_t deviceFrame) {
    anchorFrame = deviceFrame;
    // Finished loops are added back so the anchor keeps counting up: position 200 after 3 wraps of
    // a 1000-frame clip gives 3200.
    anchorPosition = position + double(wraps) * double(clip.frames);
}

void MixerVoice::Start(const MixerClip& newClip, double from, double newStep, float newGain, bool loop,
                       int64_t deviceFrame) {
    clip = newClip;
    position = from;
    step = newStep;
    gain = targetGain = newGain;
    rampLeft = 0;
    looping = loop;
    wraps = 0;
    playing = clip.data != nullptr;
    Anchor(deviceFrame);
}

void MixerVoice::Seek(double to, int64_t deviceFrame) {
    position = to;
    wraps = 0;
    Anchor(deviceFrame);
}

void MixerVoice::Pause(int64_t deviceFrame) {
    playing = false;
    Anchor(deviceFrame);
}

void MixerVoice::Resume(int64_t deviceFrame) {
    playing = clip.data != nullptr;
    Anchor(deviceFrame);
}

void MixerVoice::SetGain(float newGain) {
    targetGain = newGain;
    // Starts from the present gain, so a call in mid-ramp bends it without a jump.
    gainStep = (targetGain - gain) / RAMP_FRAMES;
    rampLeft = RAMP_FRAMES;
}

void MixerVoice::SetStep(double newStep, int64_t deviceFrame) {
    step = newStep;
    Anchor(deviceFrame);
}

void MixerVoice::Release() {
    clip = {};
    playing = false;
    position = 0;
}

void MixerVoice::MixInto(float* out, int frames) {
    if (!playing) return;
    const float* data = clip.data;
    const int64_t length = clip.frames;
    const bool mono = clip.channels == 1;
    for (int i = 0; i < frames; ++i) {
        // Tested before the read, so the blend reaches at most the silent frame past the end.
        if (position >= double(length)) {
            if (!looping || length == 0) {
                playing = false;
                position = 0;
                return;
            }
            // A large step can pass the end several times: 2500 in 1000 frames is 2 turns, leaving
            // 500.
            double turns = std::floor(position / double(length));
            position -= turns * double(length);
            wraps += int64_t(turns);
        }
        float g = gain;
        if (rampLeft > 0) {
            gain = --rampLeft == 0 ? targetGain : gain + gainStep;
        }
        int64_t index = int64_t(position);
        float frac = float(position - double(index));
        if (mono) {
            const float* s = data + index;
            float v = g * (s[0] + frac * (s[1] - s[0]));
            out[2 * i] += v;
            out[2 * i + 1] += v;
        } else {
            const float* s = data + 2 * index;
            out[2 * i] += g * (s[0] + frac * (s[2] - s[0]));
            out[2 * i + 1] += g * (s[1] + frac * (s[3] - s[1]));
        }
        position += step;
    }
}

}  // namespace floe
