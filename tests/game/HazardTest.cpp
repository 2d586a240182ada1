// Hazards and pieces in the physics world: breaking ice, traps, icicles, stars, the end
// platform, side cracks, sinking pieces and falls.
#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/LevelManager.h"
#include "game/core/RunReport.h"
#include "game/core/ShatterIce.h"
#include "game/core/Stampede.h"

namespace floe::test {
namespace {

// Each test loads a level with Play, makes the first hop with StartRun, then only steps frames
// while the hero hops on by itself. Course puts three plain pillars in front, so the first entry
// of a test's own columns is column 3.
class HazardTest : public GameSceneFixture {
protected:
    // Walks to `column`, then gives the two-finger action (on column + 2).
    void DefuseFrom(int column) {
        // A failed assertion here leaves only this helper, so the calling test carries on with its
        // next statement.
        ASSERT_TRUE(WalkTo(column));
        TheHero()->DoubleTap();
    }
};

TEST_F(HazardTest, BreakingIceKillsAndShattersUnlessMadeSolid) {
    // Column 4: breaking ice at step 1, reached by a flat hop from 3.
    ASSERT_TRUE(Play(Course({{Entry{1, 1}}, {Entry{5, 1}}})));
    ASSERT_TRUE(StartRun());
    // RunToEnd returns on the first frame that finds the run over, which is why the shattering can
    // still be caught playing below.
    ASSERT_TRUE(RunToEnd(120));
    EXPECT_EQ(TheHero()->EndedBy(), DIE_COLLISION);
    Platform* ice = Column(4).front();
    auto* shatter = ice->Object().GetComponent<ShatterIce>();
    EXPECT_TRUE(shatter->BlPlay());
    EXPECT_EQ(ice->Object().FindChild("suibingposui")->GetComponent<SpriteRenderer>()->picture.Ref(),
              shatter->spriteArray.front());
    ASSERT_TRUE(StepUntil([&] { return !ice->Object().ActiveSelf(); }, 20)) << "gone once its frames have played";
    EXPECT_FALSE(shatter->BlPlay());
}

TEST_F(HazardTest, SolidBreakingIceAndSprungTrapsAndBrokenIciclesAreHarmless) {
    // 5: breaking ice, 8: a trap on a block, 11: a breakable icicle hanging at the hero's step,
    // 14: hidden breaking ice.
    Columns middle = Join(Plain(2), {{Entry{5, 0}},
                                     Plain(1)[0],
                                     Plain(1)[0],
                                     {Entry{8, 0}},
                                     Plain(1)[0],
                                     Plain(1)[0],
                                     {Entry{1, 0}, Entry{10, 0}},
                                     Plain(1)[0],
                                     Plain(1)[0],
                                     {Entry{13, 0}}});
    ASSERT_TRUE(Play(Course(middle)));
    ASSERT_TRUE(StartRun());
    for (int c : {3, 6, 9, 12}) DefuseFrom(c);
    ASSERT_TRUE(RunToEnd(600));
    EXPECT_TRUE(TheHero()->Succeeded());
    EXPECT_EQ(Hero::OperationText(TheHero()->Operation()), "5=3#8=3#11=3#14=3#");
}

TEST_F(HazardTest, UndefusedTrapsAndIciclesKill) {
    struct Case {
        std::vector<Entry> column;
        const char* what;
    } cases[] = {
        {{Entry{7, 0}}, "a trap on a pillar"},
        {{Entry{8, 0}}, "a trap on a block"},
        {{Entry{1, 0}, Entry{9, 0}}, "a fixed icicle at the hero's step"},
        {{Entry{1, 0}, Entry{10, 1}}, "a breakable icicle one step up"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Play(Course({Plain(1)[0], c.column})));
        ASSERT_TRUE(StartRun());
        ASSERT_TRUE(RunToEnd(200)) << c.what;
        EXPECT_EQ(TheHero()->EndedBy(), DIE_COLLISION) << c.what;
        EXPECT_EQ(TheHero()->CurrentIndex(), 3) << c.what << ": the hazard's contact is no landing";
    }
}

TEST_F(HazardTest, TheHeroPassesUnderAnIcicleTwoStepsAboveIt) {
    // An icicle of step 3 in column 6: the hero at 2 before it, 1 under it, 2 after it.
    ASSERT_TRUE(Play(Course({{Entry{1, 1}},
                             {Entry{1, 2}},
                             {Entry{1, 2}},
                             {Entry{1, 1}, Entry{9, 3}},
                             {Entry{1, 2}},
                             {Entry{1, 2}},
                             {Entry{1, 1}}})));
    ASSERT_TRUE(StartRun());
    ASSERT_TRUE(RunToEnd(400));
    EXPECT_TRUE(TheHero()->Succeeded());
}

TEST_F(HazardTest, AStarIsGatheredOnceAndHidden) {
    LevelManager::Instance().SetStarsTimes(4);
    // Four stars one step above the hero's way: all placed, all gathered.
    Columns middle;
    for (int i = 0; i < 4; ++i) middle = Join(middle, {{Entry{1, 0}, Entry{IDS::ENERGY, 1}}, Plain(1)[0]});
    ASSERT_TRUE(Play(Course(middle)));
    RunReport counters("stars");
    ASSERT_TRUE(StartRun());
    ASSERT_TRUE(RunToEnd(600));
    EXPECT_TRUE(TheHero()->Succeeded());
    EXPECT_EQ(counters.Json()["positions"], (std::vector<int>{3, 5, 7, 9}))
        << "once each, by the hero's body and its child";
    for (int c : {3, 5, 7, 9}) EXPECT_FALSE(Piece(c, IDS::ENERGY)->Object().ActiveSelf());
}

TEST_F(HazardTest, TheEndPlatformOfA103ColumnLevelReportsAHundred) {
    // 3 leading pillars + 96 + 3 tail pillars + the end platform make 103 columns. The end is
    // column 102, and 102 - 2 gives the distance of 100.
    ASSERT_TRUE(Play(Course(Plain(96))));
    ASSERT_EQ(Pool()->PlatLength(), 103);
    RunReport report("103");
    ASSERT_TRUE(StartRun());
    // A hundred hops of 0.4 s take about 40 s, within the 60 s allowed here.
    ASSERT_TRUE(RunToEnd(45 * 60));
    EXPECT_TRUE(TheHero()->Succeeded());
    EXPECT_EQ(report.Json()["distance"], 100) << "its column - 2";
    EXPECT_DOUBLE_EQ(report.Json()["progress"].get<double>(), 100.0);
    EXPECT_EQ(report.Json()["result"], "success");
}

TEST_F(HazardTest, ASideHitHighUpAPillarPutsTheCrackNoHigherThanItsTop) {
    // A pillar one step up: a side-wall contact runs the height check too, so the hero is sent
    // in no more than 1.5 above its last contact (a pillar of step 4 was a fatal height once
    // side walls stopped skipping the check); the crack's place on its wall is the same.
    ASSERT_TRUE(Play(Course({Plain(1)[0], {Entry{1, 1}}})));
    Platform* wall = Column(4).front();
    // Sent against the wall just under its top.
    Rigidbody* body = TheHero()->Body();
    TheHero()->GetTransform().SetPosition(
        {ColumnX(4) - 0.9f, Surface(1) - 0.3f, TheHero()->GetTransform().Position().z});
    body->SetVelocity({3, 0});
    body->SetGravityScale(0);
    ASSERT_TRUE(StepUntil([&] { return TheHero()->IsGameOver(); }, 45));
    GameObject* crack = wall->Object().FindChild(Platform::BROKEN);
    ASSERT_NE(crack, nullptr);
    EXPECT_FLOAT_EQ(crack->GetTransform().localPosition.y, Platform::SIDE_CRACK_MAX_Y);
    EXPECT_EQ(crack->GetComponent<SpriteRenderer>()->picture.Ref().path, Platform::SIDE_CRACK);
}

TEST_F(HazardTest, APlainBlockSinksUnderTheLandingAndIsMadeFixedAgainWhenRecycled) {
    ASSERT_TRUE(Play(Course({{Entry{3, 0}}})));
    Platform* block = Column(3).front();
    ASSERT_NE(block->Object().GetComponent<Stampede>(), nullptr) << "the plain block template sinks";
    // Taken before the run, as the resting height that the sinking is measured from.
    float y = block->GetTransform().Position().y;
    ASSERT_TRUE(StartRun());
    ASSERT_TRUE(WalkTo(4));
    // The hero is already on column 4; ten more frames, about 0.22 s, give the spring time to pull
    // the block down.
    Step(10);
    EXPECT_EQ(block->Object().GetComponent<Rigidbody>()->Type(), BodyType::DYNAMIC);
    EXPECT_LT(block->GetTransform().Position().y, y - 0.01f) << "it hangs lower on its spring";
    EXPECT_GT(block->GetTransform().Position().y, y - 0.5f);
    ASSERT_TRUE(RunToEnd(200));
    // The pieces are reset without loading the scene again, so the same block can be checked for
    // its restored body type and flag.
    Pool()->ResetPieces();
    EXPECT_EQ(block->Object().GetComponent<Rigidbody>()->Type(), BodyType::KINEMATIC);
    EXPECT_TRUE(block->Object().GetComponent<Stampede>()->canShow);
}

TEST_F(HazardTest, NothingToStandOnIsAFallIntoTheWater) {
    // Columns 4 to 7 hold only stars high up: the hero falls through them into the water.
    LevelManager::Instance().SetStarsTimes(4);
    std::vector<Entry> sky = {Entry{IDS::ENERGY, 5}};
    ASSERT_TRUE(Play(Course({Plain(1)[0], sky, sky, sky, sky})));
    ASSERT_TRUE(StartRun());
    ASSERT_TRUE(RunToEnd(200));
    // The four columns without footing leave a gap wide enough that the hero drops before reaching
    // the pillar in column 8, whose side would count as a collision.
    EXPECT_EQ(TheHero()->EndedBy(), DIE_FALL);
    EXPECT_LT(HeroY(), -2.52f);
}

}  // namespace
}  // namespace floe::test
