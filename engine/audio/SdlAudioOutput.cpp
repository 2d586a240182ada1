/*
 * Opens an SDL audio device and feeds it blocks rendered by a mixer. SDL opens the device paused,
 * so nothing is pulled until Start has stored the mixer and released it; from then on SDL's audio
 * thread calls Callback for each block. The rate and block size that SDL granted, not those asked
 * for, give the latency passed to the mixer.
 */
#include "SdlAudioOutput.h"

#include <SDL.h>

#include <cstring>

#include "Mixer.h"
#include "MusicClock.h"

namespace floe {

Result<std::unique_ptr<SdlAudioOutput>> SdlAudioOutput::Open(int wantedRate, int wantedFrames) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Error{std::string("no audio driver: ") + SDL_GetError()};
    std::unique_ptr<SdlAudioOutput> output(new SdlAudioOutput());
    SDL_AudioSpec want{}, got{};
    want.freq = wantedRate;
    want.format = AUDIO_F32SYS;
    want.channels = Mixer::CHANNELS;
    want.samples = Uint16(wantedFrames);
    want.callback = &SdlAudioOutput::Callback;
    // The callback keeps this raw address. Returning the unique_ptr moves ownership, not the
    // object, so the address stays valid.
    want.userdata = output.get();
    // Our own rate when the device prefers another: clips are decoded to it, saving SDL a resample.
    output->device = SDL_OpenAudioDevice(nullptr, 0, &want, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (output->device == 0) {
        // Copied before the shutdown, since later SDL calls may replace the text. The destructor
        // does nothing when device is 0, so the subsystem is released here.
        std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return Error{"cannot open the sound device: " + reason};
    }
    output->sampleRate = got.freq;
    output->bufferFrames = got.samples;
    const char* name = SDL_GetCurrentAudioDriver();
    output->driver = name ? name : "?";
    return output;
}

SdlAudioOutput::~SdlAudioOutput() {
    if (device != 0) {
        SDL_CloseAudioDevice(device);  // waits for a running callback
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioOutput::Start(Mixer& mixer) {
    source = &mixer;
    SDL_PauseAudioDevice(device, 0);
}

std::string SdlAudioOutput::Describe() const {
    return "SDL " + driver + ", " + std::to_string(sampleRate) + " Hz, " + std::to_string(bufferFrames) + " frames";
}

void SdlAudioOutput::Callback(void* self, unsigned char* stream, int bytes) {
    auto* output = static_cast<SdlAudioOutput*>(self);
    double now = MusicClock::SteadyNow();
    // With two channels a frame takes 8 bytes, so 4096 bytes make 512 frames.
    int frames = bytes / int(sizeof(float) * Mixer::CHANNELS);
    if (!output->source) {
        std::memset(stream, 0, size_t(bytes));
        return;
    }
    // The block asked for now is heard once the block queued before it has played.
    double latency = double(output->bufferFrames) / output->sampleRate;
    output->source->Render(reinterpret_cast<float*>(stream), frames, now, latency);
}

}  // namespace floe
