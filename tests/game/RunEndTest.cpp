// The run's two counters and what a run's end leaves behind: the run record's texts and check
// value, the best distance and energy totals, and the record stored exactly once.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "GameSceneFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Text.h"
#include "game/core/Distance.h"
#include "game/core/Energy.h"
#include "game/core/GameSceneManager.h"
#include "game/core/HeadlessRun.h"
#include "game/core/LevelManager.h"
#include "game/store/MD51.h"

namespace floe::test {
namespace {

class RunEndTest : public GameSceneFixture {
protected:
    // A missing object or component gives a message that names the path, so a wrong path fails the
    // comparison with a readable text instead of a null dereference.
    std::string Shown(const char* path) const {
        GameObject* o = GameObject::FindPath(path);
        Text* text = o ? o->GetComponent<Text>() : nullptr;
        return text ? text->GetText() : "<no text at " + std::string(path) + ">";
    }
};

TEST_F(RunEndTest, TheRunRecordWritesItsColumnsActionsAndCheckValue) {
    struct Case {
        Distance::RunFacts facts;
        std::string energyPosition, op, md5Text;
    };
    Distance::RunFacts tutorial;
    tutorial.gainNumber = 1;
    tutorial.config = "guide";
    tutorial.positions = {3};
    tutorial.operation = {{5, {2, 2}}, {9, {3}}};
    tutorial.prefix = "1766500000";
    // Each later case starts as a copy, so the prefix is the same in all three and a difference in
    // the check value comes from the fields changed here.
    Distance::RunFacts twoStars = tutorial;
    twoStars.gainNumber = 2;
    twoStars.config = "30";
    twoStars.positions = {3, 7};
    twoStars.operation = {};
    Distance::RunFacts nothing = twoStars;
    nothing.gainNumber = 0;
    nothing.positions = {};
    // The check value is the MD5 of star count, level, star columns, actions and prefix, joined
    // with nothing between them. The first case gives 1, guide, 3, 5=2,2#9=3# and 1766500000. In
    // the actions a # closes every group, the last one too; without stars or actions those parts
    // simply drop out, as in 0, 30, 1766500000.
    const Case cases[] = {
        {tutorial, "3", "5=2,2#9=3#", "1guide35=2,2#9=3#1766500000"},
        {twoStars, "3,7", "", "2303,71766500000"},
        {nothing, "", "", "0301766500000"},
    };
    for (const Case& c : cases) {
        LocalEnergy r = Distance::MakeRecord(c.facts);
        EXPECT_EQ(r.energyPosition, c.energyPosition);
        EXPECT_EQ(r.op, c.op);
        EXPECT_EQ(r.md5, MD51::MD5String(c.md5Text)) << c.md5Text;
        EXPECT_FALSE(r.isSend);
        EXPECT_FALSE(r.uid) << "nobody signed in";
    }
}

TEST_F(RunEndTest, EnergyIsShownWithThousandsSeparators) {
    // 999 and 1000 sit on either side of the first separator, and the minus sign does not count as
    // a digit of a group. The smallest int64_t has no positive counterpart, so grouping cannot
    // just negate the value first.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0"},          {999, "999"},
        {1000, "1,000"},   {1234567, "1,234,567"},
        {-1234, "-1,234"}, {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (auto [value, text] : cases) EXPECT_EQ(Energy::Grouped(value), text);
}

TEST_F(RunEndTest, OnlyTheGamesOwnLevelsAndTheTutorialAreKept) {
    LevelManager::Instance().SetLevelJsonName("30");
    RunTimeControl::Instance()->SetGuide(false);
    EXPECT_EQ(Distance::Config(), std::optional<std::string>("30"));
    // The level name is still 30 here: the tutorial takes precedence over it.
    RunTimeControl::Instance()->SetGuide(true);
    EXPECT_EQ(Distance::Config(), std::optional<std::string>("guide"));
    // With the tutorial off and 30 still chosen, the missing level below can only come from the
    // level file.
    RunTimeControl::Instance()->SetGuide(false);
    JsonManager::Instance().SetLevelFile("/tmp/some-level.json");
    EXPECT_EQ(Distance::Config(), std::nullopt) << "a level file is nobody's level on the server";
    JsonManager::Instance().SetLevelFile("");
    GameSceneManager::Instance()->SetTest(true);
    EXPECT_EQ(Distance::Config(), std::nullopt) << "nor is a level under test in the editor";
    GameSceneManager::Instance()->SetTest(false);
}

TEST_F(RunEndTest, AReliveTakesBackTheStarsBeyondTheReliveColumn) {
    ASSERT_TRUE(Play(Course(Plain(20))));
    PrefsManager::SetEnergyMe(5000);  // nobody signed in: kept without a user
    Energy* energy = Energy::Existing();
    ASSERT_NE(energy, nullptr) << "the data panel's energy counter";
    // ReStart follows the new total and comes before the stars, so the count starts from 5000 with
    // no star collected.
    energy->ReStart();
    for (int column : {12, 15, 31}) energy->LightEnergy(column);
    EXPECT_EQ(Shown("Canvas/Data/Energy/Number"), Energy::Grouped(energy->Number()));
    // Column 12 lies before the relive column and stays; 15 and 31 lie beyond it and are taken
    // back. One star is left on top of the stored total, and the shown text has to follow.
    energy->Relive(14);
    EXPECT_EQ(energy->Positions(), (std::vector<int>{12}));
    EXPECT_EQ(energy->GainNumber(), 1);
    EXPECT_EQ(energy->Number(), PrefsManager::GetEnergyMe() + 1);
    EXPECT_EQ(Shown("Canvas/Data/Energy/Number"), Energy::Grouped(energy->Number()));
    Distance* distance = Distance::Existing();
    ASSERT_NE(distance, nullptr);
    distance->Relive(40);
    // The distance is the column less two, because the hero starts on column 2 with a distance of
    // 0: column 40 gives 38.
    EXPECT_EQ(distance->Number(), 38);
    EXPECT_EQ(Shown("Canvas/Data/Distance/Number"), "38");
}

// A built-in level played to its end by the automatic player, signed in: one stored record
// that says what the counters say, the best distance and the totals raised once.
TEST_F(RunEndTest, ASuccessfulRunIsStoredOnceWithWhatTheCountersSay) {
    // Signing in comes before the totals are set, so that they and the stored record belong to the
    // same user.
    SignIn("77");
    PrefsManager::SetEnergyMe(100);
    PrefsManager::SetEnergyGlobal(1000);
    ASSERT_TRUE(HeadlessRun::ChooseLevel("10").Ok());
    // The level and the automatic player are set up first, so the scene loaded next is already
    // played that way.
    HeadlessRun::AutoPlay(session->GetEngine());
    ASSERT_TRUE(session->LoadScene(HeadlessRun::GAME_SCENE).Ok());
    // At 45 steps a second this allows the run up to 300 seconds.
    ASSERT_TRUE(RunToEnd(45 * 300));
    ASSERT_TRUE(TheHero()->Succeeded());
    Step(45 * 3);  // the win, the result's wait and beyond: still one record

    Energy* energy = Energy::Existing();
    Distance* distance = Distance::Existing();
    ASSERT_TRUE(energy && distance);
    // Needed for the totals below as well: with no star gained, adding them twice would look the
    // same as adding them once.
    EXPECT_GT(energy->GainNumber(), 0) << "level 10 has stars on the automatic player's way";
    // The last column has the index PlatLength() - 1, and the distance is two less than the
    // column.
    EXPECT_EQ(distance->Number(), Pool()->PlatLength() - 3);
    auto stored = PrefsManager::GetEnergyLocal();
    // Checked before front(), which must not be called on an empty container.
    ASSERT_EQ(stored.size(), 1u);
    const LocalEnergy& r = stored.front();
    EXPECT_EQ(r.config, "10");
    EXPECT_EQ(r.uid, "77");
    EXPECT_EQ(r.position, distance->Number());
    EXPECT_EQ(r.gainNumber, energy->GainNumber());
    EXPECT_EQ(r.op, Hero::OperationText(TheHero()->Operation()));
    EXPECT_EQ(r.md5, r.CheckValue());
    EXPECT_FALSE(r.timeStamp.empty());
    EXPECT_EQ(PrefsManager::GetUnlimitedDistance(), distance->Number());
    // With 5 stars this expects 105; a run end counted twice would give 110.
    EXPECT_EQ(PrefsManager::GetEnergyMe(), 100 + energy->GainNumber());
    EXPECT_EQ(PrefsManager::GetEnergyGlobal(), 1000 + energy->GainNumber());

    // The restarted run shows the new best and the new total, and starts counting again.
    TheHero()->RestartGame();
    EXPECT_EQ(Shown("Canvas/Data/Distance/Record"), std::to_string(PrefsManager::GetUnlimitedDistance()));
    EXPECT_EQ(distance->Number(), 0);
    // The stored total already holds the finished run's stars, so the new run must start from it
    // with none of its own, or they would count twice.
    EXPECT_EQ(energy->Number(), PrefsManager::GetEnergyMe());
    EXPECT_EQ(Shown("Canvas/Data/Energy/Number"), Energy::Grouped(PrefsManager::GetEnergyMe()));
}

}  // namespace
}  // namespace floe::test
