// The game's rules over one column of pieces, as plain values: what a tap and a two-finger
// action do to the column, where the hero stands after landing on it, which stars can be
// seen, how a hop is launched, and what one hop's arc meets on the way (icicles that kill,
// stars it gathers). The game's pieces apply these same functions; the level solver plays
// them, and the solver's tests hold them against the real game. No scene needed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace floe {

struct RulesPiece {
    int kind = 0;
    int height = 0;
    int offset = 0;
    bool pre = false;  // a two-finger action acted on it

    bool operator==(const RulesPiece&) const = default;
};

using RulesColumn = std::vector<RulesPiece>;

class ColumnRules {
public:
    static constexpr char UP = 'U';
    static constexpr char DOWN = 'D';
    static constexpr char TWO = 'X';

    static constexpr int MAX_RAISE = 4;             // the highest step a piece is raised to
    static constexpr int TOP_STAR = MAX_RAISE + 1;  // a star this high is always seen

    // Seconds per hop and column.
    static constexpr float HOP_TIME = 0.4f;
    // The hop's physics as the scene sets it: the hero's gravity scale 4 times 10.2 down, and
    // the world's fixed step.
    static constexpr float GRAVITY = 40.8f;
    static constexpr float STEP = 0.02f;
    // How near an icicle's box the hero may pass (conservative: the world's contact skin and
    // its sweep test both reach a little beyond the boxes), and how deep a star's box must be
    // entered for the model to count it gathered.
    static constexpr float ICICLE_MARGIN = 0.05f;
    static constexpr float STAR_OVERLAP = 0.03f;

    // Whether the pool builds a level entry of this kind (stars only when chosen to be shown).
    static bool Built(int kind, bool shown);
    // The landing three columns before moves the entries' offsets.
    static void MoveOffsets(RulesColumn& column);
    // Taps move this piece.
    static bool Moves(const RulesPiece& piece);
    // A right (up) or left tap; false when nothing moved.
    static bool Move(RulesColumn& column, bool up);
    // The two-finger action; the piece it acted on, none when it acted on nothing.
    static std::optional<size_t> TwoFinger(RulesColumn& column);
    // One action by its letter (UP, DOWN, TWO); whether it had an effect.
    static bool Act(RulesColumn& column, char action);

    // The step the hero's launch reckons for this column (the highest piece stood on; the end
    // platform counts one step up).
    static int StandHeight(const RulesColumn& column);
    // The steps a hop from `from` to `to` goes down (negative: up); a wall of two or more
    // steps is met flat.
    static int Drop(const RulesColumn& from, const RulesColumn& to);
    // The launch's vertical speed for a hop of `steps` steps up or down, with this gravity and
    // world step: the world's integrator lands a launched body half a step's fall short of the
    // continuous arc, so half a step more of rise puts the contact inside the step that ends
    // at HOP_TIME. A hop down steeper than the arc falls on from 0.1.
    static float LaunchRise(float gravity, float step, int steps, bool up);
    // Empty when the hero can land on the column, else why it dies there.
    static std::string LandingDeath(const RulesColumn& column);
    static bool StarSeen(const RulesColumn& column, const RulesPiece& star);
    // Bit i: piece i of the column is a star that can be seen.
    static uint32_t SeenStars(const RulesColumn& column);

    struct HopResult {
        bool icicle = false;     // the arc meets an unbroken icicle
        uint32_t starsFrom = 0;  // seen stars of the column left that the arc passes through
        uint32_t starsTo = 0;    // the same for the column landed on
    };
    // The hop from `from` (its x x0, standing at `a`) to `to` (x1, standing at `b`; the end
    // platform's x is its middle), launched as the hero launches it, stepped as the world does.
    static HopResult Hop(const RulesColumn& from, float x0, int a, const RulesColumn& to, float x1, int b);
};

}  // namespace floe
