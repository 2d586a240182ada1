// Decodes an Ogg Vorbis file with libvorbisfile into interleaved float samples, resampled to
// the wanted rate. Mono and stereo only; anything else is refused with a reason.
#pragma once

#include <filesystem>
#include <vector>

#include "common/Result.h"

namespace floe {

struct DecodedSound {
    std::vector<float> samples;  // interleaved
    int channels = 0;
    int frequency = 0;
};

class OggDecoder {
public:
    static Result<DecodedSound> DecodeFile(const std::filesystem::path& file, int wantedRate);
};

}  // namespace floe
