/*
 * Runs a whole clip through a temporary SDL audio stream and returns it with an exact length. The
 * input and a stretch of silence go in first, then output is pulled in chunks until the computed
 * length is reached.
 */
#include "Resampler.h"

#include <SDL.h>

#include <cmath>

namespace floe {

Result<std::vector<float>> Resampler::Convert(const std::vector<float>& samples, int channels, int fromRate,
                                              int toRate) {
    if (channels <= 0 || fromRate <= 0 || toRate <= 0) return Error{"invalid resampling request"};
    if (fromRate == toRate) return samples;
    SDL_AudioStream* stream =
        SDL_NewAudioStream(AUDIO_F32SYS, Uint8(channels), fromRate, AUDIO_F32SYS, Uint8(channels), toRate);
    if (!stream) return Error{std::string("resampler unavailable: ") + SDL_GetError()};

    size_t inFrames = samples.size() / size_t(channels);
    // One second at 44100 Hz, 44100 frames, becomes 48000 frames at 48000 Hz.
    size_t wanted = size_t(std::llround(double(inFrames) * toRate / fromRate));
    // The resampler holds back its filter's tail; trailing silence pushes it out, then we cut.
    std::vector<float> tail(size_t(channels) * size_t(fromRate / 10 + 64), 0.0f);
    std::vector<float> out;
    out.reserve(wanted * size_t(channels) + size_t(channels));
    bool ok = SDL_AudioStreamPut(stream, samples.data(), int(samples.size() * sizeof(float))) == 0 &&
              SDL_AudioStreamPut(stream, tail.data(), int(tail.size() * sizeof(float))) == 0 &&
              SDL_AudioStreamFlush(stream) == 0;
    std::vector<float> chunk(16384);
    while (ok && out.size() < wanted * size_t(channels)) {
        int got = SDL_AudioStreamGet(stream, chunk.data(), int(chunk.size() * sizeof(float)));
        if (got < 0) ok = false;
        // Zero means the stream has run dry, which is no error: the resize below fills the gap
        // with silence.
        if (got <= 0) break;
        out.insert(out.end(), chunk.begin(), chunk.begin() + got / int(sizeof(float)));
    }
    // Taken before the stream is freed, so that the message is still the one from the failed call.
    std::string error = ok ? "" : std::string("resampling failed: ") + SDL_GetError();
    SDL_FreeAudioStream(stream);
    if (!ok) return Error{error};
    out.resize(wanted * size_t(channels), 0.0f);
    return out;
}

}  // namespace floe
