// The calibrated output offset handed to the audio module. FLOE_AUDIO_OFFSET_MS, when it set
// the offset, holds for the launch; otherwise the stored calibration applies (absent: 0).
#pragma once

namespace floe {

class AudioModule;

struct StoredOutputOffset {
    // Applies the stored offset unless the environment set one; tells whether it applied.
    static bool Apply(AudioModule& audio);
};

}  // namespace floe
