/*
 * Loads small scenes from JSON and checks that an AudioSource takes its fields from them and
 * follows the life of its object: starting, disabling, pausing with the application and being
 * destroyed. Each fixture test writes a scene file, loads it, finds the source by its path, waits
 * for the clip and then steps frames. The wait matters, because frames that pass while a clip is
 * loading don't move its position. The last test runs a source in an engine that has no audio
 * module.
 */
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace floe::test {
namespace {

class AudioSourceTest : public AudioFixture {
protected:
    // The component types must be registered before a scene is loaded, since the JSON names them
    // by type. The stereo clip written here lasts 2 s, or 88200 samples.
    AudioSourceTest() {
        RegisterAudioComponents(ComponentRegistry::Global());
        folder.WriteOgg("Sound/MainBG/bg1.ogg", Tone(2.0, RATE, 2, 440, 440), 2, RATE);
    }
    // Wraps the given component JSON in a child object under "Music", so that tests can act on the
    // parent and watch the source below it. Source looks up the same two names.
    void WriteScene(const std::string& name, const std::string& components) {
        folder.WriteBytes("scenes/" + name + ".json",
                          R"({"objects": [{"name": "Music", "children": [{"name": "Audio Source", "components": [)" +
                              components + "]}]}]}");
    }
    AudioSource* Source() {
        GameObject* o = GameObject::FindPath("Music/Audio Source");
        return o ? o->GetComponent<AudioSource>() : nullptr;
    }
};

TEST_F(AudioSourceTest, SceneDataSetsTheFieldsAndPlayOnAwakeStartsOnceTheClipIsThere) {
    WriteScene("Level", R"({"type": "AudioSource", "clip": "Sound/MainBG/bg1", "volume": 0.5, "pitch": 1,
                           "loop": true, "playOnAwake": true, "mute": false})");
    ASSERT_TRUE(engine.Scenes().LoadScene("Level").Ok());
    AudioSource* source = Source();
    ASSERT_NE(source, nullptr);
    ASSERT_NE(source->Clip(), nullptr);
    EXPECT_EQ(source->Clip()->Name(), "bg1");
    EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
    EXPECT_TRUE(source->Loop());
    EXPECT_TRUE(source->IsPlaying());
    source->Clip()->Wait();
    // 135 frames play 132300 samples; less one full pass of 88200, the position is 44100.
    Step(135);  // 3 s of a 2 s clip, looping
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->TimeSamples(), 135 * FRAME_SAMPLES - 2 * RATE);
}

TEST_F(AudioSourceTest, DisablingStopsAndEnablingPlaysAgainAndDestroyingFreesTheVoice) {
    // The scene leaves playOnAwake out, and the source still starts, so the default is on.
    WriteScene("Level", R"({"type": "AudioSource", "clip": "Sound/MainBG/bg1"})");
    ASSERT_TRUE(engine.Scenes().LoadScene("Level").Ok());
    AudioSource* source = Source();
    source->Clip()->Wait();
    Step(10);
    EXPECT_TRUE(source->IsPlaying());
    GameObject* music = GameObject::Find("Music");
    // Switching off the parent reaches the source on the child. It stops rather than pauses, so
    // the position returns to 0 and enabling starts the clip from the beginning.
    music->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->TimeSamples(), 0);
    music->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(GetMixer().BusyVoices(), 1);
    GameObject::Destroy(music);
    Step(1);
    EXPECT_EQ(GetMixer().BusyVoices(), 0);
}

TEST_F(AudioSourceTest, WithoutPlayOnAwakeItWaitsForPlay) {
    WriteScene("Level", R"({"type": "AudioSource", "clip": "Sound/MainBG/bg1", "playOnAwake": false})");
    ASSERT_TRUE(engine.Scenes().LoadScene("Level").Ok());
    AudioSource* source = Source();
    source->Clip()->Wait();
    Step(5);
    EXPECT_FALSE(source->IsPlaying());
    source->SetTime(1.5);
    source->Play();
    // The position set before Play is kept: 66150 + 9 * 980 = 74970.
    Step(9);
    EXPECT_EQ(source->TimeSamples(), 3 * RATE / 2 + 9 * FRAME_SAMPLES);
}

TEST_F(AudioSourceTest, ApplicationPausePausesAndResumes) {
    WriteScene("Level", R"({"type": "AudioSource", "clip": "Sound/MainBG/bg1"})");
    ASSERT_TRUE(engine.Scenes().LoadScene("Level").Ok());
    AudioSource* source = Source();
    source->Clip()->Wait();
    Step(10);
    engine.ApplicationPause(true);
    Step(10);
    // Unlike disabling, an application pause keeps the position: the 10 frames in between add
    // nothing, and playback goes on from 9800 to 19600.
    EXPECT_EQ(source->TimeSamples(), 10 * FRAME_SAMPLES);
    engine.ApplicationPause(false);
    Step(10);
    EXPECT_EQ(source->TimeSamples(), 20 * FRAME_SAMPLES);
}

TEST_F(AudioSourceTest, BadFieldsFailTheSceneNamingTheField) {
    struct Case {
        const char* fields;
        const char* field;
        const char* reason;
    };
    const Case cases[] = {
        {R"("clip": "Sound/MainBG/bg9")", "clip", "no sound \"Sound/MainBG/bg9\""},
        {R"("clip": 3)", "clip", "expected a sound path"},
        {R"("volume": 1.5)", "volume", "must be from 0 to 1"},
        {R"("pitch": -1)", "pitch", "must be from 0 to 3"},
        {R"("looping": true)", "looping", "unknown field"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        WriteScene("Broken", std::string(R"({"type": "AudioSource", )") + c.fields + "}");
        Status loaded = engine.Scenes().LoadScene("Broken");
        ASSERT_FALSE(loaded.Ok());
        // The message must hold the field name and the reason together, so that whoever edits the
        // scene can find the mistake.
        EXPECT_NE(loaded.ErrorMessage().find(std::string("field \"") + c.field + "\": " + c.reason), std::string::npos)
            << loaded.ErrorMessage();
        EXPECT_EQ(GameObject::Find("Music"), nullptr) << "nothing of a broken scene is kept";
    }
}

TEST(AudioSourceAloneTest, WithoutAnAudioModuleASourceIsSilentButKeepsItsState) {
    Engine engine;
    GameObject* object = GameObject::Create("Speaker");
    auto* source = object->AddComponent<AudioSource>();
    source->SetClip(AudioClip::FromSamples("t", Tone(1.0, RATE, 1, 440), 1, RATE));
    source->Play();
    engine.Frame(GameClock::FRAME_TIME);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.0);
}

}  // namespace
}  // namespace floe::test
