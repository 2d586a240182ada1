// The game's rules over one column of pieces, for the level solver: what a tap and a
// two-finger action do to the column, where the hero stands after landing on it, which stars
// can be seen, and what one hop's arc meets on the way (icicles that kill, stars it gathers).
// Mirrors the hero, the pool and the piece templates; the solver's tests hold it against the
// real game. Pure functions over plain values; no scene needed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "PlatInfo.h"

namespace floe {

struct LevelSolverPiece {
    int kind = 0;
    int height = 0;
    int offset = 0;
    bool pre = false;  // a two-finger action acted on it

    bool operator==(const LevelSolverPiece&) const = default;
};

using LevelSolverColumn = std::vector<LevelSolverPiece>;

class LevelSolverRules {
public:
    static constexpr char UP = 'U';
    static constexpr char DOWN = 'D';
    static constexpr char TWO = 'X';

    // The hop's physics as the scene sets it: the hero's gravity scale 4 times 10.2 down, and
    // the world's fixed step.
    static constexpr float GRAVITY = 40.8f;
    static constexpr float STEP = 0.02f;
    // How near an icicle's box the hero may pass (conservative: the world's contact skin and
    // its sweep test both reach a little beyond the boxes), and how deep a star's box must be
    // entered for the model to count it gathered.
    static constexpr float ICICLE_MARGIN = 0.05f;
    static constexpr float STAR_OVERLAP = 0.03f;

    // The pieces the pool builds for one grid column (stars only when chosen to be shown).
    static LevelSolverColumn Build(const std::vector<PlatInfo>& entries);
    // The landing three columns before moves the entries' offsets.
    static void MoveOffsets(LevelSolverColumn& column);
    // A right (up) or left tap; false when nothing moved.
    static bool Move(LevelSolverColumn& column, bool up);
    // The two-finger action; false when it acted on nothing.
    static bool TwoFinger(LevelSolverColumn& column);
    // One action by its letter (UP, DOWN, TWO); whether it had an effect.
    static bool Act(LevelSolverColumn& column, char action);

    // The step the hero's launch reckons for this column (the highest piece stood on; the end
    // platform counts one step up).
    static int StandHeight(const LevelSolverColumn& column);
    // Empty when the hero can land on the column, else why it dies there.
    static std::string LandingDeath(const LevelSolverColumn& column);
    static bool StarSeen(const LevelSolverColumn& column, const LevelSolverPiece& star);
    // Bit i: piece i of the column is a star that can be seen.
    static uint32_t SeenStars(const LevelSolverColumn& column);

    struct HopResult {
        bool icicle = false;     // the arc meets an unbroken icicle
        uint32_t starsFrom = 0;  // seen stars of the column left that the arc passes through
        uint32_t starsTo = 0;    // the same for the column landed on
    };
    // The hop from `from` (its x x0, standing at `a`) to `to` (x1, standing at `b`; the end
    // platform's x is its middle), launched as the hero launches it, stepped as the world does.
    static HopResult Hop(const LevelSolverColumn& from, float x0, int a, const LevelSolverColumn& to, float x1, int b);
};

}  // namespace floe
