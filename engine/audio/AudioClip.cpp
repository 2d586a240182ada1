/*
 * Holds decoded samples and passes them between threads through one atomic state. Load and
 * LoadAsync go to the shared loader with the current output rate, while FromSamples fills a clip
 * on the spot. Either way Finish or Fail writes the data first and the state last, which ends
 * Wait.
 */
#include "AudioClip.h"

#include "AudioClipLoader.h"

namespace floe {
namespace {
std::atomic<int> outputRate{44100};
}

void AudioClip::SetOutputRate(int frequency) {
    if (frequency > 0) outputRate = frequency;
}
int AudioClip::OutputRate() { return outputRate; }

AudioClip::AudioClip(std::string resourcePath, std::string clipName)
    : path(std::move(resourcePath)), name(std::move(clipName)) {}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view resourcePath) {
    return AudioClipLoader::Global().Load(resourcePath, OutputRate(), false);
}

std::shared_ptr<AudioClip> AudioClip::LoadAsync(std::string_view resourcePath) {
    return AudioClipLoader::Global().Load(resourcePath, OutputRate(), true);
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string clipName, std::vector<float> interleaved,
                                                  int channelCount, int rate) {
    auto clip = std::make_shared<AudioClip>("", clipName);
    // Claimed at once, so a later Claim gets false and nobody decodes over these samples.
    clip->Claim();
    if (channelCount < 1 || channelCount > 2 || rate <= 0 || interleaved.size() % size_t(channelCount) != 0 ||
        interleaved.empty())
        clip->Fail("clip \"" + clipName + "\": samples do not form whole mono or stereo frames");
    else
        clip->Finish(std::move(interleaved), channelCount, rate);
    return clip;
}

void AudioClip::Wait() const {
    ClipState s = State();
    while (s == ClipState::LOADING) {
        state.wait(s, std::memory_order_acquire);
        s = State();
    }
}

void AudioClip::Finish(std::vector<float> interleaved, int channelCount, int rate) {
    samples = std::move(interleaved);
    channels = channelCount;
    frequency = rate;
    // Counted before the silent frame is added: 4 stereo floats give 2 frames, then samples grows
    // to 6.
    frames = int64_t(samples.size() / size_t(channelCount));
    samples.resize(samples.size() + size_t(channelCount), 0.0f);
    // The release store pairs with the acquire in State(): a thread that sees LOADED also sees the
    // samples and sizes written above.
    state.store(ClipState::LOADED, std::memory_order_release);
    state.notify_all();
}

void AudioClip::Fail(std::string message) {
    error = std::move(message);
    state.store(ClipState::FAILED, std::memory_order_release);
    state.notify_all();
}

}  // namespace floe
