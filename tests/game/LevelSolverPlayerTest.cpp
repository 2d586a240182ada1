// The solver's plans in the real game: tapped live they finish the level with the game
// recording exactly the planned actions (four in one hop too), the taps replayed as an input
// script finish it again, a plan that leaves out a needed action dies in the game, and the
// proof of a level file reports what the game did.
#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "game/core/LevelCheck.h"
#include "game/core/LevelSolver.h"
#include "game/core/LevelSolverPlayer.h"
#include "game/core/LevelSolverProof.h"

namespace floe::test {
namespace {

class LevelSolverPlayerTest : public GameFixture {
protected:
    LevelSolverPlayerTest() {
        Resources::SetRoot(FLOE_SOURCE_DATA);
        RegisterGameComponents(ComponentRegistry::Global());
    }

    std::string LevelFile(const Columns& columns, const std::string& name) {
        auto file = temp.path / (name + ".json");
        WriteFile(file, LevelJson(columns));
        return file.string();
    }

    // Four lowerings on column 6 (under an icicle at 2 the pillar must come down to 0), breaking
    // ice off the path on 9 (solid, then lowered twice), a trap under an icicle on 12 (two
    // two-finger actions), a raise on 15.
    static Columns Busy() {
        return Course(Join(Plain(3), {{Entry{2, 4}, Entry{9, 2}},
                                      {Entry{1, 0}},
                                      {Entry{1, 0}},
                                      {Entry{6, 2}},
                                      {Entry{1, 1}},
                                      {Entry{1, 0}},
                                      {Entry{8, 0}, Entry{10, 1}},
                                      {Entry{1, 0}},
                                      {Entry{1, 0}},
                                      {Entry{4, 0}},
                                      {Entry{1, 2}}}),
                      3, 2);
    }
};

TEST_F(LevelSolverPlayerTest, APlanTappedLiveFinishesAndItsScriptFinishesAgain) {
    std::string file = LevelFile(Busy(), "busy");
    auto loaded = LevelCheck::Load(file);
    ASSERT_TRUE(loaded) << loaded.ErrorMessage();
    int endIndex = 0;
    std::vector<int> starsList;
    LevelSolver solver(JsonManager::BuildGrid(loaded->level, 3, {}, endIndex, starsList), false);
    LevelSolverPlan plan = solver.Search(LevelSolver::Goal::FEWEST_ACTIONS);
    ASSERT_TRUE(plan.finished) << plan.why;
    ASSERT_EQ(plan.actions, 4 + 2 + 2 + 1);

    LevelSolverPlayer player(file);
    LevelSolverPlayer::Run live = player.Play(plan);
    EXPECT_TRUE(live.problem.empty()) << live.problem;
    ASSERT_TRUE(live.Succeeded()) << live.report.dump();
    // Action codes as the game records them: 1 lower, 2 raise, 3 two-finger.
    EXPECT_EQ(live.report["actions"], "6=1,1,1,1#9=3,1#12=3,3#15=2#");
    EXPECT_EQ(live.taps.size(), size_t(1 + plan.actions)) << "the start touch and one tap per action";

    std::string script = LevelSolverPlayer::ScriptText(live.taps);
    LevelSolverPlayer::Run replayed = player.Replay(script);
    ASSERT_TRUE(replayed.Succeeded()) << replayed.report.dump() << "\n" << script;
    EXPECT_EQ(replayed.report["actions"], live.report["actions"]);
    EXPECT_EQ(replayed.report["distance"], live.report["distance"]);
}

TEST_F(LevelSolverPlayerTest, APlanWithoutANeededActionDiesInTheGame) {
    std::string file = LevelFile(Busy(), "busy-unsolved");
    auto loaded = LevelCheck::Load(file);
    ASSERT_TRUE(loaded);
    int endIndex = 0;
    std::vector<int> starsList;
    LevelSolver solver(JsonManager::BuildGrid(loaded->level, 3, {}, endIndex, starsList), false);
    LevelSolverPlan plan = solver.Search(LevelSolver::Goal::FEWEST_ACTIONS);
    ASSERT_TRUE(plan.finished);
    for (LevelSolverStep& s : plan.steps)
        if (s.column == 12) s.actions = "X";  // the icicle broken, the trap left
    LevelSolverPlayer::Run run = LevelSolverPlayer(file).Play(plan);
    EXPECT_FALSE(run.Succeeded());
    EXPECT_EQ(run.report["result"], "death");
    EXPECT_EQ(run.lastColumn, 11) << "died landing on column 12";
}

TEST_F(LevelSolverPlayerTest, TheProofOfALevelFileSaysWhatTheGameDid) {
    LevelSolverProof::Options options;
    options.autoPlay = true;
    auto proved = LevelSolverProof::Prove(LevelFile(Busy(), "proved"), options);
    ASSERT_TRUE(proved) << proved.ErrorMessage();
    EXPECT_TRUE(proved->finished) << proved->why;
    EXPECT_EQ(proved->actionsNeeded, 9);
    EXPECT_EQ(proved->actionColumns, 4);
    EXPECT_EQ(proved->mostInAColumn, 4);
    EXPECT_EQ(proved->pieces, (std::map<int, int>{{2, 1}, {4, 1}, {6, 1}, {8, 1}, {9, 1}, {10, 1}}));
    EXPECT_NE(proved->script.find("\"events\""), std::string::npos);
    EXPECT_TRUE(proved->autoPlayed);
    EXPECT_FALSE(proved->autoResult.empty());

    Columns wall = Course(Join(Plain(3), {{Entry{1, 2}}}));
    auto refused = LevelSolverProof::Prove(LevelFile(wall, "wall"), {});
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->finished);
    EXPECT_TRUE(refused->script.empty());
    EXPECT_NE(refused->why.find("column 6"), std::string::npos) << refused->why;

    EXPECT_FALSE(LevelSolverProof::Prove((temp.path / "missing.json").string(), {}));
}

}  // namespace
}  // namespace floe::test
