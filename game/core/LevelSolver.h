// Searches the player's actions column by column under the game's rules (ColumnRules)
// and finds a way from the start pillar, or from a relive pillar, to the end platform: the
// fewest actions, or the most stars gathered. A column's actions are made while the hero
// stands two columns before it, so the search walks the columns once; its state is the
// column's outcome and the stars the last hop passed through. Used by floe-levelcheck and its
// tests; the plans it finds are proved by playing them in the real game (LevelSolverPlayer).
#pragma once

#include <compare>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "PieceColumn.h"
#include "PlatInfo.h"
#include "common/rules/ColumnRules.h"

namespace floe {

// One column of a plan: the actions made on it (ColumnRules letters, in order), the step
// the hero stands at there, and which of the column's outcomes that is.
struct LevelSolverStep {
    int column = 0;
    std::string actions;
    int height = 0;
    int outcome = 0;
};

struct LevelSolverPlan {
    bool finished = false;
    std::vector<LevelSolverStep> steps;  // every column after the start, to the end column
    int actions = 0;
    int stars = 0;    // gathered by the model's arcs
    std::string why;  // when not finished: the column where every way ends, and why
};

class LevelSolver {
public:
    enum class Goal { FEWEST_ACTIONS, MOST_STARS };
    // A hop the search must not take: from outcome `from` of column - 1 to outcome `to`.
    struct Ban {
        int column, from, to;
        auto operator<=>(const Ban&) const = default;
    };
    // Actions that fit in the 0.4 s the hero stands on one column, at the pace touch input takes them.
    static constexpr int BUDGET = 4;
    static constexpr int FIRST_ACTION_COLUMN = 5;  // actions need the hero past column 2
    static constexpr int FIRST_OFFSET_COLUMN = 6;  // the first landing (column 3) moves column 6

    // `tutorial`: hinted columns take only their hint's actions (the guide refuses others and
    // waits for one), so the plan holds with the guide's freezes and without them.
    LevelSolver(PlatGrid grid, bool tutorial, int budget = BUDGET);

    int EndColumn() const { return endColumn; }
    std::vector<int> ReliveColumns() const;

    LevelSolverPlan Search(Goal goal, const std::set<Ban>& bans = {}) const;
    // A run that starts on the relive pillar in `startColumn`, as a relive rebuilds it.
    LevelSolverPlan SearchFrom(int startColumn, Goal goal, const std::set<Ban>& bans = {}) const;

private:
    struct Outcome {
        std::string actions;
        RulesColumn column;
        int height = 0;
        uint32_t seen = 0;  // its stars that can be seen
    };
    struct Run {
        std::vector<std::vector<Outcome>> outcomes;  // by column; only columns start..end filled
        std::vector<std::set<std::string>> deaths;   // by column: why the other ways die there
    };

    Run Outcomes(int startColumn) const;
    std::vector<std::string> Sequences(int column) const;
    LevelSolverPlan Walk(const Run& run, int startColumn, Goal goal, const std::set<Ban>& bans) const;

    PlatGrid grid;
    bool tutorial;
    int budget;
    int endColumn = -1;
    std::vector<float> columnX;
    Run fromStart;
};

}  // namespace floe
