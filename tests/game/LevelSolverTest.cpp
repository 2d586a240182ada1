// The level solver's search over small levels: which actions it finds on which column, what it
// cannot do (act on columns 3 and 4, on the column after a relive pillar), what it says when a
// level cannot be finished, the most stars against the fewest actions, hops banned after the
// game refused them, and the tutorial's hints.
#include <gtest/gtest.h>

#include <map>

#include "GameSceneFixture.h"
#include "game/core/LevelSolver.h"

namespace floe::test {
namespace {

PlatGrid Grid(const Columns& columns) {
    JsonLevel level;
    for (const auto& column : columns) {
        level.up.emplace_back();
        for (const Entry& e : column) level.up.back().push_back({e.id, e.height, e.offsety, e.added, false});
    }
    int endIndex = 0;
    std::vector<int> starsList;
    return JsonManager::BuildGrid(level, 3, {}, endIndex, starsList);
}

// Column -> actions, for the columns the plan acts on.
std::map<int, std::string> Acts(const LevelSolverPlan& plan) {
    std::map<int, std::string> acts;
    for (const LevelSolverStep& s : plan.steps)
        if (!s.actions.empty()) acts[s.column] = s.actions;
    return acts;
}

// Plain columns 3 to 5 at 0, then `middle` from column 6.
Columns From6(Columns middle, int tailHeight = 0) { return Course(Join(Plain(3), middle), 3, tailHeight); }

TEST(LevelSolverTest, FindsTheFewestActionsOnEachColumn) {
    struct Case {
        const char* what;
        Columns level;
        std::map<int, std::string> acts;
    } cases[] = {
        {"a raisable block under a step up", From6({{Entry{4, 0}}, {Entry{1, 2}}}, 2), {{6, "U"}}},
        {"a raisable pillar two steps up, lowered once", From6({{Entry{2, 2}}}), {{6, "D"}}},
        {"breaking ice made solid", From6({{Entry{5, 0}}}), {{6, "X"}}},
        {"a trap sprung", From6({{Entry{7, 0}}}), {{6, "X"}}},
        {"breaking ice off the path: solid, then lowered", From6({{Entry{6, 2}}}), {{6, "XD"}}},
        {"an icicle over a raisable block: broken, then raised",
         From6({{Entry{4, 0}, Entry{10, 1}}, {Entry{1, 2}}}, 2),
         {{6, "XU"}}},
        {"a trap under an icicle: two two-finger actions", From6({{Entry{8, 0}, Entry{10, 1}}}), {{6, "XX"}}},
        {"a pillar four steps up under an icicle at 2, lowered four times",
         From6({{Entry{2, 4}, Entry{9, 2}}}),
         {{6, "DDDD"}}},
        {"an icicle inside its piece's top hurts no one", From6({{Entry{1, 1}, Entry{10, 1}}, {Entry{1, 1}}}, 1), {}},
        {"the offset of column 6 moves before its actions", From6({{Entry{2, 0, 2}}}), {{6, "D"}}},
        {"the offsets of columns 3 to 5 never move", Course(Join(Plain(2), {{Entry{2, 0, 2}}})), {}},
    };
    for (const Case& c : cases) {
        LevelSolver solver(Grid(c.level), false);
        LevelSolverPlan plan = solver.Search(LevelSolver::Goal::FEWEST_ACTIONS);
        ASSERT_TRUE(plan.finished) << c.what << ": " << plan.why;
        EXPECT_EQ(Acts(plan), c.acts) << c.what;
        int total = 0;
        for (const auto& [column, actions] : c.acts) total += int(actions.size());
        EXPECT_EQ(plan.actions, total) << c.what;
        EXPECT_EQ(plan.steps.back().column, solver.EndColumn()) << c.what;
    }
}

TEST(LevelSolverTest, SaysWhereAndWhyALevelCannotBeFinished) {
    struct Case {
        const char* what;
        Columns level;
        std::vector<std::string> said;
    } cases[] = {
        {"a wall of two", From6({{Entry{1, 2}}}), {"column 6", "wall"}},
        {"a drop of two", From6({{Entry{1, 1}}, {Entry{1, 2}}, {Entry{1, 0}}}), {"column 8", "drop"}},
        {"nothing but a star", From6({{Entry{11, 1}}}), {"column 6", "falls"}},
        {"column 4 cannot be acted on", Course(Join(Plain(1), {{Entry{2, 2}}})), {"column 4", "wall"}},
        {"an icicle over the only step", From6({{Entry{1, 0}, Entry{9, 1}}}), {"column 6", "icicle"}},
    };
    for (const Case& c : cases) {
        LevelSolver solver(Grid(c.level), false);
        LevelSolverPlan plan = solver.Search(LevelSolver::Goal::FEWEST_ACTIONS);
        EXPECT_FALSE(plan.finished) << c.what;
        for (const std::string& part : c.said)
            EXPECT_NE(plan.why.find(part), std::string::npos) << c.what << ": " << plan.why;
    }
    LevelSolver budgetOfThree(Grid(From6({{Entry{2, 4}, Entry{9, 2}}})), false, 3);
    LevelSolverPlan plan = budgetOfThree.Search(LevelSolver::Goal::FEWEST_ACTIONS);
    EXPECT_FALSE(plan.finished) << "four lowerings with a budget of three";
    EXPECT_NE(plan.why.find("column 6"), std::string::npos) << plan.why;
}

TEST(LevelSolverTest, MostStarsCostsTheRaisesThatReachThem) {
    // Four times: a block at 0 under a star at 3 between pillars at 1; raised twice the hero
    // passes through the star. The first star of every four is not shown.
    Columns middle = Plain(3);
    for (int i = 0; i < 4; ++i)
        middle = Join(middle, {{Entry{1, 1}}, {Entry{4, 0}, Entry{11, 3}}, {Entry{1, 1}}, {Entry{1, 0}}});
    LevelSolver solver(Grid(Course(middle)), false);
    LevelSolverPlan fewest = solver.Search(LevelSolver::Goal::FEWEST_ACTIONS);
    LevelSolverPlan most = solver.Search(LevelSolver::Goal::MOST_STARS);
    ASSERT_TRUE(fewest.finished && most.finished);
    EXPECT_EQ(fewest.actions, 0);
    EXPECT_EQ(fewest.stars, 0);
    EXPECT_EQ(most.stars, 3);
    EXPECT_EQ(most.actions, 6);
}

TEST(LevelSolverTest, ABannedHopIsGoneRoundOrNamed) {
    // A raisable block at 1 after a pillar at 0 and before pillars at 1: stood on as it is, or
    // lowered (raised, it would be a wall).
    LevelSolver solver(Grid(From6({{Entry{4, 1}}}, 1)), false);
    LevelSolverPlan plan = solver.Search(LevelSolver::Goal::FEWEST_ACTIONS);
    ASSERT_TRUE(plan.finished);
    ASSERT_EQ(plan.actions, 0);
    auto at = [&](const LevelSolverPlan& p, int column) {
        for (const LevelSolverStep& s : p.steps)
            if (s.column == column) return s;
        return LevelSolverStep{};
    };
    std::set<LevelSolver::Ban> bans{{6, at(plan, 5).outcome, at(plan, 6).outcome}};
    LevelSolverPlan round = solver.Search(LevelSolver::Goal::FEWEST_ACTIONS, bans);
    ASSERT_TRUE(round.finished);
    EXPECT_EQ(round.actions, 1);
    EXPECT_EQ(at(round, 6).actions, "D");
    bans.insert({6, at(round, 5).outcome, at(round, 6).outcome});
    LevelSolverPlan none = solver.Search(LevelSolver::Goal::FEWEST_ACTIONS, bans);
    EXPECT_FALSE(none.finished);
    EXPECT_NE(none.why.find("failed in the game"), std::string::npos) << none.why;
}

TEST(LevelSolverTest, HintedColumnsOfTheTutorialTakeTheirHintsActions) {
    // An "Up" hint on a raisable pillar that need not move, and a "TrapTop" hint on an icicle
    // that cannot hurt: the guide waits for them all the same.
    Columns level = From6({{Entry{2, 0, 0, "Up"}},
                           {Entry{1, 1}},
                           {Entry{1, 1}},
                           {Entry{1, 1}, Entry{10, 1, 0, "TrapTop"}},
                           {Entry{1, 1}},
                           {Entry{2, 3, 0, "DoubleDown"}},
                           {Entry{1, 1}}},
                          1);
    LevelSolver tutorial(Grid(level), true);
    LevelSolverPlan plan = tutorial.Search(LevelSolver::Goal::FEWEST_ACTIONS);
    ASSERT_TRUE(plan.finished) << plan.why;
    EXPECT_EQ(Acts(plan), (std::map<int, std::string>{{6, "U"}, {9, "X"}, {11, "DD"}}));
    LevelSolver plain(Grid(level), false);
    EXPECT_EQ(Acts(plain.Search(LevelSolver::Goal::FEWEST_ACTIONS)), (std::map<int, std::string>{{11, "D"}}));
}

TEST(LevelSolverTest, ARunFromARelivePillarHasNoWindowForTheNextColumn) {
    // The pillar in column 10; column 11 needs a raise, made while the hero stands on 9.
    Columns level = Course(Join(Plain(7), {{Entry{1, 0, 0, "Relive"}}, {Entry{4, 0}}, {Entry{1, 2}}}), 3, 2);
    LevelSolver solver(Grid(level), false);
    ASSERT_EQ(solver.ReliveColumns(), std::vector<int>{10});
    EXPECT_TRUE(solver.Search(LevelSolver::Goal::FEWEST_ACTIONS).finished);
    LevelSolverPlan fromPillar = solver.SearchFrom(10, LevelSolver::Goal::FEWEST_ACTIONS);
    EXPECT_FALSE(fromPillar.finished);
    EXPECT_NE(fromPillar.why.find("column 12"), std::string::npos) << fromPillar.why;
}

}  // namespace
}  // namespace floe::test
