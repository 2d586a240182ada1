// The relive offer in the game scene: the 5 s offer that ends the run when it runs out, the
// Continue that puts the hero, the columns, the counters and the music back on the relive
// pillar and resumes after a 3 s countdown, as often as the hero dies past the pillar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "game/audio/AudioManager.h"
#include "game/core/Distance.h"
#include "game/core/Energy.h"
#include "game/core/LevelManager.h"
#include "game/screens/Relive.h"

namespace floe::test {
namespace {

// The tests step frame by frame, so this turns seconds into frames: Step(45) is one second of
// play.
constexpr int FRAMES_PER_SECOND = 45;
constexpr int RELIVE_COLUMN = 4;
constexpr int WALL_COLUMN = 11;

// Plays one fixed course on which the hero gathers four stars, passes the relive pillar and dies
// at the wall, so every offer starts from the same state.
class ReliveTest : public GameSceneFixture {
protected:
    // Stars over columns 3, 6, 8 and 10 (the relive pillar is column 4); a lowerable wall of
    // two on column 11 kills unless lowered.
    ::testing::AssertionResult PlayCourse() {
        // As many as the course below has stars.
        LevelManager::Instance().SetStarsTimes(4);
        auto star = std::vector<Entry>{Entry{IDS::BINGMIAN, 0}, Entry{IDS::ENERGY, 1}};
        // The first entry lands on column 3, which puts the pillar on 4 and the wall on 11.
        // Inserting an entry shifts everything behind it, along with RELIVE_COLUMN, WALL_COLUMN
        // and the star positions the tests expect.
        Columns middle = {
            star, {Entry{IDS::BINGMIAN, 0, 0, "Relive"}}, Plain(1)[0], star, Plain(1)[0], star, Plain(1)[0],
            star, {Entry{IDS::VARY_BINGMIAN, 2}}};
        return Play(Course(middle, 4));
    }
    Relive* Offer() const { return Relive::Existing(); }
    std::string Countdown() const {
        GameObject* o = GameObject::FindPath("Canvas/ReliveOffer/Relive/Second/Text");
        return o && o->GetComponent<Text>() ? o->GetComponent<Text>()->GetText() : "<none>";
    }
    void PressContinue() {
        GameObject* o = GameObject::FindPath("Canvas/ReliveOffer/Relive/Box/Free");
        ASSERT_NE(o, nullptr);
        o->GetComponent<Button>()->Click();
    }
    // Runs into the wall and waits for the offer.
    ::testing::AssertionResult DieAndWaitForTheOffer() {
        // The run gets up to 10 s to end, and reaching the goal counts as a failure here, because
        // an offer needs a death.
        if (!RunToEnd(FRAMES_PER_SECOND * 10) || TheHero()->Succeeded())
            return ::testing::AssertionFailure() << "no death";
        if (!StepUntil([&] { return Offer()->Offering(); }, FRAMES_PER_SECOND * 5))
            return ::testing::AssertionFailure() << "no offer after the splash";
        return ::testing::AssertionSuccess();
    }
    // Each stored run end leaves one such log line, so the count tells not stored (0) from stored
    // once (1) and from stored twice.
    size_t Stored() const { return log.Count("run end:"); }

    // Captures from the start of the test, so Stored counts over all runs in it, including those
    // before and after a relive.
    LogCapture log;
};

TEST_F(ReliveTest, ThePanelIsHiddenAndCaptionedFromTheLanguageTable) {
    ASSERT_TRUE(PlayCourse());
    ASSERT_NE(Offer(), nullptr);
    EXPECT_FALSE(Offer()->Showing());
    GameObject* desc = GameObject::FindPath("Canvas/ReliveOffer/Relive/Box/Relive Desp");
    ASSERT_NE(desc, nullptr);
    EXPECT_FALSE(desc->GetComponent<Text>()->GetText().empty());
    EXPECT_FALSE(GameObject::FindPath("Canvas/ReliveOffer/Relive/Box/Free/Hight/Continue")
                     ->GetComponent<Text>()
                     ->GetText()
                     .empty());
}

TEST_F(ReliveTest, TheOfferCountsFiveToOneAndThenEndsTheRun) {
    ASSERT_TRUE(PlayCourse());
    ASSERT_TRUE(StartRun());
    ASSERT_TRUE(DieAndWaitForTheOffer());
    EXPECT_EQ(Stored(), 0u) << "not stored while a relive may follow";
    std::vector<std::string> shown;
    for (int s = 0; s < 5; ++s) {
        // Read before stepping, so each figure is the one shown at the start of its second: "5"
        // straight away and "1" after four seconds.
        shown.push_back(Countdown());
        Step(FRAMES_PER_SECOND);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    ASSERT_TRUE(StepUntil([&] { return !Offer()->Showing(); }, 3));
    EXPECT_EQ(Stored(), 1u) << "ran out: the run's end is stored";
    // Three more seconds would bring out a second storing by a timer that was left running.
    Step(FRAMES_PER_SECOND * 3);
    EXPECT_EQ(Stored(), 1u) << "once";
    EXPECT_TRUE(TheHero()->IsGameOver());
}

TEST_F(ReliveTest, ContinueInTheLastSecondPutsEverythingBackOnTheRelivePillar) {
    ASSERT_TRUE(PlayCourse());
    // Taken before the run, while the hero still stands on column 2, the base of the (r - 2)
    // figures below.
    const Vec3 start = TheHero()->GetTransform().Position();
    ASSERT_TRUE(StartRun());
    ASSERT_TRUE(DieAndWaitForTheOffer());
    EXPECT_EQ(Energy::Existing()->Positions(), (std::vector<int>{3, 6, 8, 10}));
    // Four seconds and ten frames put the press inside the fifth second, the latest moment at
    // which the offer still stands.
    Step(FRAMES_PER_SECOND * 4 + 10);
    ASSERT_EQ(Countdown(), "1");
    PressContinue();

    EXPECT_FALSE(Offer()->Offering()) << "the box goes";
    EXPECT_TRUE(Offer()->Showing()) << "the countdown stays";
    EXPECT_EQ(Countdown(), "3");
    EXPECT_EQ(TheHero()->CurrentIndex(), RELIVE_COLUMN);
    // Two columns of 1.28 beyond the start: 2.56.
    EXPECT_NEAR(TheHero()->GetTransform().Position().x, start.x + (RELIVE_COLUMN - 2) * 1.28f, 1e-4);
    EXPECT_EQ(Distance::Existing()->Number(), RELIVE_COLUMN - 2);
    // The stars on 6, 8 and 10 lie beyond column 4 and will be passed again; keeping them would
    // count them twice.
    EXPECT_EQ(Energy::Existing()->Positions(), (std::vector<int>{3})) << "stars beyond the pillar taken back";
    EXPECT_EQ(Energy::Existing()->GainNumber(), 1);
    // (4 - 2) x 0.4 gives 0.8 s, which ties the music to the hero's column.
    EXPECT_FLOAT_EQ(AudioManager::Instance()->StartTime, (RELIVE_COLUMN - 2) * 0.4f)
        << "music prepared at (r - 2) x 0.4 s";
    EXPECT_FALSE(Column(WALL_COLUMN).empty()) << "the columns ahead are built again";
    EXPECT_TRUE(TheHero()->IsGameOver()) << "touches do nothing during the countdown";
    EXPECT_FALSE(TheHero()->IsGameBegin());

    // 0.5 s, then 3, 2, 1: play resumes 3.5 s after the press.
    Step(FRAMES_PER_SECOND * 3 + FRAMES_PER_SECOND / 2 - 2);
    EXPECT_FALSE(TheHero()->IsGameBegin());
    ASSERT_TRUE(StepUntil([&] { return TheHero()->IsGameBegin(); }, 4));
    EXPECT_FALSE(Offer()->Showing());
    // The seconds are back at 5, so that a later death gets a full offer.
    EXPECT_EQ(Offer()->Second(), 5);
    EXPECT_FALSE(TheHero()->IsGameOver());
    EXPECT_EQ(Stored(), 0u);
    AudioSource* music = GameObject::Find("Audio Source")->GetComponent<AudioSource>();
    // Playback may start some frames after the run resumes; the time is read on the frame it
    // starts, hence a tolerance of one frame.
    ASSERT_TRUE(StepUntil([&] { return music->IsPlaying(); }, FRAMES_PER_SECOND));
    EXPECT_NEAR(music->Time(), (RELIVE_COLUMN - 2) * 0.4, 1.0 / FRAMES_PER_SECOND)
        << "the music goes on from the pillar";

    // This time the wall is lowered two columns ahead, and the run reaches the end.
    ASSERT_TRUE(WalkTo(WALL_COLUMN - 2));
    // The wall is two high and each call lowers it by one, so it takes both calls to clear the
    // way.
    TheHero()->PlatformPositionUP(false);
    TheHero()->PlatformPositionUP(false);
    ASSERT_TRUE(RunToEnd(FRAMES_PER_SECOND * 10));
    EXPECT_TRUE(TheHero()->Succeeded());
    // The death was never stored, so the whole run, relive included, leaves a single entry.
    EXPECT_EQ(Stored(), 1u);
    EXPECT_EQ(Energy::Existing()->Positions(), (std::vector<int>{3, 6, 8, 10})) << "gathered again";
}

TEST_F(ReliveTest, EachDeathPastThePillarGetsTheFullOfferAgain) {
    ASSERT_TRUE(PlayCourse());
    ASSERT_TRUE(StartRun());
    ASSERT_TRUE(DieAndWaitForTheOffer());
    PressContinue();
    ASSERT_TRUE(StepUntil([&] { return TheHero()->IsGameBegin(); }, FRAMES_PER_SECOND * 4));
    ASSERT_TRUE(DieAndWaitForTheOffer()) << "the same wall, the same pillar behind";
    EXPECT_EQ(Countdown(), "5");
    EXPECT_EQ(Stored(), 0u);
    // Six seconds cover the full five of the second offer; once it runs out, the run is stored as
    // after a first death.
    ASSERT_TRUE(StepUntil([&] { return !Offer()->Showing(); }, FRAMES_PER_SECOND * 6));
    EXPECT_EQ(Stored(), 1u);
}

TEST_F(ReliveTest, ARestartDuringTheOfferClosesItAndNothingIsStoredLater) {
    ASSERT_TRUE(PlayCourse());
    ASSERT_TRUE(StartRun());
    ASSERT_TRUE(DieAndWaitForTheOffer());
    TheHero()->RestartGame();
    EXPECT_FALSE(Offer()->Showing());
    EXPECT_EQ(Offer()->Second(), 5);
    // Seven seconds outlast the five of the closed offer, so a time-out that survived the restart
    // would show up here.
    Step(FRAMES_PER_SECOND * 7);
    EXPECT_EQ(Stored(), 0u) << "the closed offer's time-out must not end the new run";
    EXPECT_FALSE(TheHero()->IsGameOver());
}

}  // namespace
}  // namespace floe::test
