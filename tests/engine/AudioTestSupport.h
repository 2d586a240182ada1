// Sound fixtures made at run time: tones as samples, written as Ogg Vorbis into a temporary
// data folder that becomes the resource root; an engine with the silent audio output.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioModule.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/audio/OggWriter.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"

namespace floe::test {

constexpr int RATE = 44100;
constexpr int FRAME_SAMPLES = RATE / GameClock::FRAME_RATE;  // 980: one frame of 1/45 s

// channels 1: a sine at freqLeft; channels 2: freqLeft on the left, freqRight on the right.
inline std::vector<float> Tone(double seconds, int rate, int channels, double freqLeft, double freqRight = 0,
                               float amplitude = 0.5f) {
    size_t frames = size_t(std::llround(seconds * rate));
    std::vector<float> s(frames * size_t(channels));
    for (size_t i = 0; i < frames; ++i) {
        double t = double(i) / rate;
        s[i * size_t(channels)] = amplitude * float(std::sin(2 * M_PI * freqLeft * t));
        if (channels == 2) s[i * 2 + 1] = amplitude * float(std::sin(2 * M_PI * freqRight * t));
    }
    return s;
}

// A fresh data folder as the resource root, removed afterwards.
class SoundFolder {
public:
    SoundFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "floe-audio-XXXXXX").string();
        root = mkdtemp(pattern.data());
        Resources::SetRoot(root);
    }
    ~SoundFolder() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    std::filesystem::path Path(const std::string& relative) const {
        auto p = root / relative;
        std::filesystem::create_directories(p.parent_path());
        return p;
    }
    void WriteOgg(const std::string& relative, const std::vector<float>& samples, int channels, int rate) const {
        Status written = OggWriter::Write(Path(relative), samples, channels, rate);
        ASSERT_TRUE(written.Ok()) << written.ErrorMessage();
    }
    void WriteBytes(const std::string& relative, const std::string& bytes) const {
        std::ofstream(Path(relative), std::ios::binary) << bytes;
    }
    std::string ReadBytes(const std::string& relative) const {
        std::ifstream in(root / relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path root;
};

// An engine whose audio module plays into the silent output, keeping its mix.
class AudioFixture : public ::testing::Test {
protected:
    static AudioSettings Silent() {
        AudioSettings s;
        s.output = AudioOutputKind::SILENT;
        return s;
    }
    AudioFixture() { engine.AddModule(&audio); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Frame(GameClock::FRAME_TIME);
    }
    NullAudioOutput& Output() { return *audio.SilentOutput(); }
    Mixer& GetMixer() { return *audio.GetMixer(); }

    SoundFolder folder;
    AudioModule audio{Silent()};
    Engine engine;  // after the module: scenes go first, while the module still exists
};

}  // namespace floe::test
