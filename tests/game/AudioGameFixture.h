// Scenes with the game's sound controllers over the silent output, which follows the frames
// to the sample and keeps what it mixed. The sounds are tones written once per test program
// (each a steady sine, so a silent stretch of the mix means nothing played); the scenes are
// small files of the test's own: "Game" (AudioManager), "Levels" (MusicSource) and "Start"
// (MusicVolume), each with the "Audio Source" their controller uses.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>

#include <filesystem>
#include <functional>
#include <thread>

#include "GameFixture.h"
#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/audio/OggWriter.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/GameComponents.h"
#include "game/audio/MusicManager.h"

namespace floe::test {

constexpr int SOUND_RATE = 44100;
constexpr int FRAME_SAMPLES = SOUND_RATE / GameClock::FRAME_RATE;  // 980 per frame of 1/45 s
constexpr double RUN_MUSIC_SECONDS = 15;
constexpr double SLICE_SECONDS = 4;
constexpr double EFFECT_SECONDS = 0.3;

class SoundFiles {
public:
    static const std::filesystem::path& Root() {
        static SoundFiles files;
        return files.root;
    }

private:
    SoundFiles() {
        root = std::filesystem::temp_directory_path() / ("floe-game-sound-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        Tone("Sound/MainBG/bg1", RUN_MUSIC_SECONDS, 220);
        Tone("Sound/MainBG/bg2", RUN_MUSIC_SECONDS, 247);
        Tone("Sound/MainBG/bg8", RUN_MUSIC_SECONDS, 262);
        Tone("Sound/MainBG/edited", RUN_MUSIC_SECONDS, 277);
        for (int k = 1; k <= 8; ++k)
            Tone("Sound/MusicSlice/bg" + std::to_string(k) + "_slice", SLICE_SECONDS, 300 + 20 * k);
        Tone("Sound/book_music", SLICE_SECONDS, 500);
        Tone("Sound/start_music", SLICE_SECONDS, 520);
        Tone("Sound/satellite", 1.5, 540);
        Tone("Sound/sound", EFFECT_SECONDS, 560);
        for (const char* effect : {"star", "stamp", "flash", "paper", "close_book"})
            Tone(std::string("Sound/Effect/") + effect, EFFECT_SECONDS, 600);
        Scene("Game", R"({"objects": [
            {"name": "Audio Source", "components": [{"type": "AudioSource", "playOnAwake": false}]},
            {"name": "Sound", "components": [{"type": "AudioManager", "StarClip": "Sound/Effect/star",
                "getStampClip": "Sound/Effect/stamp", "FlashClip": "Sound/Effect/flash"}]}]})");
        Scene("Levels", R"({"objects": [
            {"name": "Music", "children": [{"name": "Audio Source", "components": [
                {"type": "AudioSource", "clip": "Sound/book_music", "playOnAwake": false, "loop": true}]}]},
            {"name": "LevelMusic", "components": [{"type": "MusicSource", "paperClip": "Sound/Effect/paper",
                "closeBookClip": "Sound/Effect/close_book", "getStarClip": "Sound/Effect/star"}]}]})");
        Scene("Start", R"({"objects": [
            {"name": "Audio Source", "components": [{"type": "AudioSource", "clip": "Sound/start_music",
                "loop": true, "volume": 0}]},
            {"name": "StartUI", "components": [{"type": "MusicVolume"}]}]})");
    }
    ~SoundFiles() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    void Tone(const std::string& path, double seconds, double frequency) {
        std::vector<float> samples(size_t(std::llround(seconds * SOUND_RATE)));
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = 0.4f * float(std::sin(2 * M_PI * frequency * double(i) / SOUND_RATE));
        auto file = root / (path + ".ogg");
        std::filesystem::create_directories(file.parent_path());
        Status written = OggWriter::Write(file, samples, 1, SOUND_RATE);
        if (!written) throw std::runtime_error(written.ErrorMessage());
    }
    void Scene(const std::string& name, const std::string& json) {
        WriteFile(root / "scenes" / (name + ".json"), json);
    }

    std::filesystem::path root;
};

class AudioGameFixture : public GameFixture {
protected:
    static AudioSettings Silent() {
        AudioSettings s;
        s.output = AudioOutputKind::SILENT;
        return s;
    }
    AudioGameFixture() {
        engine.AddModule(&audio);
        RegisterAudioComponents(ComponentRegistry::Global());
        RegisterGameComponents(ComponentRegistry::Global());
        Resources::SetRoot(SoundFiles::Root());
        MusicManager::Instance() = MusicManager();
        RunTimeControl::Instance()->SetGuide(false);
    }
    ~AudioGameFixture() override { Resources::SetRoot(FLOE_TEST_DATA); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Frame(GameClock::FRAME_TIME);
    }
    void Load(const std::string& scene, LoadMode mode = LoadMode::SINGLE) {
        Status loaded = engine.Scenes().LoadScene(scene, mode);
        ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
        Step();
    }
    // Steps until `done` holds, giving the clip loader thread a moment between frames;
    // false when it never did.
    bool StepUntil(const std::function<bool()>& done, int frames = 3000) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    AudioSource* Player(const std::string& path) {
        GameObject* object = GameObject::FindPath(path);
        return object ? object->GetComponent<AudioSource>() : nullptr;
    }
    NullAudioOutput& Output() { return *audio.SilentOutput(); }
    // The loudest sample mixed since capturing began.
    float Peak() const {
        float peak = 0;
        for (float s : audio.SilentOutput()->Captured()) peak = std::max(peak, std::fabs(s));
        return peak;
    }

    AudioModule audio{Silent()};
    Engine engine;  // after the module: its scenes go first, while the module still exists
};

}  // namespace floe::test
