// What every contact of the hero with a piece does before anything else (the height check and
// lastY), and what becomes a landing: one per column, the end column's success only after the
// check.
#include <gtest/gtest.h>

#include <vector>

#include "GameSceneFixture.h"
#include "engine/physics/Collider.h"
#include "game/core/Distance.h"

namespace floe::test {
namespace {

// Hears the hero's contacts after the hero has (it sits on the hero's object, behind it) and
// notes where the height check has left lastY by then.
class ContactProbe : public Component {
public:
    struct Seen {
        bool hazard = false;
        bool sideWall = false;
        float heroY = 0;
        float lastY = 0;
    };
    std::vector<Seen> seen;

    void OnCollisionEnter(const Collision& collision) override {
        if (!Platform::Of(collision.otherCollider)) return;
        const Hero* hero = Hero::Of(&Object());
        seen.push_back({Platform::IsHazard(collision.otherCollider), Platform::IsSideWall(collision.otherCollider),
                        hero->GetTransform().Position().y, hero->LastY()});
    }
};

// Hazard and side-wall contacts used to leave lastY where the previous landing had put it.
class LandingTest : public GameSceneFixture {
protected:
    enum class Contact { HAZARD, SIDE_WALL };

    // Plays the level to its end (a death at the contact of that kind) and checks that at every
    // contact, that one included, lastY is already the hero's y.
    void ExpectEveryContactMovesLastY(const Columns& level, Contact kind) {
        ASSERT_TRUE(Play(level));
        auto* probe = TheHero()->Object().AddComponent<ContactProbe>();
        ASSERT_TRUE(StartRun());
        ASSERT_TRUE(RunToEnd(200));
        EXPECT_EQ(TheHero()->EndedBy(), DIE_COLLISION);
        bool met = false;
        for (const ContactProbe::Seen& s : probe->seen) {
            met = met || (kind == Contact::HAZARD ? s.hazard : s.sideWall);
            EXPECT_FLOAT_EQ(s.lastY, s.heroY) << (s.hazard ? "hazard" : s.sideWall ? "side wall" : "piece");
        }
        EXPECT_TRUE(met) << "the contact under test happened";
    }
};

TEST_F(LandingTest, AnUndefusedTrapsContactRunsTheHeightCheck) {
    ExpectEveryContactMovesLastY(Course({Plain(1)[0], {Entry{IDS::BINGMIAN_TRAP_BOTTOM, 0}}}), Contact::HAZARD);
}

TEST_F(LandingTest, ASideWallsContactRunsTheHeightCheck) {
    ExpectEveryContactMovesLastY(Course({{Entry{IDS::BINGMIAN, 2}}}), Contact::SIDE_WALL);
}

TEST_F(LandingTest, AFatalDropOntoTheColumnBeforeTheEndPlatformIsADeath) {
    // The hero used to reach the end platform before the drop's landing had been checked, and won.
    ASSERT_TRUE(Play(Course({{Entry{IDS::BINGMIAN, 1}}, {Entry{IDS::BINGMIAN, 2}}, {Entry{IDS::BINGMIAN, 0}}}, 0)));
    ASSERT_TRUE(StartRun());
    ASSERT_TRUE(RunToEnd(200));
    EXPECT_FALSE(TheHero()->Succeeded());
    EXPECT_EQ(TheHero()->EndedBy(), DIE_COLLISION);
}

TEST_F(LandingTest, TwoStandablePiecesAtOneStepOfAColumnMakeOneLanding) {
    // Column 4 holds two plain pieces at step 0; column 7 a piece moved up one step by its
    // offset when the hero lands on 4. Both pieces used to count: distance 2, offset applied twice.
    Columns middle = {Plain(1)[0],
                      {Entry{IDS::BINGMIAN, 0}, Entry{IDS::VARY_BINGMIAN, 0}},
                      Plain(1)[0],
                      Plain(1)[0],
                      {Entry{IDS::BINGMIAN, 0, 1}}};
    ASSERT_TRUE(Play(Course(middle)));
    ASSERT_TRUE(StartRun());
    ASSERT_TRUE(WalkTo(4));
    Step(2);
    EXPECT_EQ(TheHero()->Landings(), 2) << "columns 3 and 4";
    EXPECT_EQ(Distance::Existing()->Number(), 2);
    EXPECT_EQ(Column(7).front()->platformHeight, 1) << "the offset moved it once";
}

}  // namespace
}  // namespace floe::test
