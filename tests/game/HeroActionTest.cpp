// The player's actions on the column two ahead: raising and lowering with their limits, the
// two-finger action, the record, offsets and the glow hints.
#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ShatterIce.h"
#include "game/core/TrapBottom.h"
#include "game/core/TrapTop.h"
#include "game/core/TriggerLine.h"

namespace floe::test {
namespace {

class HeroActionTest : public GameSceneFixture {
protected:
    // The hero stands two columns before `target`.
    void Before(int target) { TheHero()->StandOn(target - Hero::forewardNum); }
    std::string Record() const { return Hero::OperationText(TheHero()->Operation()); }
};

TEST_F(HeroActionTest, RaisingAndLoweringStopAtTheirLimits) {
    // 5: a raisable block at 3; 6: a raisable pillar at 1 under a breakable icicle of 3;
    // 7: a raisable pillar at 0; 8: breaking ice at 1; 9: a plain pillar.
    ASSERT_TRUE(Play(Course({Plain(2)[0],
                             Plain(2)[0],
                             {Entry{4, 3}},
                             {Entry{10, 3}, Entry{2, 1}},
                             {Entry{2, 0}},
                             {Entry{5, 1}},
                             {Entry{1, 1}}})));
    struct Step {
        int target;
        bool up;
        int height;  // of the column's moving piece afterwards
        std::string record;
    } steps[] = {
        {5, true, 4, "5=2#"},       // 3 -> 4
        {5, true, 4, "5=2#"},       // at the top: no effect, not recorded
        {6, true, 2, "5=2#6=2#"},   // under an icicle of 3: to 2 ...
        {6, true, 2, "5=2#6=2#"},   // ... and no higher
        {7, false, 0, "5=2#6=2#"},  // lowering at 0: no effect
        {8, true, 1, "5=2#6=2#"},   // breaking ice does not move ...
        {9, true, 1, "5=2#6=2#"},   // nor does a plain pillar
    };
    for (const Step& s : steps) {
        Before(s.target);
        Platform* piece = Column(s.target).back();
        float y = piece->GetTransform().Position().y;
        int before = piece->platformHeight;
        TheHero()->PlatformPositionUP(s.up);
        EXPECT_EQ(piece->platformHeight, s.height) << "column " << s.target;
        EXPECT_NEAR(piece->GetTransform().Position().y - y, float(s.height - before), 1e-5) << "moved by whole steps";
        EXPECT_EQ(Record(), s.record) << "column " << s.target;
    }
    // ... until a two-finger action has made it solid.
    Before(8);
    TheHero()->DoubleTap();
    TheHero()->PlatformPositionUP(true);
    EXPECT_EQ(Column(8).front()->platformHeight, 2);
    EXPECT_EQ(Record(), "5=2#6=2#8=3,2#");
    // Standing on the start pillar or hopping from it, taps do nothing.
    TheHero()->StandOn(2);
    TheHero()->PlatformPositionUP(false);
    EXPECT_EQ(Column(4).front()->platformHeight, 0);
    EXPECT_EQ(Record(), "5=2#6=2#8=3,2#");
}

TEST_F(HeroActionTest, TwoHazardsInAColumnAreDefusedOneTouchAtATime) {
    // Column 5: a trap on a pillar, then a breakable icicle listed after it.
    ASSERT_TRUE(Play(Course({Plain(1)[0], Plain(1)[0], {Entry{7, 0}, Entry{10, 2}}})));
    Platform* trap = Piece(5, IDS::BINGMIAN_TRAP_BOTTOM);
    Platform* icicle = Piece(5, IDS::CLEARABLE_TRAP_TOP);
    ASSERT_TRUE(trap && icicle);
    auto* spikes = trap->Object().FindChild("Trap")->GetComponent<TrapBottom>();
    auto* top = icicle->Object().GetComponent<TrapTop>();
    ASSERT_TRUE(spikes->Armed() && top->Armed());
    Before(5);
    TheHero()->DoubleTap();
    EXPECT_EQ(icicle->platformType, 0) << "the icicle, last in the column, breaks first";
    EXPECT_FALSE(top->Armed());
    EXPECT_TRUE(spikes->Armed());
    EXPECT_TRUE(icicle->Object().FindChild("TrapAnim")->ActiveSelf()) << "its break plays";
    TheHero()->DoubleTap();
    EXPECT_FALSE(spikes->Armed()) << "the second touch springs the trap";
    EXPECT_TRUE(trap->preOperation);
    TheHero()->DoubleTap();
    EXPECT_EQ(Record(), "5=3,3#") << "nothing left to act on: found, not recorded";
    // A sprung trap piece can afterwards be raised like a raisable one.
    TheHero()->PlatformPositionUP(true);
    EXPECT_EQ(trap->platformHeight, 1);
}

TEST_F(HeroActionTest, OffsetsMoveThreeColumnsAheadAndHiddenBreakingIceShowsItself) {
    ASSERT_TRUE(Play(Course({Plain(1)[0], Plain(1)[0], {Entry{2, 0, 2}}, {Entry{13, 1}}})));
    Platform* raisable = Column(5).front();
    ShatterIce* ice = Column(6).front()->Object().GetComponent<ShatterIce>();
    auto look = [&] {
        return Column(6)
            .front()
            ->Object()
            .FindChild("suibingposui")
            ->GetComponent<SpriteRenderer>()
            ->picture.Ref()
            .path;
    };
    EXPECT_EQ(look(), ice->aibing.path) << "kind 13 looks solid at first";
    EXPECT_FALSE(raisable->Object().FindChild("faguang")->ActiveSelf()) << "a piece that will move has no glow yet";
    TheHero()->PlatformHeightChange(3);  // the landing on 3 moves column 5 ...
    EXPECT_EQ(raisable->platformHeight, 2);
    EXPECT_TRUE(raisable->Object().FindChild("faguang")->ActiveSelf()) << "... and lights a raisable piece";
    EXPECT_EQ(look(), ice->aibing.path);
    TheHero()->PlatformHeightChange(4);  // the landing on 4 reaches column 6
    EXPECT_EQ(look(), ice->suibing.path) << "three columns away it shows it is breaking";
}

TEST_F(HeroActionTest, TheTriggerLineLightsTheColumnTwoAheadWhenItNeedsAnAction) {
    ASSERT_TRUE(Play(Course({Plain(1)[0], Plain(1)[0], {Entry{4, 1}}, {Entry{8, 0}}, Plain(1)[0]}, 1)));
    TriggerLine* line = TriggerLine::Existing();
    ASSERT_NE(line, nullptr);
    struct Case {
        int hero;
        bool bright, shown;
    } cases[] = {{2, false, true}, {3, true, true},  {4, true, true},
                 {5, false, true}, {6, false, true}, {7, false, false}};
    for (const Case& c : cases) {
        line->Reset(c.hero);
        EXPECT_EQ(line->Bright(), c.bright) << "hero on " << c.hero;
        EXPECT_EQ(line->Shown(), c.shown) << "hero on " << c.hero;
    }
    EXPECT_TRUE(Column(5).front()->Object().FindChild("faguang/faguang_on")->ActiveSelf()) << "the block's glow is on";
    EXPECT_TRUE(Column(6).front()->Object().FindChild("Trap/xianjingfaguang/xianjingfaguang_on")->ActiveSelf());
    // Landing before them turns their hints off again.
    TheHero()->StartGame();
    TheHero()->DisableTip(5);
    EXPECT_FALSE(Column(5).front()->Object().FindChild("faguang")->ActiveSelf());
    EXPECT_TRUE(Column(5).front()->Object().FindChild("faguang/faguang")->ActiveSelf());
    EXPECT_FALSE(Column(5).front()->Object().FindChild("faguang/faguang_on")->ActiveSelf());
}

}  // namespace
}  // namespace floe::test
