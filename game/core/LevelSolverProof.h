// Proves that one level can be finished, and gathers its figures: reads it as the game does,
// searches the fewest actions and the most stars with the rules model (LevelSolver), plays both
// plans in the real game (a plan whose hop fails there is searched again without that hop),
// then replays the input script of the chosen plan as `floe --input` would. Optionally plays
// the automatic player too. Used by floe-levelcheck (--solve, --report-all).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/Result.h"

namespace floe {

struct LevelSolverFigures {
    std::string level;  // as given
    std::string file;   // as resolved
    int columns = 0;
    int endColumn = 0;
    std::map<int, int> pieces;  // pieces that act or need an action, by kind
    int offsets = 0;            // entries with an offsety
    int starsInFile = 0;
    int starsShown = 0;                       // placed by the group-of-four rule
    std::vector<int> relives;                 // relive pillars
    std::vector<std::string> reliveProblems;  // the model's run from each pillar: empty, or why not

    bool finished = false;  // the script replayed in the game reached the end platform
    int actionsNeeded = 0;  // the fewest-actions plan, as the game played it
    int actionColumns = 0;  // columns it acts on
    int mostInAColumn = 0;
    int iciclesBuried = 0;  // breakable icicles laid at or below the step of the piece under them
    int starsGathered = 0;  // the most-stars plan, as the game counted them
    int starsModel = 0;     // what the model's arcs expected of it
    int repairs = 0;        // hops the game refused and the search avoided afterwards
    std::string script;     // the input script (the most-stars plan, or the fewest with that option)
    std::string why;        // when not finished: where and why

    bool autoPlayed = false;
    std::string autoResult;  // the automatic player's "success", "death", ...
    int autoDistance = 0;

    double seconds = 0;  // the whole proof
};

class LevelSolverProof {
public:
    struct Options {
        bool fewestScript = false;  // write the fewest-actions plan instead of the most-stars one
        bool autoPlay = false;
    };
    static constexpr int MAX_REPAIRS = 24;

    // An error only when the level cannot be read; a level that cannot be finished gives
    // figures with `finished` false and `why`.
    static Result<LevelSolverFigures> Prove(const std::string& level, Options options);
};

}  // namespace floe
