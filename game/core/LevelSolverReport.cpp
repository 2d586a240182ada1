#include "LevelSolverReport.h"

#include <cstdio>

#include "LevelSolver.h"

namespace floe {
namespace {

std::string Fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string Kinds(const LevelSolverFigures& f) {
    std::string text;
    for (const auto& [kind, count] : f.pieces)
        text += (text.empty() ? "" : " ") + std::to_string(kind) + "×" + std::to_string(count);
    if (f.offsets) text += (text.empty() ? "" : " ") + std::string("offsety×") + std::to_string(f.offsets);
    return text.empty() ? "none" : text;
}

std::string Relives(const LevelSolverFigures& f) {
    if (f.relives.empty()) return "none";
    std::string text;
    bool allFinish = true;
    for (size_t i = 0; i < f.relives.size(); ++i) {
        text += (i ? ", " : "") + std::to_string(f.relives[i]);
        if (!f.reliveProblems[i].empty()) {
            text += " (not finishable)";
            allFinish = false;
        }
    }
    return text + (allFinish ? " (finishable from each)" : "");
}

std::string AutoPlayer(const LevelSolverFigures& f) {
    if (!f.autoPlayed) return "not run";
    if (f.autoResult == "success") return "finishes";
    return "no: " + f.autoResult + " at distance " + std::to_string(f.autoDistance);
}

}  // namespace

const std::vector<std::string>& LevelSolverReport::CommittedLevels() {
    static const std::vector<std::string> levels{"10", "11", "20", "21", "30", "31", "40", "41",   "50",
                                                 "51", "60", "61", "70", "71", "80", "81", "guide"};
    return levels;
}

std::string LevelSolverReport::Summary(const LevelSolverFigures& f) {
    std::string text = f.level + ": ";
    if (!f.finished) return text + "NOT finished: " + f.why;
    text += "finished in the game; " + std::to_string(f.actionsNeeded) + " actions needed (on " +
            std::to_string(f.actionColumns) + " columns); most stars gathered " + std::to_string(f.starsGathered) +
            " of " + std::to_string(f.starsShown) + " shown (the model expected " + std::to_string(f.starsModel) + ")";
    if (f.repairs) text += "; " + std::to_string(f.repairs) + " hops avoided after the game refused them";
    if (f.autoPlayed) text += "; automatic player: " + AutoPlayer(f);
    return text + "; " + Fixed(f.seconds, 2) + " s";
}

std::string LevelSolverReport::Markdown(const std::vector<LevelSolverFigures>& levels) {
    std::string text =
        "# Level report of the game's own solver\n\n"
        "Written by `floe-levelcheck --report-all --out tools/levelcheck/REPORT.md`; do not edit.\n\n"
        "Every figure comes from the real game played headless in the solver's process: a plan found by the rules\n"
        "model (`common/rules/ColumnRules`) is tapped live, column by column, while the hero stands two columns\n"
        "before the column acted on; the taps are written as an input script and replayed as\n"
        "`floe --headless --level X --input SCRIPT` replays it. *Actions needed* is the fewest actions of a plan\n"
        "that the game finished (at most " +
        std::to_string(LevelSolver::BUDGET) +
        " a column: what touch input takes in one 0.4 s hop). *Stars* are those in the file, those placed\n"
        "with three of every four shown, and the most one run gathered in the game. Relive pillars are checked by\n"
        "the rules model from each pillar (a relive is not played). The automatic player is the game's own,\n"
        "run on the level from its first hop.\n\n"
        "| level | columns | finished | actions needed (columns, most in one) | hazards and movable pieces by kind | "
        "stars: file / shown / gathered | relive pillars | automatic player | solve time |\n"
        "|---|---|---|---|---|---|---|---|---|\n";
    for (const LevelSolverFigures& f : levels) {
        text += "| " + f.level + " | " + std::to_string(f.columns) + " | " + (f.finished ? "yes" : "**no**") + " | ";
        text += f.finished ? std::to_string(f.actionsNeeded) + " (" + std::to_string(f.actionColumns) + ", " +
                                 std::to_string(f.mostInAColumn) + ")"
                           : "–";
        text += " | " + Kinds(f) + " | " + std::to_string(f.starsInFile) + " / " + std::to_string(f.starsShown) +
                " / " + (f.finished ? std::to_string(f.starsGathered) : "–") + " | " + Relives(f) + " | " +
                AutoPlayer(f) + " | " + Fixed(f.seconds, 2) + " s |\n";
    }
    std::string notes;
    for (const LevelSolverFigures& f : levels) {
        if (!f.finished) notes += "- " + f.level + " cannot be finished: " + f.why + "\n";
        for (size_t i = 0; i < f.relives.size(); ++i)
            if (!f.reliveProblems[i].empty())
                notes += "- " + f.level + ", from the relive pillar in column " + std::to_string(f.relives[i]) + ": " +
                         f.reliveProblems[i] + "\n";
        if (f.repairs)
            notes += "- " + f.level + ": the game refused " + std::to_string(f.repairs) +
                     " hops the rules model allowed; the search went round them\n";
        if (f.iciclesBuried)
            notes += "- " + f.level + ": " + std::to_string(f.iciclesBuried) + " of its " +
                     std::to_string(f.pieces.count(10) ? f.pieces.at(10) : 0) +
                     " breakable icicles hang at the step of the piece under them (or lower): the tip is inside that "
                     "piece's top, below the hero's feet, so left as laid they cannot hurt and need no breaking\n";
        if (f.finished && f.starsGathered != f.starsModel)
            notes += "- " + f.level + ": the model expected " + std::to_string(f.starsModel) +
                     " stars of its plan, the game gathered " + std::to_string(f.starsGathered) + "\n";
    }
    if (!notes.empty()) text += "\n## Notes\n\n" + notes;
    return text;
}

}  // namespace floe
