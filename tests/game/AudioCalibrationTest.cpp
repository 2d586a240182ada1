// The sound timing panel (template data/prefabs/Setting/Calibration.json) on a headless
// session with the silent output, driven by scripted key taps at a known lag behind the click
// track, and the stored offset's hand-over to the audio module at launch.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "GameFixture.h"
#include "ScopedEnvironment.h"
#include "engine/app/AppSession.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneBuilder.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "game/GameComponents.h"
#include "game/audio/ClickTrack.h"
#include "game/audio/StoredOutputOffset.h"
#include "game/screens/AudioCalibration.h"
#include "game/text/Language.h"

namespace floe::test {
namespace {

// The panel is a child of the Canvas and named "Calibration", the name Open searches for.
constexpr const char* SCENE = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}],
   "children": [{"name": "Calibration", "prefab": "Setting/Calibration"}]}
]})";

// One frame lasts 1/45 s, about 22.2 ms, which is the finest step at which a scripted tap can be
// placed.
constexpr double FRAME = GameClock::FRAME_TIME;

class AudioCalibrationTest : public GameFixture {
protected:
    AudioCalibrationTest() {
        Resources::SetRoot(FLOE_SOURCE_DATA);
        RegisterGameComponents(ComponentRegistry::Global());
        // Removes the variable, since an offset set in the developer's environment would take
        // precedence over the stored one.
        env.Set("FLOE_AUDIO_OFFSET_MS", std::nullopt);
    }
    ~AudioCalibrationTest() override { session.reset(); }

    // Builds the scene from the text above, hands it to the engine and runs one frame. It also
    // sets `panel`, which Press, Shown, TapAt and Run use, so it must come before them; the result
    // is null when the panel or its component isn't found.
    AudioCalibration* Open() {
        session = std::make_unique<AppSession>(960, 540);
        auto document = std::make_shared<const nlohmann::json>(nlohmann::json::parse(SCENE));
        auto scene = std::make_unique<Scene>("CalibrationPanel");
        SceneBuilder builder("scenes/CalibrationPanel.json", document, *scene);
        EXPECT_TRUE(builder.QueueSceneObjects());
        builder.BuildSome(1000);
        EXPECT_TRUE(builder.Finish()) << builder.ErrorText();
        session->GetEngine().AddScene(std::move(scene), true);
        session->Step(1);
        panel = GameObject::Find("Calibration");
        return panel ? panel->GetComponent<AudioCalibration>() : nullptr;
    }
    void Press(const char* button) { panel->FindChild(button)->GetComponent<Button>()->Click(); }
    std::string Shown(const char* path) { return panel->FindChild(path)->GetComponent<Text>()->GetText(); }
    const LanguageConfig& Texts() { return Language::Instance()->GetLanguageConfig(); }

    // A key pressed on the frame whose mix is nearest `position` of the click track.
    void TapAt(double position) {
        AudioSource* clicks = panel->GetComponent<AudioSource>();
        // Stops one frame ahead, because the key counts in the step that follows. For a position
        // of 1.000 s it leaves the loop at the first time from 0.967 s on, so the tap falls
        // between 0.989 and 1.011 s. It can only move forward: a position already passed is tapped
        // in the next frame. The guard ends the wait after 1000 frames if the track doesn't
        // advance.
        for (int guard = 0; guard < 1000 && clicks->Time() + FRAME < position - FRAME / 2; ++guard) session->Step();
        session->GetInput().KeyPress(Key::SPACE);
        session->Step();
        // Without the release the key would still be down at the next tap, which would then be no
        // new press.
        session->GetInput().KeyRelease(Key::SPACE);
    }
    // Start, the given taps (click track positions), then frames until the track is over.
    void Run(AudioCalibration& calibration, const std::vector<double>& taps) {
        Press("Panel/Start");
        ASSERT_TRUE(calibration.Running());
        for (double at : taps) TapAt(at);
        // Waits at most 450 frames, ten seconds of play, so a track that doesn't end fails the
        // test instead of hanging it.
        for (int guard = 0; guard < 45 * 10 && calibration.Running(); ++guard) session->Step();
        ASSERT_FALSE(calibration.Running());
    }
    // Taps on every counted beat, `lag` late, with the given jitter in turn.
    static std::vector<double> CountedTaps(double lag, const std::vector<double>& jitter) {
        std::vector<double> taps;
        // Beats are numbered from the start of the track, so the counted ones begin after the
        // lead-in. The jitter list is repeated as needed: with {0.0, 0.01} the taps are in turn
        // exactly `lag` and 10 ms more behind their beats.
        for (int i = 0; i < ClickTrack::COUNTED_BEATS; ++i)
            taps.push_back(ClickTrack::BeatTime(ClickTrack::LEAD_IN_BEATS + i) + lag + jitter[i % jitter.size()]);
        return taps;
    }

    Environment env;
    std::unique_ptr<AppSession> session;
    GameObject* panel = nullptr;
};

// 60 ms late, +-10 ms of jitter: the taps can only land on frames (22 ms apart), so the
// median comes within a frame's half of the lag plus the jitter's.
TEST_F(AudioCalibrationTest, TapsSixtyMillisecondsLateBecomeTheStoredAndAppliedOffset) {
    AudioCalibration* calibration = Open();
    ASSERT_NE(calibration, nullptr);
    std::vector<double> taps;
    for (int n = 0; n < ClickTrack::LEAD_IN_BEATS; ++n) taps.push_back(ClickTrack::BeatTime(n) + 0.06);
    for (double t : CountedTaps(0.06, {0.01, -0.01, 0.005, -0.005, 0.0, 0.01, -0.01, 0.005})) taps.push_back(t);
    taps.insert(taps.begin() + ClickTrack::LEAD_IN_BEATS + 5, ClickTrack::BeatTime(9) + 0.25);  // a stray tap
    taps.push_back(ClickTrack::BeatTime(11) + 0.45);  // after the last beat: nowhere near one
    Run(*calibration, taps);

    ASSERT_TRUE(calibration->Measured());
    const OffsetCalibration::Result result = *calibration->Measured();
    EXPECT_EQ(result.outcome, OffsetCalibration::Outcome::MEASURED);
    // One more than the counted beats, because the stray tap is used as well; the median keeps it
    // from pulling the offset away.
    EXPECT_EQ(result.usedTaps, ClickTrack::COUNTED_BEATS + 1) << "lead-in taps and the late one ignored";
    EXPECT_NEAR(result.offset, 0.06, 0.015);
    EXPECT_NE(Shown("Panel/Result").find(" ms"), std::string::npos);
    EXPECT_NE(Shown("Panel/Result").find(Texts().calibration_saved), std::string::npos);
    EXPECT_FALSE(Store().HasKey(PrefsManager::AUDIO_OUTPUT_OFFSET_MS)) << "nothing stored before Done";

    Press("Panel/Done");
    // The offset is kept in whole milliseconds, so up to half of one is lost: 0.0604 would come
    // back as 0.060.
    EXPECT_NEAR(PrefsManager::GetAudioOutputOffset(), result.offset, 0.0005);
    // Done stores the offset and hands it to the running audio module as well, so no restart is
    // needed.
    EXPECT_DOUBLE_EQ(session->GetAudio().Settings().outputOffset, PrefsManager::GetAudioOutputOffset());
    EXPECT_EQ(session->GetAudio().OutputOffset(), 0.0) << "the silent output applies no latency";
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(AudioCalibrationTest, TooFewTapsOnTheBeatChangeNothing) {
    // A value stored beforehand shows that a failed measurement leaves the old offset alone and
    // doesn't reset it to zero.
    PrefsManager::SetAudioOutputOffset(0.12);
    AudioCalibration* calibration = Open();
    ASSERT_NE(calibration, nullptr);
    // Does by hand what happens at launch, so the module holds 0.12 before the run and the last
    // check can show that Done left it there.
    StoredOutputOffset::Apply(session->GetAudio());
    std::vector<double> taps = {ClickTrack::BeatTime(1)};  // lead-in
    for (double t : CountedTaps(0.05, {0.0})) taps.push_back(t);
    // Keeps the lead-in tap and three counted ones; the lead-in tap doesn't count, which leaves
    // three, too few for a result.
    taps.resize(4);
    Run(*calibration, taps);

    EXPECT_FALSE(calibration->Measured());
    EXPECT_EQ(Shown("Panel/Result"), Texts().calibration_too_few);
    Press("Panel/Done");
    EXPECT_DOUBLE_EQ(PrefsManager::GetAudioOutputOffset(), 0.12);
    EXPECT_DOUBLE_EQ(session->GetAudio().Settings().outputOffset, 0.12);
}

TEST_F(AudioCalibrationTest, EarlyTapsAreClampedToNoOffsetAndThePanelSaysSo) {
    PrefsManager::SetAudioOutputOffset(0.12);
    AudioCalibration* calibration = Open();
    ASSERT_NE(calibration, nullptr);
    // The taps are 70 and 60 ms early in turn, so the median is negative, and an offset can't go
    // below zero.
    Run(*calibration, CountedTaps(-0.07, {0.0, 0.01}));

    ASSERT_TRUE(calibration->Measured());
    EXPECT_EQ(calibration->Measured()->outcome, OffsetCalibration::Outcome::CLAMPED);
    EXPECT_NE(Shown("Panel/Result").find(Texts().calibration_clamped), std::string::npos);
    Press("Panel/Done");
    // The default of -1 tells a stored zero from a missing key: clamping is a result that gets
    // saved.
    EXPECT_EQ(Store().GetInt(PrefsManager::AUDIO_OUTPUT_OFFSET_MS, -1), 0);
    EXPECT_EQ(session->GetAudio().Settings().outputOffset, 0.0);
}

// Cancels twice: after a finished measurement, whose result must be dropped, and in the middle of
// a run, where the clicks must stop as well.
TEST_F(AudioCalibrationTest, CancelKeepsNothingAndStopsTheClicks) {
    PrefsManager::SetAudioOutputOffset(0.12);
    AudioCalibration* calibration = Open();
    ASSERT_NE(calibration, nullptr);
    Run(*calibration, CountedTaps(0.05, {0.0}));
    ASSERT_TRUE(calibration->Measured());
    Press("Panel/Cancel");
    EXPECT_DOUBLE_EQ(PrefsManager::GetAudioOutputOffset(), 0.12);
    EXPECT_FALSE(panel->ActiveSelf());

    // Cancel has hidden the panel, so it has to be shown again before the second run.
    panel->SetActive(true);
    Press("Panel/Start");
    // Ten frames are less than half a beat, so the track is still playing when Cancel is pressed.
    session->Step(10);
    Press("Panel/Cancel");
    EXPECT_FALSE(calibration->Running());
    EXPECT_FALSE(panel->GetComponent<AudioSource>()->IsPlaying());
}

// What the lead places: the marker swells on each beat heard; the panel ends with the result.
// FLOE_CALIBRATION_SHOT=file.png keeps the picture.
TEST_F(AudioCalibrationTest, ThePanelDrawsItsTextsButtonsAndMarker) {
    AudioCalibration* calibration = Open();
    ASSERT_NE(calibration, nullptr);
    Press("Panel/Start");
    // Taps one frame behind the beat, here and in the loop below, so that the lag is the same
    // throughout and the result can be checked to the millisecond.
    TapAt(ClickTrack::BeatTime(ClickTrack::LEAD_IN_BEATS) + FRAME);
    const Vec3 scale = panel->FindChild("Panel/Marker")->GetTransform().localScale;
    EXPECT_GT(scale.x, 1.3f) << "the marker pulses on the beat just heard";
    session->Step(13);  // half a beat later it has shrunk back
    EXPECT_LT(panel->FindChild("Panel/Marker")->GetTransform().localScale.x, 1.05f);
    EXPECT_EQ(Shown("Panel/Instructions"), Texts().calibration_tap);
    // Begins with the second counted beat, as the first was tapped above.
    for (int n = ClickTrack::LEAD_IN_BEATS + 1; n < ClickTrack::LEAD_IN_BEATS + ClickTrack::COUNTED_BEATS; ++n)
        TapAt(ClickTrack::BeatTime(n) + FRAME);
    for (int guard = 0; guard < 45 * 2 && calibration->Running(); ++guard) session->Step();
    ASSERT_TRUE(calibration->Measured());
    // One frame is 22.2 ms, which rounds to 22, so the first line reads "+22 ms".
    EXPECT_EQ(Shown("Panel/Result"),
              "+" + std::to_string(std::lround(FRAME * 1000)) + " ms\n" + Texts().calibration_saved)
        << "one frame late, to the millisecond";

    // The process number in the name keeps test programs running at the same time from overwriting
    // each other's picture.
    auto file = std::filesystem::temp_directory_path() / ("floe-calibration-" + std::to_string(::getpid()) + ".png");
    if (const char* keep = std::getenv("FLOE_CALIBRATION_SHOT")) file = keep;
    ASSERT_TRUE(session->Screenshot(file.string()).Ok());
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr);
    // Converts to a fixed byte order of red, green, blue, alpha, whatever format the file was
    // loaded in; the pixel reader below relies on it.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    auto at = [&](int x, int y) {
        // Rows are `pitch` bytes apart, which can be more than width times 4, so the row offset
        // must not be worked out from the width.
        const auto* p = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4;
        return SDL_Color{p[0], p[1], p[2], p[3]};
    };
    // The marker (#2f73a3) at the panel's centre line above the texts; the Done button (#3f9a6b).
    SDL_Color marker = at(480, 270 - 75);
    // The panel's centre is at 480, 270 in the 960x540 picture, and y grows downwards: the button
    // is 125 pixels below it, the marker 75 above.
    SDL_Color done = at(480, 270 + 125);
    // The limits leave room around the exact colours: the marker has red 47 and blue 163, and the
    // button's green of 154 is 91 above its red.
    EXPECT_TRUE(marker.r < 80 && marker.b > 140) << int(marker.r) << "," << int(marker.g) << "," << int(marker.b);
    EXPECT_TRUE(done.g > done.r + 40 && done.g > done.b) << int(done.r) << "," << int(done.g) << "," << int(done.b);
    // Freed only after the checks, because `at` reads straight from its pixels.
    SDL_FreeSurface(shot);
    if (!std::getenv("FLOE_CALIBRATION_SHOT")) std::filesystem::remove(file);
}

// At launch the stored calibration applies unless FLOE_AUDIO_OFFSET_MS set the offset.
TEST_F(AudioCalibrationTest, TheEnvironmentsOffsetHoldsOverTheStoredOne) {
    struct Case {
        std::optional<std::string> environment;
        bool applied;
        double offset;
    };
    // "0" is a valid setting and holds over the stored 85 ms, while "loud" is no number and counts
    // as if the variable were unset.
    const Case cases[] = {{std::nullopt, true, 0.085}, {"30", false, 0.03}, {"0", false, 0.0}, {"loud", true, 0.085}};
    PrefsManager::SetAudioOutputOffset(0.085);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.environment.value_or("(unset)"));
        env.Set("FLOE_AUDIO_OFFSET_MS", c.environment);
        // A new session for each case, made after the variable is set, so that no offset is
        // carried over from the case before.
        AppSession launch(64, 64);
        EXPECT_EQ(StoredOutputOffset::Apply(launch.GetAudio()), c.applied);
        EXPECT_DOUBLE_EQ(launch.GetAudio().Settings().outputOffset, c.offset);
    }
}

// On a sound device (SDL's dummy driver) the handed-over offset is the one the clock applies.
TEST_F(AudioCalibrationTest, OnADeviceTheStoredOffsetIsApplied) {
    // Set before the module is made, because SDL chooses its driver when audio is opened. The
    // dummy driver needs no sound hardware but still counts as a real-time device here.
    env.Set("SDL_AUDIODRIVER", "dummy");
    PrefsManager::SetAudioOutputOffset(0.085);
    AudioModule device(AudioSettings{}.WithEnvironment());
    ASSERT_TRUE(device.Realtime()) << device.Describe();
    // Nothing is applied before the hand-over, so the 0.085 below can only come from the stored
    // value.
    EXPECT_EQ(device.OutputOffset(), 0.0);
    EXPECT_TRUE(StoredOutputOffset::Apply(device));
    EXPECT_DOUBLE_EQ(device.OutputOffset(), 0.085);
}

}  // namespace
}  // namespace floe::test
