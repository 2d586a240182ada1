// The pool's window of columns, markers, star visibility, relive rebuild and pooling, on the
// real scene and templates.
#include <gtest/gtest.h>

#include <set>

#include "GameSceneFixture.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/LevelManager.h"
#include "game/core/TrapTop.h"

namespace floe::test {
namespace {

class PlatformPoolTest : public GameSceneFixture {
protected:
    std::vector<int> Built() const {
        std::vector<int> built;
        for (int i = 0; i < Pool()->PlatLength(); ++i)
            if (!Column(i).empty()) built.push_back(i);
        return built;
    }
    static std::vector<int> Range(int first, int last) {
        std::vector<int> r;
        for (int i = first; i <= last; ++i) r.push_back(i);
        return r;
    }
    // A landing as the hero makes it, and the frame after it (the take-down waits one).
    void Land(int column) {
        TheHero()->StandOn(column);
        Pool()->HeroPosition(column);
        Step();
    }
};

TEST_F(PlatformPoolTest, AFortyColumnLevelKeepsItsWindowAsTheHeroLands) {
    ASSERT_TRUE(Play(Course(Plain(33))));  // 40 columns
    ASSERT_EQ(Pool()->PlatLength(), 40);
    EXPECT_EQ(Built(), Range(0, 20)) << "0 to 19 at creation, 20 when the hero is placed on 2";
    Land(3);
    EXPECT_EQ(Built(), Range(0, 21));
    for (int c = 4; c <= 9; ++c) Land(c);
    EXPECT_EQ(Built(), Range(2, 27)) << "the landings on 8 and 9 took down 0 and 1";
    Land(10);
    EXPECT_EQ(Built(), Range(3, 28)) << "column 28 built and column 2 taken down";
    for (int c = 11; c <= 21; ++c) Land(c);
    EXPECT_EQ(Built(), Range(14, 39)) << "the landing on 21 builds the last column";
    for (int c = 22; c <= 38; ++c) Land(c);
    EXPECT_EQ(Built(), Range(21, 39)) << "nothing more built; 21 and beyond are never taken down";
}

TEST_F(PlatformPoolTest, ProgressMarkersOfA103ColumnLevelSitAt27_52And77) {
    ASSERT_TRUE(Play(Course(Plain(96))));
    ASSERT_EQ(Pool()->PlatLength(), 103);
    const int columns[] = {27, 52, 77};
    const int fractions[] = {25, 50, 75};
    for (int k = 0; k < 3; ++k) {
        GameObject* marker = Pool()->RateMarker(fractions[k]);
        ASSERT_NE(marker, nullptr);
        EXPECT_TRUE(marker->ActiveSelf());
        EXPECT_NEAR(marker->GetTransform().Position().x, ColumnX(columns[k]), 1e-3) << fractions[k];
        EXPECT_NEAR(marker->GetTransform().localPosition.y, -0.8f, 1e-5);
    }
    // A restart of the same level shows them again where they are; they are made once.
    GameObject* first = Pool()->RateMarker(25);
    Pool()->ReStart(2);
    EXPECT_EQ(Pool()->RateMarker(25), first);
    EXPECT_TRUE(first->ActiveSelf());
}

TEST_F(PlatformPoolTest, AStarIsSeenUnlessAPieceOfItsColumnShelters) {
    struct Case {
        std::vector<Entry> column;  // the star last
        bool seen;
    } cases[] = {
        {{Entry{1, 2}, Entry{11, 2}}, false},  // inside a plain pillar of its height
        {{Entry{1, 1}, Entry{11, 2}}, true},
        {{Entry{1, 3}, Entry{11, 2}}, false},  // pillars shelter from their height down
        {{Entry{3, 2}, Entry{11, 2}}, false},  // a block only at exactly its height
        {{Entry{3, 1}, Entry{11, 2}}, true},
        {{Entry{3, 3}, Entry{11, 2}}, true},
        {{Entry{2, 2}, Entry{11, 2}}, false},  // a raisable pillar shelters like a plain one
        {{Entry{4, 5}, Entry{11, 5}}, true},   // at step 5 always seen
    };
    Columns middle;
    for (const Case& c : cases) {
        middle.push_back(c.column);
        middle.push_back({Entry{}});
    }
    LevelManager::Instance().SetStarsTimes(4);  // every star placed, so only shelter decides
    ASSERT_TRUE(Play(Course(middle)));
    for (size_t k = 0; k < std::size(cases); ++k) {
        int column = 3 + 2 * int(k);
        Platform* star = Piece(column, IDS::ENERGY);
        ASSERT_NE(star, nullptr) << "column " << column;
        EXPECT_EQ(star->Object().ActiveSelf(), cases[k].seen) << "case " << k;
    }
    // Lowering the raisable pillar of case 6 shows its star at once.
    TheHero()->StandOn(3 + 2 * 6 - 2);
    TheHero()->PlatformPositionUP(false);
    EXPECT_TRUE(Piece(15, IDS::ENERGY)->Object().ActiveSelf());
}

TEST_F(PlatformPoolTest, AReliveRebuildsTheEightColumnsBehindThePillarFromTheActionRecord) {
    Columns middle = Plain(30);                              // columns 3 to 32
    Columns relive = {{Entry{1, 0}},                         // 33
                      {Entry{1, 0}, Entry{IDS::ENERGY, 2}},  // 34: a star, not rebuilt
                      {Entry{4, 2}},                         // 35: untouched raisable block
                      {Entry{5, 0}},                         // 36: breaking ice at 0, made solid
                      {Entry{5, 2}},                         // 37: breaking ice at 2, made solid
                      {Entry{2, 1}},                         // 38: raised twice
                      {Entry{1, 0}, Entry{10, 3}},           // 39: icicle broken
                      {Entry{1, 0, 0, "Relive"}}};           // 40: the relive pillar
    LevelManager::Instance().SetStarsTimes(4);
    ASSERT_TRUE(Play(Course(Join(Join(middle, relive), Join({{Entry{10, 2}, Entry{1, 0}}}, Plain(10))), 20)));
    for (int c = 3; c <= 34; ++c) Land(c);
    // The player's actions, made as the hero stood two columns before each.
    TheHero()->StandOn(34);
    TheHero()->DoubleTap();  // 36 solid
    TheHero()->StandOn(35);
    TheHero()->DoubleTap();  // 37 solid
    TheHero()->StandOn(36);
    TheHero()->PlatformPositionUP(true);
    TheHero()->PlatformPositionUP(true);  // 38 from 1 to 3
    TheHero()->StandOn(37);
    TheHero()->DoubleTap();  // 39's icicle broken
    TheHero()->StandOn(39);
    TheHero()->DoubleTap();  // 41's icicle: after the relive point, forgotten by the rebuild
    EXPECT_EQ(Hero::OperationText(TheHero()->Operation()), "36=3#37=3#38=2,2#39=3#41=3#");
    for (int c = 35; c <= 44; ++c) Land(c);
    ASSERT_EQ(Pool()->RelivePositions(), std::vector<int>{40});
    EXPECT_TRUE(Pool()->CanRelive());

    Pool()->GameRelive(45);
    EXPECT_EQ(Pool()->ReliveIndex(), 40);
    EXPECT_EQ(Built(), Range(33, 60)) << "33 to 40 rebuilt, the window from 41";
    auto only = [&](int column) {
        EXPECT_EQ(Column(column).size(), 1u) << "column " << column;
        return Column(column).front();
    };
    EXPECT_EQ(only(34)->platformType, IDS::BINGMIAN) << "no star behind the relive point";
    EXPECT_EQ(only(35)->platformType, IDS::XUANBING) << "a raisable block becomes a fixed one";
    EXPECT_EQ(only(36)->platformType, IDS::BINGMIAN) << "solid breaking ice at 0: a pillar";
    EXPECT_EQ(only(37)->platformType, IDS::XUANBING) << "solid breaking ice at 2: a block";
    EXPECT_EQ(only(37)->platformHeight, 2);
    EXPECT_EQ(only(38)->platformType, IDS::BINGMIAN);
    EXPECT_EQ(only(38)->platformHeight, 3);
    EXPECT_EQ(only(39)->platformType, IDS::BINGMIAN) << "the broken icicle is not rebuilt";
    Platform* pillar = only(40);
    ASSERT_NE(pillar->Object().FindChild("Light"), nullptr);
    EXPECT_TRUE(pillar->Object().FindChild("Light")->ActiveSelf()) << "the relive light is on";
    Platform* icicle = Piece(41, IDS::CLEARABLE_TRAP_TOP);
    ASSERT_NE(icicle, nullptr) << "the window beyond the relive point is built as the file says";
    EXPECT_TRUE(icicle->Object().GetComponent<TrapTop>()->Armed());
    EXPECT_TRUE(Pool()->CanRelive()) << "kept across relives";
}

TEST_F(PlatformPoolTest, TopPicturesNeverRepeatOnNeighboursAndOnePictureIsKept) {
    ASSERT_TRUE(Play(Course(Plain(16))));
    auto top = [&](int column) {
        return Column(column).front()->Object().FindChild("Image")->GetComponent<SpriteRenderer>()->picture.Ref().path;
    };
    ASSERT_GE(Pool()->bingmians.size(), 2u);
    std::set<std::string> used;
    for (int c = 4; c <= 18; ++c) {
        EXPECT_NE(top(c), top(c - 1)) << "columns " << c - 1 << " and " << c;
        used.insert(top(c));
    }
    EXPECT_GT(used.size(), 2u) << "the choice ranges over the pictures";
    // With a single picture there is nothing else to choose: it is kept, and nothing waits.
    Pool()->bingmians.resize(1);
    Pool()->ReStart(2);
    for (int c = 3; c <= 18; ++c) EXPECT_EQ(top(c), Pool()->bingmians.front().path) << c;
}

// Raisable pillars are drawn from the plain pillars' pool; a copy that last stood as a plain
// pillar kept that pillar's random top picture and frozen-in decoration.
TEST_F(PlatformPoolTest, ARaisablePillarTakenFromThePlainPillarsPoolShowsNoPlainPillarsLook) {
    Random::Seed(1);
    ASSERT_TRUE(Play(Course(Join(Plain(30), Columns(20, {Entry{IDS::VARY_BINGMIAN, 0}})))));
    for (int c = 3; c <= 45; ++c) Land(c);
    for (int c = 33; c < 53; ++c) {
        GameObject& pillar = Column(c).front()->Object();
        ASSERT_EQ(Column(c).front()->platformType, IDS::VARY_BINGMIAN);
        EXPECT_EQ(pillar.ChildComponent<SpriteRenderer>("Image")->picture.Ref().path, Pool()->bingmians.front().path)
            << c;
        EXPECT_FALSE(pillar.FindChild("FrozenImage")->ActiveSelf()) << c;
    }
    EXPECT_LT(Pool()->CopyCount(), size_t(53)) << "copies were reused";
}

// A relive goes on with the markers hidden, as they stay once placed; only the level's
// start shows them again.
TEST_F(PlatformPoolTest, AReliveLeavesTheProgressMarkersHidden) {
    ASSERT_TRUE(Play(Course(Join(Join(Plain(7), {{Entry{IDS::BINGMIAN, 0, 0, "Relive"}}}), Plain(88)))));
    for (int c = 3; c <= 20; ++c) Land(c);
    ASSERT_TRUE(Pool()->CanRelive());
    Pool()->GameRelive(20);
    ASSERT_EQ(Pool()->ReliveIndex(), 10);
    for (int k : {25, 50, 75}) {
        ASSERT_NE(Pool()->RateMarker(k), nullptr);
        EXPECT_FALSE(Pool()->RateMarker(k)->ActiveSelf()) << k;
    }
    Pool()->ReStart(10);
    for (int k : {25, 50, 75}) EXPECT_TRUE(Pool()->RateMarker(k)->ActiveSelf()) << k << ": a restart shows them";
}

TEST_F(PlatformPoolTest, OnceThePoolsAreWarmALandingMakesNoObject) {
    Columns pattern = {{Entry{1, 0}}, {Entry{2, 1}}, {Entry{3, 1}},
                       {Entry{4, 0}}, {Entry{5, 0}}, {Entry{1, 0}, Entry{11, 1}},
                       {Entry{7, 0}}, {Entry{8, 0}}, {Entry{1, 0}, Entry{9, 3}},
                       {Entry{13, 0}}};
    Columns middle;
    for (int i = 0; i < 20; ++i) middle = Join(middle, pattern);
    ASSERT_TRUE(Play(Course(middle, 20)));
    for (int c = 3; c <= 60; ++c) Land(c);
    size_t copies = Pool()->CopyCount();
    size_t objects = Engine::Current().ActiveScene()->ObjectCount();
    for (int c = 61; c <= 180; ++c) Land(c);
    EXPECT_EQ(Pool()->CopyCount(), copies);
    EXPECT_EQ(Engine::Current().ActiveScene()->ObjectCount(), objects);
    EXPECT_LE(copies, size_t(3 * (PlatformPool::before + PlatformPool::showLength) + 3)) << "about one window";
}

}  // namespace
}  // namespace floe::test
