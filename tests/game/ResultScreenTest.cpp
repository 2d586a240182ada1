// The result screen in the shipped game scene: what it shows, what it saves, and how its
// navigation waits for the run's upload.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "GameSceneFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Touch.h"
#include "engine/render/Text.h"
#include "game/core/Energy.h"
#include "game/core/JsonManager.h"
#include "game/core/LevelManager.h"
#include "game/screens/OverLay.h"
#include "game/screens/Pause.h"
#include "game/store/AppData.h"
#include "game/store/LevelProgress.h"
#include "game/store/PrefsManager.h"

namespace floe::test {
namespace {

// Loads the real game scene and drives its Pause component directly, so results, uploads and
// button presses happen in exactly the order a test writes them.
class ResultScreenTest : public GameSceneFixture {
protected:
    // The game scene on one of the game's own levels, as the level list's track at `position`
    // plays it, for a signed-in player with a fresh level list.
    ::testing::AssertionResult PlayTrack(int position, const char* level) {
        // Player, level list, track and level are all set before the scene is loaded, since the
        // scene takes them up as it starts. The fresh level list makes the try and success counts
        // begin at 0.
        SignIn("41");
        LevelProgress::Instance().InitLevels(std::vector<Http::Levels>{});
        PrefsManager::SetLevelIndex(position);
        JsonManager::Instance().SetLevelFile("");
        LevelManager::Instance().SetLevelJsonName(std::string(level));
        // With the guide on, the scene would play the tutorial in place of the chosen level.
        RunTimeControl::Instance()->SetGuide(false);
        Status loaded = session->LoadScene("Main-unlimited");
        if (!loaded) return ::testing::AssertionFailure() << loaded.ErrorMessage();
        Step(2);
        if (!Pause::Existing()) return ::testing::AssertionFailure() << "no result screen in the game scene";
        return ::testing::AssertionSuccess();
    }
    Pause& Screen() { return *Pause::Existing(); }
    GameObject* Part(const char* path) { return Screen().Object().FindChild(path); }
    // Looks at the whole chain of parents, so a button inside a hidden panel counts as not shown.
    bool Shown(const char* path) {
        GameObject* o = Part(path);
        return o && o->ActiveInHierarchy();
    }
    std::string Value(const char* row) {
        Text* t = Part("PauseView/ShareContent/Data")->ChildComponent<Text>(std::string(row) + "/Text");
        return t ? t->GetText() : "<none>";
    }
    // The progress entry of a track's easy level. The at call throws when the position is outside
    // the list.
    const LevelItemModel& Easy(int position) {
        return LevelProgress::Instance().LevelModelList().at(size_t(position)).LevelItemModelA;
    }
    // Several scenes can run at once, and a scene started twice has to show as 2; this is how a
    // doubled navigation is caught.
    int Count(const std::string& scene) {
        int n = 0;
        for (Scene* running : Engine::Current().RunningScenes()) n += running->Name() == scene;
        return n;
    }
    bool Running(const std::string& scene) { return Count(scene) > 0; }
    // Runs `presses` inside a frame, as a button's click does (a scene change then waits for
    // the frame's end).
    void InFrame(std::function<void()> presses) {
        // The call is queued with no delay and the step that follows runs it, so presses has
        // finished by the time InFrame returns and may capture the test's locals by reference.
        Engine::Current().Calls().Delay(0, std::move(presses));
        Step();
    }
};

TEST_F(ResultScreenTest, AnUnfinishedRunShowsItsWholePercentAndSavesTheExactOne) {
    ASSERT_TRUE(PlayTrack(0, "30"));
    EXPECT_FALSE(Shown("PauseView")) << "hidden until the result";
    Screen().ShowResult(99.7f);
    EXPECT_TRUE(Screen().Paused());
    EXPECT_TRUE(Shown("PauseView"));
    // Cut, not rounded: 99.7 must not read as 100% on a run that did not reach the end.
    EXPECT_EQ(Value("Progress"), "99%");
    EXPECT_FALSE(Shown("PauseView/Button/Next"));
    EXPECT_FALSE(Shown("PauseView/Button/SharePlus"));
    // 99.7 is a clear (above 99.5) while 99 would not be: the save had the exact figure.
    EXPECT_EQ(Easy(0).percent, 99);
    EXPECT_EQ(Easy(0).successTimes, 1);
    EXPECT_EQ(Easy(0).tryTimes, 1);
}

TEST_F(ResultScreenTest, AClearOffersNextExceptOnTheLastTrack) {
    struct Case {
        int position;
        const char* level;
        bool next;
    };
    // The last position is LEVEL_NUM - 1, as positions count from 0. Each case loads the scene
    // anew, so the buttons of the first result cannot leak into the second.
    for (const Case& c : {Case{0, "30", true}, Case{LevelManager::LEVEL_NUM - 1, "60", false}}) {
        ASSERT_TRUE(PlayTrack(c.position, c.level));
        Screen().ShowResult(100);
        EXPECT_EQ(Shown("PauseView/Button/Next"), c.next) << "track position " << c.position;
        EXPECT_EQ(Value("Progress"), "100%");
        EXPECT_TRUE(Shown("PauseView/Button/SharePlus")) << "not shared yet today";
    }
}

TEST_F(ResultScreenTest, TheGainedTextCarriesEveryBonus) {
    ASSERT_TRUE(PlayTrack(0, "30"));
    Screen().ShowResult(50);
    EXPECT_EQ(Value("Gain"), "0") << "no bonus, no suffix";
    // The bonus is only offered here; the gained text takes it up when SharePlusConfirm closes the
    // box.
    Screen().SharePlus(20);
    EXPECT_TRUE(Shown("PauseView/SharePlus"));
    EXPECT_EQ(Part("PauseView/SharePlus")->ChildComponent<Text>("Bg/Number")->GetText(), "20");
    Screen().SharePlusConfirm();
    EXPECT_FALSE(Shown("PauseView/SharePlus"));
    EXPECT_EQ(Value("Gain"), "0 +20");
    // The bonuses are added into one suffix, 20 + 5 = 25, rather than the later one replacing the
    // earlier.
    Screen().SetEnergyExtra(5);
    EXPECT_EQ(Value("Gain"), "0 +25") << "a later upload bonus shows at once while the panel is up";
}

TEST_F(ResultScreenTest, AResultThatWaitedForTheUploadSavesTheExactProgress) {
    ASSERT_TRUE(PlayTrack(0, "30"));
    // True marks an upload as running. While it lasts, ShowResult is only noted as the waiting
    // action, and the cover is put up in place of the panel.
    Screen().SetUploadData(true);
    Screen().ShowResult(99.7f);
    EXPECT_FALSE(Shown("PauseView")) << "held back by the upload";
    ASSERT_NE(OverLay::Existing(), nullptr);
    EXPECT_TRUE(OverLay::Existing()->Covering());
    EXPECT_EQ(Screen().ButtonType(), Pause::BUTTON_SHOWRESULT);
    // The end of the upload lifts the cover and runs the action that waited.
    Screen().SetUploadData(false);
    EXPECT_FALSE(OverLay::Existing()->Covering());
    EXPECT_TRUE(Shown("PauseView"));
    EXPECT_EQ(Value("Progress"), "99%");
    // The wait has to carry 99.7 and not the 99 that is displayed, since 99 is below the 99.5 a
    // clear needs.
    EXPECT_EQ(Easy(0).successTimes, 1) << "the same clear as without the wait";
}

TEST_F(ResultScreenTest, OnlyTheLastNavigationPressedDuringTheUploadRuns) {
    ASSERT_TRUE(PlayTrack(0, "30"));
    Screen().ShowResult(40);
    Screen().SetUploadData(true);
    Screen().ReStart();
    // One action can wait at a time, so the later press replaces the restart instead of queueing
    // behind it.
    Screen().BackClick();
    EXPECT_EQ(Screen().ButtonType(), Pause::BUTTON_HOME);
    EXPECT_TRUE(Screen().Paused()) << "the restart did not run";
    Screen().SetUploadData(false);
    // The scene change takes effect only as frames run; straight after the call above the old
    // scene could still be there.
    Step(2);
    EXPECT_TRUE(Running(Pause::HOME_SCENE));
    EXPECT_FALSE(Running("Main-unlimited"));
}

TEST_F(ResultScreenTest, AFailedUploadLetsThePlayerGoOnWithTheRunKept) {
    ASSERT_TRUE(PlayTrack(0, "30"));
    Screen().ShowResult(40);
    Screen().SetUploadData(true);
    Screen().ReStart();
    // The upload has failed while the restart is still waiting, so the player is asked by the Tips
    // box before anything runs.
    Screen().ShowNetError();
    EXPECT_TRUE(Shown("Tips"));
    // Continuing does what the end of an upload does: it runs the waiting action, here the
    // restart, which closes the result.
    Screen().NetErroContinue();
    EXPECT_FALSE(Shown("Tips"));
    EXPECT_FALSE(Screen().Paused()) << "the waiting restart ran";
    EXPECT_FALSE(Shown("PauseView"));
}

TEST_F(ResultScreenTest, HomeAndLevelSelectionLeaveOnce) {
    ASSERT_TRUE(PlayTrack(0, "30"));
    Screen().ShowResult(40);
    // Within one frame the scene, and this screen with it, is still there after the first press,
    // so the presses that follow really reach it and have to be turned away.
    InFrame([&] {
        Screen().BackToLevel();
        EXPECT_TRUE(Screen().Returning());
        Screen().BackClick();  // ignored: the first press is leaving already
        Screen().BackToLevel();
        // A turned-away press must not be kept as a waiting action either.
        EXPECT_EQ(Screen().ButtonType(), Pause::BUTTON_NONE);
    });
    // Marks the level selection as the target. BackClick came second and may not change where the
    // first press leads.
    EXPECT_TRUE(AppData::Instance().isFromMain);
    Step(2);
    EXPECT_EQ(Count(Pause::HOME_SCENE), 1) << "one scene change for three presses";
}

TEST_F(ResultScreenTest, TheBackKeyWorksOnlyWhileAResultShows) {
    ASSERT_TRUE(PlayTrack(0, "30"));
    session->Tap(Key::ESCAPE);
    EXPECT_FALSE(Screen().Returning()) << "no result yet";
    Screen().ShowResult(40);
    // The restart ends the result, so the key has to go dead again although the panel was up a
    // moment ago.
    Screen().ReStart();
    session->Tap(Key::ESCAPE);
    EXPECT_FALSE(Screen().Returning()) << "after a restart";
    Screen().ShowResult(40);
    session->Tap(Key::ESCAPE);
    EXPECT_TRUE(Running(Pause::HOME_SCENE));
    EXPECT_TRUE(AppData::Instance().isFromMain) << "the back key goes to the level selection";
}

TEST_F(ResultScreenTest, TheTutorialsEnd) {
    ASSERT_TRUE(PlayTrack(0, "30"));
    // PlayTrack turned the guide off, so it is switched on afterwards and the scene loaded a
    // second time to start as the tutorial.
    RunTimeControl::Instance()->SetGuide(true);
    session->LoadScene("Main-unlimited");
    Step(2);
    Screen().ShowResult(40);
    EXPECT_TRUE(Shown("PauseView")) << "a death in the tutorial shows the result";
    EXPECT_EQ(Screen().LevelName(), "guide");
    EXPECT_EQ(Easy(0).tryTimes, 0) << "and saves nothing";

    // The guide is still on after a death, so loading the scene again starts the tutorial afresh
    // for the finished case.
    session->LoadScene("Main-unlimited");
    Step(2);
    Screen().ShowResult(100);
    EXPECT_FALSE(Shown("PauseView")) << "a finished tutorial shows no panel";
    EXPECT_TRUE(OverLay::Existing()->GuideShown());
    // Finishing switches the guide off; if it stayed on, the next load would play the tutorial
    // again instead of the chosen level.
    EXPECT_FALSE(RunTimeControl::Instance()->Guide());
    EXPECT_TRUE(LevelManager::Instance().isNext) << "a level was chosen: it follows";
}

TEST_F(ResultScreenTest, TheCardsSloganComesFromItsCardsList) {
    ASSERT_TRUE(PlayTrack(0, "30"));
    // Card and slogan can differ from one result to the next, so many results are tried to meet
    // many pairs.
    for (int i = 0; i < 40; ++i) {
        Screen().ShowResult(40);
        int cardNumber = Screen().CardNumber();
        // The range is asserted first, so a wrong card number ends the test here and does not
        // reach the lookup below.
        ASSERT_GE(cardNumber, 1);
        ASSERT_LE(cardNumber, Pause::CARD_COUNT);
        const std::vector<int>& allowed = Pause::DicCard().at(cardNumber);
        EXPECT_NE(std::find(allowed.begin(), allowed.end(), Screen().SloganNumber()), allowed.end())
            << "card " << cardNumber << " slogan " << Screen().SloganNumber();
    }
}

TEST_F(ResultScreenTest, NextPlaysTheNextTrackInTheSameScene) {
    ASSERT_TRUE(PlayTrack(0, "30"));
    ASSERT_TRUE(StartRun());
    TheHero()->HeroSuccess();  // the run ends at once; Next is pressed as if it were a clear
    ASSERT_TRUE(StepUntil([&] { return Shown("PauseView"); }, 45 * 5));
    // Cleared by hand, so that finding it true afterwards proves that Next set it.
    Pool()->next = false;
    Screen().Next();
    EXPECT_TRUE(OverLay::Existing()->Covering());
    EXPECT_TRUE(Pool()->next) << "the markers are placed anew";
    // The run restarts behind the cover, before the new music is ready; the cover itself stays
    // until the wait further down.
    ASSERT_TRUE(StepUntil([&] { return !Screen().Paused(); }, 45)) << "the run restarts after the cover's clip";
    EXPECT_TRUE(Running("Main-unlimited"));
    EXPECT_EQ(JsonManager::Instance().LastJsonName(), "levelsV8/10") << "the next track's easy level";
    // One on from the track at position 0 that the test began with.
    EXPECT_EQ(LevelManager::CenterIndex(), 1);
    // The track decodes on a worker thread: give it wall-clock time between frames.
    ASSERT_TRUE(StepUntil(
        [&] {
            // With 10 ms of sleep per frame, the 45 x 30 frames allowed give the decoding at least
            // 13.5 s of real time, while stepping alone could use them up almost at once.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return !OverLay::Existing()->Covering();
        },
        45 * 30))
        << "the next level's music closes the cover";
    // The request for the next level is used up once its music runs, so it cannot carry over into
    // a later run.
    EXPECT_FALSE(LevelManager::Instance().isNext);
}

TEST_F(ResultScreenTest, AWholeRunEndsOnTheResultAndReturnPlaysAgain) {
    ASSERT_TRUE(Play(Course(Plain(2))));
    ASSERT_TRUE(StartRun());
    ASSERT_TRUE(RunToEnd());
    ASSERT_TRUE(StepUntil([&] { return Shown("PauseView"); }, 45 * 5)) << "the result follows the win";
    EXPECT_EQ(Value("Progress"), "100%");
    EXPECT_TRUE(Screen().Paused());
    // The return key acts as the restart button here: the panel goes and the hero is ready for a
    // new run in the same scene.
    session->Tap(Key::RETURN);
    EXPECT_FALSE(Screen().Paused());
    EXPECT_FALSE(Shown("PauseView"));
    EXPECT_FALSE(TheHero()->IsGameOver()) << "a new run stands ready";
}

}  // namespace
}  // namespace floe::test
