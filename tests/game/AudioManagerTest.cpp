/*
 * Drives AudioManager inside a running engine, one frame at a time, and checks sample positions,
 * volumes and the objects made for sounds. Most tests follow the same path: the level name goes
 * into LevelManager, InitAudio picks and loads the clip for it, PlayBG starts it, and Step lets
 * frames pass before the background player is read. The level name, the tutorial flag and the
 * music switch live in shared singletons, so they must be set before the call that reads them.
 * Expected times assume 45 frames a second. A second fixture looks up the sound files in the
 * source data without playing them.
 */
#include <gtest/gtest.h>

#include "AudioGameFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/audio/AudioManager.h"
#include "game/audio/MusicSource.h"
#include "game/audio/OverlayLink.h"
#include "game/store/LevelProgress.h"

namespace floe::test {
namespace {

// The constructor loads the scene before a test body runs, so Manager() and Background() can
// dereference what they find without a check. Both look their object up again at each call.
class AudioManagerTest : public AudioGameFixture {
protected:
    AudioManagerTest() { Load("Game"); }
    AudioManager& Manager() { return *AudioManager::Existing(); }
    AudioSource& Background() { return *Player("Audio Source"); }
    // The run's music prepared for level `name` and loaded.
    void Prepare(const std::optional<std::string>& name, float time = 0) {
        LevelManager::Instance().SetLevelJsonName(name);
        Manager().InitAudio(time);
        // Blocks until the load has ended, whether it succeeded or failed. Without it the clip
        // could arrive on a later frame and a test would depend on the loader thread's speed.
        if (Background().Clip()) Background().Clip()->Wait();
    }
    // Counts root objects in the running scenes whose name begins with the prefix; rfind with
    // position 0 matches at the start of the name and nowhere else. Destroyed objects are left out
    // because they can still be listed among the roots.
    int SoundObjects() {
        int n = 0;
        for (Scene* scene : engine.RunningScenes())
            for (const auto& root : scene->Roots())
                if (root->Name().rfind(AudioManager::SOUND_OBJECT_PREFIX, 0) == 0 && !root->IsDestroyed()) ++n;
        return n;
    }
};

TEST_F(AudioManagerTest, TheRunsMusicFollowsTheLevelTheTutorialAndTheEditor) {
    struct Case {
        // The last digit is dropped to get the track: "81" gives 8 and so bg8, while "10" and "11"
        // both give bg1. The tutorial wins over the level name, a missing name falls back to bg1,
        // and a name that is no number ends at bg0.
        std::optional<std::string> level;
        bool tutorial;
        const char* path;
    } cases[] = {{"81", false, "Sound/MainBG/bg8"},         {"10", false, "Sound/MainBG/bg1"},
                 {"11", false, "Sound/MainBG/bg1"},         {"81", true, "Sound/MainBG/bg2"},
                 {std::nullopt, false, "Sound/MainBG/bg1"}, {"x", false, "Sound/MainBG/bg0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        RunTimeControl::Instance()->SetGuide(c.tutorial);
        LevelManager::Instance().SetLevelJsonName(c.level);
        EXPECT_EQ(AudioManager::BackgroundPath(), c.path);
    }
    RunTimeControl::Instance()->SetGuide(false);
    LogCapture log;
    Prepare("x");
    EXPECT_TRUE(Background().Clip()->Failed()) << "no such music: the run is silent";
    Manager().PlayBG();
    Step(5);
    EXPECT_EQ(Background().TimeSamples(), 0);
}

TEST_F(AudioManagerTest, TheMusicStartsAtTheRunsStartPointAndIsNotLoadedAgain) {
    Prepare("10", 12.4f);
    auto clip = Background().Clip();
    // The start point in samples is 12.4 * 44100 = 546840, and the nine frames stepped below are
    // added to it.
    EXPECT_EQ(clip->Path(), "Sound/MainBG/bg1");
    EXPECT_FALSE(Background().IsPlaying()) << "prepared, waiting for the first hop";
    Manager().PlayBG();
    Step(9);
    // 12.4 s in (as a float, 12.4 is a hair below: within one sample).
    EXPECT_NEAR(double(Background().TimeSamples()), 546840 + 9 * FRAME_SAMPLES, 1);

    // A volume other than 1 gives the restart something to undo; the check for 1 below would
    // otherwise pass even if InitAudio left the volume alone.
    Background().SetVolume(0.2f);
    Prepare("11", 0);  // restart (the hard level of the same track)
    EXPECT_EQ(Background().Clip(), clip) << "the clip in place stays";
    EXPECT_FLOAT_EQ(Background().Volume(), 1);
    EXPECT_FALSE(Background().IsPlaying());
    Manager().PlayBG();
    Step(3);
    EXPECT_EQ(Background().TimeSamples(), 3 * FRAME_SAMPLES);

    Prepare("80");
    EXPECT_EQ(Background().Clip()->Path(), "Sound/MainBG/bg8") << "another track loads its music";
}

TEST_F(AudioManagerTest, TheMusicStartsWithTheFirstHopEvenBeforeItsFileHasLoaded) {
    LevelManager::Instance().SetLevelJsonName("80");
    // Called directly instead of through Prepare, which would wait for the clip and hide the case
    // under test. The position must still include the full four frames after the 2 s start point,
    // so loading costs no music time.
    Manager().InitAudio(2);
    Manager().PlayBG();  // at once, before the loader thread has had a chance
    Step(4);
    EXPECT_EQ(Background().TimeSamples(), 2 * SOUND_RATE + 4 * FRAME_SAMPLES);
}

TEST_F(AudioManagerTest, DeathAndSuccessFadeTheMusicToAboutAThird) {
    // From 1 down to 0.28 in 24 equal steps is 0.03 a step. After a death 5 frames are 0.11 s and
    // 11 are 0.244 s, just past the 0.24 s needed; after a win 50 frames are 1.11 s and 55 are
    // 1.22 s, just past 1.2 s.
    struct Case {
        bool win;
        int framesStillAbove;                      // the fade is still running after this many frames
        int framesDone;                            // and has ended after this many
    } cases[] = {{false, 5, 11}, {true, 50, 55}};  // 24 steps: 0.24 s and 1.2 s
    for (const auto& c : cases) {
        SCOPED_TRACE(c.win ? "win" : "fail");
        // Preparing again puts the volume back to 1, which the second round needs because the
        // first one ends at 0.28.
        Prepare("10");
        Manager().PlayBG();
        Step();
        c.win ? Manager().PlayWin() : Manager().PlayFail();
        Step(c.framesStillAbove);
        EXPECT_GT(Background().Volume(), 0.3f);
        Step(c.framesDone - c.framesStillAbove);
        EXPECT_NEAR(Background().Volume(), 0.28f, 1e-4);
        Step(45);
        EXPECT_NEAR(Background().Volume(), 0.28f, 1e-4) << "it stops there";
        EXPECT_FLOAT_EQ(Background().Pitch(), 1);
    }
}

TEST_F(AudioManagerTest, FadesStandStillWhileTheGameClockDoes) {
    Prepare("10");
    Manager().PlayBG();
    Manager().PlayFail();
    engine.Clock().SetTimeScale(0);
    // Thirty frames are far more than the 11 this fade takes, so an unchanged volume shows that
    // its steps wait on the scaled clock and not on frames.
    Step(30);
    EXPECT_FLOAT_EQ(Background().Volume(), 1);
    engine.Clock().SetTimeScale(1);
    Step(12);
    EXPECT_NEAR(Background().Volume(), 0.28f, 1e-4);
}

TEST_F(AudioManagerTest, LeavingTheResultFadesTheMusicOut) {
    Prepare("10");
    Manager().PlayBG();
    Manager().VolumeDownCloseHome();
    Step(7);  // 0.16 s: about half way
    EXPECT_GT(Background().Volume(), 0.3f);
    Step(9);  // 0.36 s: 34 steps of 0.01 s
    EXPECT_FLOAT_EQ(Background().Volume(), 0);
}

TEST_F(AudioManagerTest, ALandingNearTheEndLoopsBackToTheSecondBar) {
    struct Case {
        // `left` is the number of seconds before the end at which the hero lands, `after` the
        // expected position. The cases close in on the limit from both sides: 0.39 s left jumps
        // back to 2.04 s, 0.41 s left stays where it is.
        double left;
        double after;
    } cases[] = {{0.3, 2.04}, {0.39, 2.04}, {0.5, RUN_MUSIC_SECONDS - 0.5}, {0.41, RUN_MUSIC_SECONDS - 0.41}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        Prepare("10", float(RUN_MUSIC_SECONDS - c.left));
        Manager().ISEndBG();
        EXPECT_NEAR(Background().Time(), c.after, 1e-4);
    }
}

TEST_F(AudioManagerTest, EffectsPlayOnTheirChannelAndTheirObjectsGoAfterTheClip) {
    Prepare("10");
    Manager().StarClip->Wait();
    Manager().FlashClip->Wait();
    Manager().PlayWithType(AUDIOCLIP_STAR, AUDIOTYPE_EFFECT, 0);
    AudioSource* first = Manager().mAudioEffectMgr.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Object().Name(), "Audio:star");
    EXPECT_TRUE(first->IsPlaying());
    // Marks this player, so that the volume of 1 checked at the end proves a fresh player was made
    // and not this one used again.
    first->SetVolume(0.5f);
    Manager().PlayWithType(AUDIOCLIP_STAR, AUDIOTYPE_EFFECT, 0);
    EXPECT_EQ(Manager().mAudioEffectMgr.Get(), first) << "the held effects player stays";
    EXPECT_EQ(SoundObjects(), 2);
    Manager().PlayWithType(AUDIOCLIP_FLASH, AUDIOTYPE_FLASH, 0);
    ASSERT_NE(Manager().mAudioFlashMgr.Get(), nullptr);
    EXPECT_FLOAT_EQ(Manager().mAudioFlashMgr->Volume(), AudioManager::FLASH_VOLUME);
    EXPECT_EQ(SoundObjects(), 3);

    // The clip's length in frames, plus three to let the finished objects be removed.
    Step(int(EFFECT_SECONDS * 45) + 3);
    EXPECT_EQ(SoundObjects(), 0) << "each sound's object goes once its clip has played";
    EXPECT_FALSE(Manager().mAudioEffectMgr) << "its player counts as missing from then on";
    Manager().PlayWithType(AUDIOCLIP_STAR, AUDIOTYPE_EFFECT, 0);
    ASSERT_NE(Manager().mAudioEffectMgr.Get(), nullptr);
    EXPECT_FLOAT_EQ(Manager().mAudioEffectMgr->Volume(), 1);
}

TEST_F(AudioManagerTest, PreparingARunStopsTheFlashAndFadesTheEffectsOut) {
    Prepare("10");
    Manager().StarClip->Wait();
    Manager().PlayWithType(AUDIOCLIP_STAR, AUDIOTYPE_EFFECT, 0);
    Manager().PlayWithType(AUDIOCLIP_FLASH, AUDIOTYPE_FLASH, 0);
    Step();
    Manager().InitAudio(0);  // restart
    // The flash is already silent when InitAudio returns, with no frame in between, while the
    // effects player goes on and loses volume over the next frames.
    EXPECT_FALSE(Manager().mAudioFlashMgr->IsPlaying());
    Step(3);  // 0.07 s: the first step (0.1) at once
    EXPECT_NEAR(Manager().mAudioEffectMgr->Volume(), 0.9f, 1e-5);
    Step(5);  // 0.18 s: two steps
    EXPECT_NEAR(Manager().mAudioEffectMgr->Volume(), 0.8f, 1e-5);
}

TEST_F(AudioManagerTest, WithTheMusicSwitchedOffNothingIsHeard) {
    // The round with music comes first as a control: it shows that these calls do reach the
    // output, so the silence of the second round means something.
    for (bool off : {false, true}) {
        SCOPED_TRACE(off ? "off" : "on");
        AppData::Instance().SetIsMusicOff(off);
        Output().Capture(0);
        // Three seconds of room are enough for the 45 frames, one second, that each round plays.
        Output().Capture(size_t(SOUND_RATE) * 3);
        Prepare("10");
        Manager().StarClip->Wait();
        Manager().getStampClip->Wait();
        Manager().PlayBG();
        Manager().PlayWithType(AUDIOCLIP_STAR, AUDIOTYPE_EFFECT, 0);
        Manager().PlayWithType(AUDIOCLIP_STAMP, AUDIOTYPE_EFFECT, 0);
        Manager().PlayTouch();
        Manager().ResumeBG();
        Step(45);
        if (off) {
            EXPECT_EQ(Peak(), 0.0f);
            EXPECT_EQ(SoundObjects(), 0);
            EXPECT_FALSE(Background().IsPlaying());
        } else {
            EXPECT_GT(Peak(), 0.3f) << "the same calls are heard with the music on";
        }
        // The next round expects no sound objects at all, so leftovers from this one have to be
        // gone before it begins.
        Manager().StopBG();
        EXPECT_TRUE(StepUntil([&] { return SoundObjects() == 0; })) << "the sounds of this round are gone";
    }
}

TEST_F(AudioManagerTest, ASecondManagerInTheSameSceneRemovesItself) {
    AudioManager* first = AudioManager::Existing();
    // The newcomer gives way while it is being added, before a frame passes, and both ways of
    // reaching the manager keep leading to the first one.
    auto* second = GameObject::Create("Sound2")->AddComponent<AudioManager>();
    EXPECT_TRUE(second->IsDestroyed());
    EXPECT_EQ(AudioManager::Existing(), first);
    EXPECT_EQ(AudioLink::Current(), first);
}

// Counts the calls instead of noting that one came, so a second Close on a later frame would be
// noticed.
class RecordingOverlay : public OverlayLink {
public:
    void Close() override { ++closed; }
    int closed = 0;
};

TEST_F(AudioManagerTest, TheNextLevelsOverlayClosesOnceItsMusicIsReady) {
    RecordingOverlay overlay;
    OverlayLink::Register(&overlay, nullptr);
    LevelManager::Instance().isNext = true;
    LevelManager::Instance().SetLevelJsonName("80");
    Manager().InitAudio(0);
    EXPECT_TRUE(StepUntil([&] { return overlay.closed > 0; }));
    EXPECT_TRUE(Background().Clip()->Loaded());
    EXPECT_FALSE(LevelManager::Instance().isNext);
    Step(5);
    EXPECT_EQ(overlay.closed, 1);
    // The overlay lives on this test's stack, so it has to be unregistered before the function
    // returns. The checks above are EXPECTs, which do not return early and skip this.
    OverlayLink::Unregister(&overlay);
}

}  // namespace
}  // namespace floe::test

namespace floe::test {
namespace {

// The resource root is shared by the whole process, so the destructor sets it back to the test
// data for the tests that follow.
class ShippedSoundTest : public EngineGameFixture {
protected:
    ShippedSoundTest() { Resources::SetRoot(FLOE_SOURCE_DATA); }
    ~ShippedSoundTest() override { Resources::SetRoot(FLOE_TEST_DATA); }
    // Looks the file up without loading or decoding it.
    static bool Shipped(const std::string& path) { return Resources::Find(path, ResourceKind::SOUND).has_value(); }
};

TEST_F(ShippedSoundTest, EveryClipTheSoundAsksForIsShipped) {
    // The tutorial has to be off here, since it would override the level names and the loop would
    // look up the same file each time.
    RunTimeControl::Instance()->SetGuide(false);
    for (const LevelModel& track : LevelProgress::NewList())
        for (const LevelItemModel* level : {&track.LevelItemModelA, &track.LevelItemModelB}) {
            LevelManager::Instance().SetLevelJsonName(level->name);
            EXPECT_TRUE(Shipped(AudioManager::BackgroundPath())) << level->name;
        }
    RunTimeControl::Instance()->SetGuide(true);
    EXPECT_TRUE(Shipped(AudioManager::BackgroundPath()));
    for (int track = 0; track < LevelManager::LEVEL_NUM; ++track)
        EXPECT_TRUE(Shipped(MusicSource::SlicePath(track))) << track;
    EXPECT_TRUE(Shipped(MusicSource::SATELLITE));
    EXPECT_TRUE(Shipped(AudioManager::TOUCH_SOUND));
    for (const char* clip : {"Sound/Effect/star", "Sound/Effect/stamp", "Sound/Effect/flash", "Sound/Effect/paper",
                             "Sound/Effect/close_book", "Sound/book_music", "Sound/start_music"})
        EXPECT_TRUE(Shipped(clip)) << clip;
}

}  // namespace
}  // namespace floe::test
