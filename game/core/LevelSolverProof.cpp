#include "LevelSolverProof.h"

#include <chrono>
#include <set>

#include "GameController.h"
#include "JsonManager.h"
#include "LevelCheck.h"
#include "LevelFile.h"
#include "LevelManager.h"
#include "LevelSolver.h"
#include "LevelSolverPlayer.h"
#include "common/rules/PieceKind.h"
#include "engine/core/Resources.h"
#include "game/store/RunTimeControl.h"

namespace floe {
namespace {

// The kinds the report counts: what the player acts on and what can kill.
bool Counted(int id) {
    const PieceKind& kind = PieceKind::Of(id);
    return kind.raisable || kind.Hazard() || kind.icicle;
}

// Null when the plan has no step for the column. The pointer reaches into plan.steps, so it must
// not be kept once the plan is replaced by the next search.
const LevelSolverStep* StepAt(const LevelSolverPlan& plan, int column) {
    for (const LevelSolverStep& s : plan.steps)
        if (s.column == column) return &s;
    return nullptr;
}

std::string DeathText(const LevelSolverPlayer::Run& run) {
    if (run.report.value("result", "") != "death")
        return "the run did not end (" + run.report.value("result", "") + ")";
    return run.report.value("dieType", 0) == DIE_FALL ? "falls into the water" : "dies by collision";
}

// One goal's outcome. Judge success by run.Succeeded(), not by an empty why: after a repaired plan
// succeeds, why still holds the text of the last refused hop.
struct Played {
    LevelSolverPlan plan;
    LevelSolverPlayer::Run run;
    std::string why;
};

// Searches, plays in the game, and searches again without a hop the game refused.
Played PlayProved(const LevelSolver& solver, LevelSolverPlayer& player, LevelSolver::Goal goal, int& repairs) {
    std::set<LevelSolver::Ban> bans;
    Played p;
    for (int attempt = 0; attempt <= LevelSolverProof::MAX_REPAIRS; ++attempt) {
        p.plan = solver.Search(goal, bans);
        if (!p.plan.finished) {
            p.why = p.plan.why;
            if (!bans.empty()) p.why += " (after avoiding " + std::to_string(bans.size()) + " hops the game refused)";
            return p;
        }
        p.run = player.Play(p.plan);
        if (!p.run.problem.empty()) {
            p.why = p.run.problem;
            return p;
        }
        if (p.run.Succeeded()) return p;
        // The hero dies on the hop after the column it stood on last.
        int column = p.run.lastColumn + 1;
        const LevelSolverStep* to = StepAt(p.plan, column);
        const LevelSolverStep* from = StepAt(p.plan, column - 1);
        int fromOutcome = from ? from->outcome : 0;
        LevelSolver::Ban ban{column, fromOutcome, to ? to->outcome : -1};
        std::string text = "column " + std::to_string(column) + ": in the game the hero " + DeathText(p.run) +
                           " on the hop from column " + std::to_string(column - 1);
        if (from && to)
            text += " (step " + std::to_string(from->height) + " to " + std::to_string(to->height) + ", actions \"" +
                    to->actions + "\"), which the rules model allows";
        if (!to || bans.count(ban)) {
            p.why = text;
            return p;
        }
        bans.insert(ban);
        ++repairs;
        p.why = text;
    }
    return p;
}

// The file the game plays for `level`: a level name is always the built-in level, even where a
// file of that name lies in the working folder.
std::string GameFile(const std::string& level) {
    std::optional<std::filesystem::path> found;
    if (level == JsonManager::GUIDE_PATH) found = Resources::Find(level, ResourceKind::TEXT);
    if (LevelFile::IsLevelName(level))
        found = Resources::Find(std::string(RunTimeControl::LEVEL_CONFIG_DIR) + "/" + level, ResourceKind::TEXT);
    // A name found in neither place is passed on as given, so it can be the path of a file.
    return found ? found->string() : level;
}

void CountActions(const LevelSolverPlan& plan, const PlatGrid& grid, LevelSolverFigures& f) {
    f.actionsNeeded = plan.actions;
    for (const LevelSolverStep& s : plan.steps) {
        if (!s.actions.empty()) ++f.actionColumns;
        f.mostInAColumn = std::max(f.mostInAColumn, int(s.actions.size()));
    }
    // An icicle's tip hangs just below the walking surface of its own step, so over a piece laid
    // at that step or higher it sits inside the piece's top.
    for (const auto& entries : grid) {
        RulesColumn column = PieceColumn::Of(entries);
        ColumnRules::MoveOffsets(column);
        for (const RulesPiece& p : column)
            if (PieceKind::Of(p.kind).defuse == Defuse::BREAK && p.height <= ColumnRules::StandHeight(column))
                ++f.iciclesBuried;
    }
}

}  // namespace

Result<LevelSolverFigures> LevelSolverProof::Prove(const std::string& level, Options options) {
    auto started = std::chrono::steady_clock::now();
    auto loaded = LevelCheck::Load(GameFile(level));
    if (!loaded) return Error{loaded.ErrorMessage()};
    LevelSolverFigures f;
    f.level = level;
    f.file = loaded->file.string();
    int endIndex = 0;
    std::vector<int> starsList;
    PlatGrid grid =
        JsonManager::BuildGrid(loaded->level, LevelManager::Instance().StarsTimes(), {}, endIndex, starsList);
    f.columns = int(grid.size());
    for (const auto& column : grid)
        for (const PlatInfo& e : column) {
            if (Counted(e.platformType)) ++f.pieces[e.platformType];
            if (e.offsetHeight != 0) ++f.offsets;
            if (e.platformType == IDS::ENERGY) {
                ++f.starsInFile;
                if (e.isShow) ++f.starsShown;
            }
        }

    LevelSolver solver(grid, level == JsonManager::GUIDE_PATH);
    f.endColumn = solver.EndColumn();
    f.relives = solver.ReliveColumns();
    for (int pillar : f.relives) {
        LevelSolverPlan fromPillar = solver.SearchFrom(pillar, LevelSolver::Goal::FEWEST_ACTIONS);
        f.reliveProblems.push_back(fromPillar.finished ? "" : fromPillar.why);
    }

    LevelSolverPlayer player(level);
    Played fewest = PlayProved(solver, player, LevelSolver::Goal::FEWEST_ACTIONS, f.repairs);
    Played most =
        fewest.run.Succeeded() ? PlayProved(solver, player, LevelSolver::Goal::MOST_STARS, f.repairs) : fewest;
    if (fewest.run.Succeeded()) CountActions(fewest.plan, grid, f);
    const Played& chosen = options.fewestScript || !most.run.Succeeded() ? fewest : most;
    if (chosen.run.Succeeded()) {
        f.script = LevelSolverPlayer::ScriptText(chosen.run.taps);
        LevelSolverPlayer::Run replayed = player.Replay(f.script);
        f.finished = replayed.Succeeded();
        f.starsGathered = replayed.report.value("energy", 0);
        f.starsModel = chosen.plan.stars;
        if (!f.finished)
            f.why = "the written script, replayed, ends at column " + std::to_string(replayed.lastColumn) + " (" +
                    replayed.report.value("result", "") + ") although the live run finished";
    } else {
        f.why = fewest.why.empty() ? most.why : fewest.why;
    }
    if (options.autoPlay) {
        LevelSolverPlayer::Run automatic = player.AutoPlay();
        f.autoPlayed = true;
        f.autoResult = automatic.report.value("result", "");
        f.autoDistance = automatic.report.value("distance", 0);
    }
    f.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return f;
}

}  // namespace floe
