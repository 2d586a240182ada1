// Writes interleaved float sound as an Ogg Vorbis file (libvorbisenc): the headless mix
// capture, and sound files made by tools and tests.
#pragma once

#include <filesystem>
#include <vector>

#include "common/Result.h"

namespace floe {

class OggWriter {
public:
    // quality from -0.1 (smallest) to 1.0 (best).
    static Status Write(const std::filesystem::path& file, const std::vector<float>& samples, int channels,
                        int frequency, float quality = 0.4f);
};

}  // namespace floe
