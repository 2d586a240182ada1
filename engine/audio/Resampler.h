// Converts interleaved float sound from one rate to another (SDL's audio stream resampler),
// so clips can be mixed at the output's rate without per-sample interpolation.
#pragma once

#include <vector>

#include "common/Result.h"

namespace floe {

class Resampler {
public:
    // The result has exactly round(frames * toRate / fromRate) frames, aligned with the input.
    static Result<std::vector<float>> Convert(const std::vector<float>& samples, int channels, int fromRate,
                                              int toRate);
};

}  // namespace floe
