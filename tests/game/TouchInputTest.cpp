// Touches to actions in the game scene: the first touch starts the run, a gesture gives one
// action, two fingers the two-finger action, the fall below the water line.
#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "game/core/ButtonAction.h"
#include "game/core/LevelManager.h"

namespace floe::test {
namespace {

class TouchInputTest : public GameSceneFixture {
protected:
    Input& In() { return session->GetInput(); }
    void Finger(int id, float x, bool down) {
        Vec2 at{x, float(Screen::Height()) / 2};
        if (down) {
            In().FingerDown(id, at);
        } else {
            In().FingerUp(id, at);
        }
    }
    std::string Record() const { return Hero::OperationText(TheHero()->Operation()); }
};

TEST_F(TouchInputTest, TheFirstTouchStartsTheRunAndLaterTouchesActTwoColumnsAhead) {
    // 5: a raisable pillar at 0 to raise; 6: one at 2 to lower; 7: a trap.
    ASSERT_TRUE(Play(Course({Plain(1)[0], Plain(1)[0], {Entry{2, 0}}, {Entry{2, 2}}, {Entry{7, 0}}})));
    ASSERT_TRUE(StepUntil([&] { return TheHero()->BlInit(); }, 60));
    session->Tap(Key::RIGHT);  // anywhere: only starts the run
    EXPECT_TRUE(TheHero()->IsGameBegin());
    EXPECT_EQ(Record(), "");
    ASSERT_TRUE(WalkTo(3));
    session->Tap(Key::RIGHT);  // raises column 5
    EXPECT_EQ(Record(), "5=2#");
    ASSERT_TRUE(WalkTo(4));
    // One finger held for many frames is one action.
    Finger(7, float(Screen::Width()) / 2, true);  // exactly half way counts as the left half
    Step(8);
    Finger(7, float(Screen::Width()) / 2, false);
    Step();
    EXPECT_EQ(Record(), "5=2#6=1#");
    ASSERT_TRUE(WalkTo(5));
    session->Tap(Key::SPACE);  // two fingers at once
    EXPECT_EQ(Record(), "5=2#6=1#7=3#");
    ASSERT_TRUE(RunToEnd(300));
    EXPECT_TRUE(TheHero()->Succeeded());
}

TEST_F(TouchInputTest, ASecondFingerLandingWhileTheFirstIsHeldGivesTheTwoFingerAction) {
    // 5: a trap pillar, then a breakable icicle above it.
    ASSERT_TRUE(Play(Course({Plain(1)[0], Plain(1)[0], {Entry{7, 0}, Entry{10, 3}}})));
    ASSERT_TRUE(StartRun());
    ASSERT_TRUE(WalkTo(3));
    float w = float(Screen::Width());
    Finger(1, w * 0.8f, true);  // right: a raise, which finds nothing to move
    Step(2);
    Finger(2, w * 0.2f, true);  // a second finger while the first is held
    Step();
    EXPECT_EQ(Record(), "5=3#") << "the raise acted on nothing; the two-finger action broke the icicle";
    // Held on, the two fingers repeat the action every 0.05 s: the trap next.
    Step(4);
    EXPECT_EQ(Record(), "5=3,3#");
    Finger(1, w * 0.8f, false);
    Finger(2, w * 0.2f, false);
    Step();
}

TEST_F(TouchInputTest, AfterAFallIntoTheWaterTouchesDoNothing) {
    LevelManager::Instance().SetStarsTimes(4);
    std::vector<Entry> sky = {Entry{IDS::ENERGY, 5}};
    // The hero falls through column 4; column 5's raisable block hangs high above its way.
    ASSERT_TRUE(Play(Course({Plain(1)[0], sky, {Entry{4, 3}}, sky, sky, sky})));
    ASSERT_TRUE(StartRun());
    ASSERT_TRUE(WalkTo(3));
    ASSERT_TRUE(RunToEnd(120));
    EXPECT_EQ(TheHero()->EndedBy(), DIE_FALL) << "noticed by the touch input's pass";
    session->Tap(Key::RIGHT);
    EXPECT_TRUE(TheHero()->Operation().empty());
    EXPECT_EQ(Column(5).front()->platformHeight, 3);
}

}  // namespace
}  // namespace floe::test
