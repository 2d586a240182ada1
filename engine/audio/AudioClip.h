// A sound held in memory as interleaved float samples, usually at the output's rate, loaded
// by resource path ("Sound/MainBG/bg1") from Ogg Vorbis. Loading may run on the loader thread;
// the state says when the samples are there. A clip that cannot be loaded ends up FAILED,
// with one log line naming the path, and plays as nothing.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace floe {

enum class ClipState { LOADING, LOADED, FAILED };

class AudioClip {
public:
    // Loads now (or waits for a load already running); cached by path and rate.
    static std::shared_ptr<AudioClip> Load(std::string_view resourcePath);
    // Returns at once; the loader thread decodes. Asking again returns the same clip.
    static std::shared_ptr<AudioClip> LoadAsync(std::string_view resourcePath);
    // A clip made in code (tones, tests); samples are interleaved, channels 1 or 2.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> samples, int channels,
                                                  int frequency);
    // The rate clips are decoded to; the audio module sets it to its output's rate.
    static void SetOutputRate(int frequency);
    static int OutputRate();

    AudioClip(std::string resourcePath, std::string name);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Path() const { return path; }
    const std::string& Name() const { return name; }  // the file name without ending: "bg1"

    ClipState State() const { return state.load(std::memory_order_acquire); }
    bool Loaded() const { return State() == ClipState::LOADED; }
    bool Failed() const { return State() == ClipState::FAILED; }
    // Blocks until the clip is loaded or has failed.
    void Wait() const;
    const std::string& ErrorMessage() const { return error; }  // set once FAILED

    // Valid once LOADED (0 before).
    int Channels() const { return Loaded() ? channels : 0; }
    int Frequency() const { return Loaded() ? frequency : 0; }
    int64_t Samples() const { return Loaded() ? frames : 0; }  // per channel
    double Length() const { return Loaded() ? double(frames) / frequency : 0.0; }
    // frames * channels samples, then one frame of silence so interpolation may read past the end.
    const float* Data() const { return Loaded() ? samples.data() : nullptr; }

    // Used by the loader: publish the result once.
    void Finish(std::vector<float> interleaved, int channelCount, int rate);
    void Fail(std::string message);
    // The first caller gets true and does the decoding; everyone else waits.
    bool Claim() { return !claimed.exchange(true); }

private:
    std::string path;
    std::string name;
    std::atomic<ClipState> state{ClipState::LOADING};
    std::atomic<bool> claimed{false};
    std::string error;
    std::vector<float> samples;
    int channels = 0;
    int frequency = 0;
    int64_t frames = 0;
};

}  // namespace floe
