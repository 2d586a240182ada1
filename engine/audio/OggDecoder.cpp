#include "OggDecoder.h"

#include <vorbis/vorbisfile.h>

#include <cstdio>

#include "Resampler.h"

namespace floe {
namespace {

std::string VorbisError(int code) {
    switch (code) {
        case OV_EREAD: return "cannot be read";
        case OV_ENOTVORBIS: return "is not an Ogg Vorbis file";
        case OV_EVERSION: return "has an unsupported Vorbis version";
        case OV_EBADHEADER: return "has a damaged Vorbis header";
        case OV_EFAULT: return "made the decoder fail";
        case OV_EBADLINK: return "is damaged (broken stream link)";
        case OV_EINVAL: return "is damaged (invalid stream)";
        default: return "cannot be decoded (error " + std::to_string(code) + ")";
    }
}

struct VorbisFile {
    OggVorbis_File file{};
    bool open = false;
    ~VorbisFile() {
        if (open) ov_clear(&file);
    }
};

}  // namespace

Result<DecodedSound> OggDecoder::DecodeFile(const std::filesystem::path& path, int wantedRate) {
    FILE* handle = std::fopen(path.c_str(), "rb");
    if (!handle) return Error{"cannot be opened"};
    VorbisFile vorbis;
    // Read as a stream, front to back: a file cut short still gives what it holds (a seekable
    // open would look for the last page first and refuse it). On success the handle belongs to
    // vorbisfile and is closed by ov_clear; on failure it is still ours.
    int opened = ov_open_callbacks(handle, &vorbis.file, nullptr, 0, OV_CALLBACKS_STREAMONLY);
    if (opened < 0) {
        std::fclose(handle);
        return Error{VorbisError(opened)};
    }
    vorbis.open = true;

    const vorbis_info* info = ov_info(&vorbis.file, -1);
    if (!info) return Error{"has no Vorbis stream"};
    int channels = info->channels;
    int rate = int(info->rate);
    if (channels < 1 || channels > 2)
        return Error{"has " + std::to_string(channels) + " channels; only mono and stereo are supported"};
    if (rate <= 0) return Error{"has no sample rate"};

    DecodedSound sound;
    sound.channels = channels;
    std::error_code sizeError;
    auto bytes = std::filesystem::file_size(path, sizeError);
    if (!sizeError) sound.samples.reserve(size_t(bytes) * 10);  // about what Vorbis packs into a byte

    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        long got = ov_read_float(&vorbis.file, &pcm, 4096, &section);
        if (got == 0) break;
        if (got == OV_HOLE) continue;  // a damaged page: vorbisfile resynchronises on the next one
        if (got < 0) return Error{VorbisError(int(got))};
        const vorbis_info* now = ov_info(&vorbis.file, section);
        if (!now || now->channels != channels || int(now->rate) != rate)
            return Error{"changes channels or rate between its chained streams"};
        for (long i = 0; i < got; ++i)
            for (int c = 0; c < channels; ++c) sound.samples.push_back(pcm[c][i]);
    }
    if (sound.samples.empty()) return Error{"holds no sound"};

    sound.frequency = rate;
    if (wantedRate > 0 && wantedRate != rate) {
        auto resampled = Resampler::Convert(sound.samples, channels, rate, wantedRate);
        if (!resampled) return Error{resampled.ErrorMessage()};
        sound.samples = std::move(*resampled);
        sound.frequency = wantedRate;
    }
    return sound;
}

}  // namespace floe
