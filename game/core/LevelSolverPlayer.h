// Plays one level in the real game, in this process and headless, as `floe --headless --level
// LEVEL` does: a solver's plan, tapped live while watching the hero (each column's actions
// right after the hero lands two columns before it, at the pace touch input takes them); an
// input script, replayed as `--input` replays it; or the automatic player. Every run gives the
// report `--report` writes; a plan's run also gives the taps that repeat it as an input script.
// A run counts as a started run in the stored settings of the process's data folder, as floe's do.
// The game's components must be registered before (RegisterGameComponents): this layer does not
// know the screens and the online parts a level's scene holds.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LevelSolver.h"

namespace floe {

class LevelSolverPlayer {
public:
    // A scripted touch as input scripts write it: "right", "left" or "two", held one frame.
    struct Tap {
        long frame = 0;
        std::string kind;
    };
    struct Run {
        nlohmann::json report;  // as floe --report writes it
        std::vector<Tap> taps;
        int lastColumn = 0;   // where the hero stood last
        std::string problem;  // a plan's actions that could not be made in time
        bool Succeeded() const { return report.is_object() && report.value("result", "") == "success"; }
    };

    // A single tap takes a frame down and one up, and the next gesture needs a frame without
    // touches; after a two-finger action touch input waits 0.05 s before taking another.
    static constexpr long TAP_GAP = 3;
    static constexpr long TWO_GAP = 4;
    // The hero lands every 18 frames; taps later than this after a landing could meet the next.
    static constexpr long LAST_TAP = 15;

    // `level` as floe --level takes it: "10" ... "81", "guide", or a level file's path.
    explicit LevelSolverPlayer(std::string level) : level(std::move(level)) {}

    Run Play(const LevelSolverPlan& plan);
    Run Replay(const std::string& scriptText);
    Run AutoPlay();

    // {"events": [{"frame": N, "kind": "right"}, ...]}
    static std::string ScriptText(const std::vector<Tap>& taps);

private:
    enum class Mode { PLAN, SCRIPT, AUTO };
    Run Go(Mode mode, const LevelSolverPlan* plan, const std::string* script);

    std::string level;
};

}  // namespace floe
