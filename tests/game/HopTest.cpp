// Hops in the physics world: the jump solver's launches land where and when the rules say.
#include <gtest/gtest.h>

#include <cmath>

#include "GameSceneFixture.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"

namespace floe::test {
namespace {

class HopTest : public GameSceneFixture {};

TEST_F(HopTest, TheSolverLaunchesOneHopOfTheGivenColumnsAndSteps) {
    ASSERT_TRUE(Play(Course(Plain(4))));
    const float g = Pool()->Gravity();
    EXPECT_FLOAT_EQ(g, 4 * 10.2f) << "the hero's gravity scale times the world's 10.2";
    const float rise = g * 0.41f * 0.5f;  // half a physics step more than the continuous arc
    struct Case {
        int x, y;
        bool up, end;
        float vx, vy;
    } cases[] = {
        {1, 0, true, false, 3.2f, rise},
        {1, 1, true, false, 3.2f, rise + 2.5f},
        {1, 3, false, false, 3.2f, rise - 7.5f},
        {1, 4, false, false, 3.2f, 0.1f},       // would go up negative: falls on from 0.1
        {1, 1, true, true, 4.8f, rise + 2.5f},  // onto the end platform, 1.92 away
        {2, 0, true, true, 8.0f, rise},
    };
    for (const Case& c : cases) {
        Vec2 v = Pool()->CaculateSpeed(c.x, c.y, c.up, c.end);
        EXPECT_NEAR(v.x, c.vx, 1e-4) << c.x << " " << c.y << " " << c.up << " " << c.end;
        EXPECT_NEAR(v.y, c.vy, 1e-4) << c.x << " " << c.y << " " << c.up << " " << c.end;
    }
}

TEST_F(HopTest, HeroSpeedPicksTheStepsBetweenTheHighestPiecesOfTwoColumns) {
    // 3: step 1; 4: step 2 with a star above; 5: step 3 under an icicle; 6: step 0;
    // 7 and 8: step 2; 9: the end platform.
    ASSERT_TRUE(Play(Join(Plain(3), {{Entry{1, 1}},
                                     {Entry{1, 2}, Entry{IDS::ENERGY, 5}},
                                     {Entry{IDS::TRAP_TOP, 5}, Entry{3, 3}},
                                     {Entry{1, 0}},
                                     {Entry{1, 2}},
                                     {Entry{1, 2}},
                                     {Entry{IDS::END}}})));
    struct Case {
        int from, steps;
        bool up, end;
    } cases[] = {
        {2, 1, true, false},   // 0 -> 1: up by 1
        {3, 1, true, false},   // 1 -> 2, the star left out
        {4, 1, true, false},   // 2 -> 3, the icicle left out
        {5, 3, false, false},  // 3 -> 0: down by 3
        {6, 0, true, false},   // 0 -> 2: a wall, met flat
        {7, 0, true, false},   // 2 -> 2
        {8, 1, false, true},   // 2 -> the end platform, one step up: down by 1, to its middle
    };
    for (const Case& c : cases) {
        Vec2 want = Pool()->CaculateSpeed(1, c.steps, c.up, c.end), got = TheHero()->HeroSpeed(c.from);
        EXPECT_FLOAT_EQ(got.x, want.x) << "from column " << c.from;
        EXPECT_FLOAT_EQ(got.y, want.y) << "from column " << c.from;
    }
}

TEST_F(HopTest, EveryHopLastsPointFourSecondsAndLandsOnTheNextColumn) {
    // Up one, flat, down one, up one twice, down one twice, then on to the end platform.
    Columns middle = {{Entry{1, 1}}, {Entry{1, 1}}, {Entry{1, 0}}, {Entry{3, 1}},
                      {Entry{4, 2}}, {Entry{1, 1}}, {Entry{1, 0}}, {Entry{1, 0}}};
    ASSERT_TRUE(Play(Course(middle, 1, 0)));
    const int heights[] = {1, 1, 0, 1, 2, 1, 0, 0, 0};
    ASSERT_TRUE(StartRun());
    int seen = 0;
    double last = -1;
    while (seen < 9 && StepUntil([&] { return TheHero()->Landings() > seen || TheHero()->IsGameOver(); }, 60)) {
        if (TheHero()->IsGameOver()) break;
        ++seen;
        int column = 2 + seen;
        EXPECT_EQ(TheHero()->CurrentIndex(), column);
        Vec3 at = TheHero()->LandingPosition();
        EXPECT_NEAR(at.x, ColumnX(column), 1e-3) << "on the column it hopped to";
        EXPECT_NEAR(at.y, Surface(heights[seen - 1]), 0.03) << "column " << column;
        if (last >= 0) {
            EXPECT_NEAR(TheHero()->LandingTime() - last, 0.4, 1e-4) << "hop to column " << column;
        }
        last = TheHero()->LandingTime();
    }
    EXPECT_EQ(seen, 9);
    ASSERT_TRUE(RunToEnd(120));
    EXPECT_TRUE(TheHero()->Succeeded()) << "the end platform ends the level";
}

TEST_F(HopTest, AWallOfTwoIsMetFlatAndEndsTheRunWithACrackOnItsSide) {
    ASSERT_TRUE(Play(Course({{Entry{1, 2}}})));
    ASSERT_TRUE(StartRun());
    EXPECT_NEAR(TheHero()->Body()->Velocity().y, Pool()->CaculateSpeed(1, 0, true, false).y, 1e-3) << "flat";
    ASSERT_TRUE(RunToEnd(60));
    EXPECT_EQ(TheHero()->EndedBy(), DIE_COLLISION);
    GameObject* crack = Column(3).front()->Object().FindChild(Platform::BROKEN);
    ASSERT_NE(crack, nullptr) << "the side crack";
    auto* picture = crack->GetComponent<SpriteRenderer>();
    EXPECT_EQ(picture->picture.Ref().path, Platform::SIDE_CRACK);
    EXPECT_LT(crack->GetTransform().Position().y, Surface(2)) << "on the wall, below the top";
    EXPECT_EQ(TheHero()->Landings(), 0);
}

TEST_F(HopTest, ADropOfTwoLandsTwoLowerAndTheHeightCheckKillsWithACrack) {
    // 3 at 1, 4 at 2, then 5 at 0: a drop of two. The hero slides off column 4 and comes down
    // near the far edge of 5; a block high up in 6 keeps the way past that edge clear.
    ASSERT_TRUE(Play(Course({{Entry{1, 1}}, {Entry{1, 2}}, {Entry{1, 0}}, {Entry{3, 3}}})));
    ASSERT_TRUE(StartRun());
    ASSERT_TRUE(RunToEnd(200));
    EXPECT_EQ(TheHero()->EndedBy(), DIE_COLLISION);
    EXPECT_EQ(TheHero()->CurrentIndex(), 4) << "the fatal contact is not a landing";
    EXPECT_NEAR(HeroY(), Surface(0), 0.05) << "it came down two steps lower, on column 5";
    GameObject* crack = Column(5).front()->Object().FindChild(Platform::BROKEN);
    ASSERT_NE(crack, nullptr) << "the landing crack";
    EXPECT_EQ(crack->GetComponent<SpriteRenderer>()->picture.Ref().path, Hero::LANDING_CRACK);
    EXPECT_NEAR(crack->GetTransform().Position().y, Surface(0), 1e-4);
}

}  // namespace
}  // namespace floe::test
