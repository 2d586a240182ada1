// The automatic player and the headless run: a fixture level with every kind is played from
// the first hop to the end platform and reported.
#include <gtest/gtest.h>

#include <set>

#include "GameSceneFixture.h"
#include "game/core/HeadlessRun.h"
#include "game/core/LevelManager.h"
#include "game/core/RunReport.h"

namespace floe::test {
namespace {

// A full path, so that ChooseLevel takes it as a file and not as a level name.
const std::string EVERY_KIND = std::string(FLOE_TEST_DATA) + "/levelsV8/every-kind.json";

class AutoPlayRunTest : public GameSceneFixture {};

TEST_F(AutoPlayRunTest, PlaysAFixtureLevelWithEveryKindToTheEndPlatform) {
    ASSERT_TRUE(HeadlessRun::ChooseLevel(EVERY_KIND).Ok());
    // The automatic player and the report are both set up before the scene loads, so they are in
    // place from the first hop.
    HeadlessRun::AutoPlay(session->GetEngine());
    RunReport report("every-kind");
    ASSERT_TRUE(session->LoadScene(HeadlessRun::GAME_SCENE).Ok());
    std::set<int> kinds;
    // The condition also collects the kinds as it is polled, because a platform's kind can change
    // during the run and the final state would not show them all. The limit is 2700 frames, one
    // minute of play.
    ASSERT_TRUE(StepUntil(
        [&] {
            for (int i = 0; i < Pool()->PlatLength(); ++i)
                for (Platform* p : Column(i)) kinds.insert(p->platformType);
            return RunReport::RunEnded();
        },
        45 * 60));
    EXPECT_TRUE(TheHero()->Succeeded());
    auto json = report.Json();
    EXPECT_EQ(json["result"], "success");
    EXPECT_FALSE(json.contains("dieType"));
    EXPECT_EQ(json["columns"], 54);
    EXPECT_EQ(json["distance"], 51);
    EXPECT_DOUBLE_EQ(json["progress"].get<double>(), 100.0);
    EXPECT_EQ(json["energy"], 3) << "three of its four stars are placed";
    // Compared as a whole string, so the choice of moves and their order are both fixed; a change
    // to the automatic player's decisions shows up here first.
    EXPECT_EQ(json["actions"], "9=1#12=1#15=3#18=3#21=3#24=3#30=3#39=3#42=3#");
    for (int id = 1; id <= 14; ++id) {
        if (id == IDS::CLEARABLE_TRAP_TOP) continue;  // broken: it is kind 0 by now
        EXPECT_TRUE(kinds.count(id)) << "kind " << id << " was built";
    }
    EXPECT_TRUE(kinds.count(0)) << "the breakable icicle was broken (kind 0)";
}

TEST_F(AutoPlayRunTest, AMoveThatCannotChangeAnythingEndsInsteadOfStartingAgainForEver) {
    // Column 5: a raisable pillar at 0 under an icicle of 1: the player lowers and starts again.
    ASSERT_TRUE(Play(Course({Plain(1)[0], Plain(1)[0], {Entry{2, 0}, Entry{9, 1}}})));
    // Two columns short of the pillar: Course puts three columns in front of those given, so the
    // two plain ones are 3 and 4.
    TheHero()->StandOn(3);
    // That this call returns is the main check. No move is recorded and the pillar is back at
    // height 0.
    TheHero()->AutoPlay();
    EXPECT_TRUE(TheHero()->Operation().empty());
    EXPECT_EQ(Column(5).front()->platformHeight, 0);
}

TEST_F(AutoPlayRunTest, TheLevelIsChosenByNameOrFile) {
    EXPECT_TRUE(HeadlessRun::ChooseLevel("30").Ok());
    EXPECT_EQ(LevelManager::Instance().LevelJsonName(), "30");
    EXPECT_FALSE(RunTimeControl::Instance()->Guide());
    EXPECT_TRUE(HeadlessRun::ChooseLevel("guide").Ok());
    EXPECT_TRUE(RunTimeControl::Instance()->Guide());
    EXPECT_TRUE(HeadlessRun::ChooseLevel(EVERY_KIND).Ok());
    EXPECT_EQ(JsonManager::Instance().OwnLevelFile(), EVERY_KIND);
    // Comes after a successful choice on purpose, so that there is a chosen file which the refusal
    // must leave in place. The message has to name the path that was refused.
    Status refused = HeadlessRun::ChooseLevel("no/such/level.json");
    EXPECT_FALSE(refused.Ok());
    EXPECT_NE(refused.ErrorMessage().find("no/such/level.json"), std::string::npos);
    EXPECT_EQ(JsonManager::Instance().OwnLevelFile(), EVERY_KIND) << "a refused choice changes nothing";
}

}  // namespace
}  // namespace floe::test
