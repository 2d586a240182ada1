#include "LevelSolverRules.h"

#include <algorithm>
#include <cmath>

#include "GameController.h"
#include "IDS.h"

namespace floe {
namespace {

constexpr int MAX_RAISE = 4;        // the highest step a piece is raised to
constexpr int TOP_STAR = 5;         // a star this high is always seen
constexpr int FREE_LIMIT = 6;       // the raise limit without an icicle, before 2 comes off
constexpr int ICICLE_SUBSTEPS = 4;  // the sweep between two world steps, for icicles

// Boxes in the units of the walking surfaces: y 0 is the top of a step-0 piece, one step is 1.
struct Box {
    float left, right, bottom, top;
    // A positive margin reports boxes that are still that far apart; a negative one demands that
    // they overlap by more than that. At -0.03 an overlap of 0.02 does not count, at 0.05 a gap of
    // 0.04 does.
    bool Overlaps(const Box& o, float margin) const {
        return left < o.right + margin && o.left < right + margin && bottom < o.top + margin && o.bottom < top + margin;
    }
};

// The hero's body and the box of its child "blank_area" above it, for its feet at (x, y).
constexpr float BODY_HALF = 0.25f, BODY_TOP = 0.3f, HEAD_HALF = 0.2f, HEAD_TOP = 0.5f;
// An icicle's box hangs 0.15 to 0.07 below the walking surface of its own step; a star's
// trigger spans 0.4 below to 0.3 above the surface of its step.
constexpr float ICICLE_HALF = 0.31f, ICICLE_BOTTOM = -0.15f, ICICLE_TOP = -0.07f;
constexpr float STAR_HALF = 0.35f, STAR_BOTTOM = -0.40f, STAR_TOP = 0.30f;

bool IsIcicle(int kind) { return kind == IDS::TRAP_TOP || kind == IDS::CLEARABLE_TRAP_TOP; }
bool NotStoodOn(int kind) { return kind == 0 || IsIcicle(kind) || kind == IDS::ENERGY; }
bool IsBreaking(int kind) {
    return kind == IDS::BROKEN_BINGMIAN || kind == IDS::BROKEN_XUANBING || kind == IDS::VARY_BROKEN_BINGMIAN ||
           kind == IDS::VARY_BROKEN_XUANBING;
}
bool IsTrap(int kind) { return kind == IDS::BINGMIAN_TRAP_BOTTOM || kind == IDS::XUANBING_TRAP_BOTTOM; }
bool IsShelter(int kind) {
    return kind == IDS::BINGMIAN || kind == IDS::BINGMIAN_TRAP_BOTTOM || kind == IDS::VARY_BINGMIAN;
}

bool HeroMeets(float x, float y, const Box& other, float margin) {
    Box body{x - BODY_HALF, x + BODY_HALF, y, y + BODY_TOP};
    Box head{x - HEAD_HALF, x + HEAD_HALF, y + BODY_TOP, y + HEAD_TOP};
    return body.Overlaps(other, margin) || head.Overlaps(other, margin);
}

bool MeetsIcicle(const LevelSolverColumn& column, float columnX, float x, float y) {
    for (const LevelSolverPiece& p : column)
        if (IsIcicle(p.kind) &&
            HeroMeets(x, y,
                      {columnX - ICICLE_HALF, columnX + ICICLE_HALF, p.height + ICICLE_BOTTOM, p.height + ICICLE_TOP},
                      LevelSolverRules::ICICLE_MARGIN))
            return true;
    return false;
}

uint32_t StarsMet(const LevelSolverColumn& column, uint32_t seen, float columnX, float x, float y) {
    uint32_t met = 0;
    for (size_t i = 0; i < column.size(); ++i) {
        if (!(seen >> i & 1)) continue;
        float s = float(column[i].height);
        if (HeroMeets(x, y, {columnX - STAR_HALF, columnX + STAR_HALF, s + STAR_BOTTOM, s + STAR_TOP},
                      -LevelSolverRules::STAR_OVERLAP))
            met |= 1u << i;
    }
    return met;
}

}  // namespace

// Height and offset stay apart here because the offset takes effect later, through MoveOffsets.
// The entries keep their order, which TwoFinger and the star bits rely on.
LevelSolverColumn LevelSolverRules::Build(const std::vector<PlatInfo>& entries) {
    LevelSolverColumn column;
    for (const PlatInfo& e : entries) {
        if (e.platformType < IDS::FIRST_FILE_ID || e.platformType > IDS::LAST_FILE_ID) continue;
        if (e.platformType == IDS::ENERGY && !e.isShow) continue;
        column.push_back({e.platformType, e.platformHeight, e.offsetHeight, false});
    }
    return column;
}

// The offset is not cleared, so a second call on the same column would add it again.
void LevelSolverRules::MoveOffsets(LevelSolverColumn& column) {
    for (LevelSolverPiece& p : column) p.height += p.offset;
}

bool LevelSolverRules::Move(LevelSolverColumn& column, bool up) {
    int limit = FREE_LIMIT;
    for (const LevelSolverPiece& p : column)
        if (IsIcicle(p.kind)) limit = p.height;  // the last icicle met decides
    // An icicle at step 4 gives a limit of 2: a piece at 2 may still rise to 3, one at 3 stays.
    // With no icicle the limit is 4, and MAX_RAISE is what stops the piece.
    limit -= 2;
    bool moved = false;
    for (LevelSolverPiece& p : column) {
        if (p.kind == IDS::ENERGY || p.kind == 0) continue;
        // Besides the two movable kinds, a piece moves once a two-finger action has marked it, so
        // on breaking ice "XU" raises it while a first "U" does nothing.
        if (p.kind != IDS::VARY_BINGMIAN && p.kind != IDS::VARY_XUANBING && !p.pre) continue;
        if (up && p.height <= limit && p.height < MAX_RAISE) {
            ++p.height;
            moved = true;
        } else if (!up && p.height > 0) {
            --p.height;
            moved = true;
        }
    }
    return moved;
}

bool LevelSolverRules::TwoFinger(LevelSolverColumn& column) {
    // The search runs from the last piece to the first and stops at the first match, so a column
    // with two such pieces needs two actions. Skipping marked pieces lets the second action reach
    // the other one.
    for (auto it = column.rbegin(); it != column.rend(); ++it) {
        if (it->pre) continue;
        if (IsBreaking(it->kind) || IsTrap(it->kind)) {
            it->pre = true;
            return true;
        }
        if (it->kind == IDS::CLEARABLE_TRAP_TOP) {
            it->kind = 0;  // broken: no longer caps raises or hits the hero
            it->pre = true;
            return true;
        }
    }
    return false;
}

bool LevelSolverRules::Act(LevelSolverColumn& column, char action) {
    return action == TWO ? TwoFinger(column) : Move(column, action == UP);
}

// The result starts at 0, so an empty column and a piece at step 0 look alike; only LandingDeath
// tells them apart. The end platform adds one to the height found so far: after a piece at step 2
// it gives 3.
int LevelSolverRules::StandHeight(const LevelSolverColumn& column) {
    int height = 0;
    for (const LevelSolverPiece& p : column) {
        if (p.kind == IDS::END)
            height += 1;
        else if (!NotStoodOn(p.kind))
            height = std::max(height, p.height);
    }
    return height;
}

std::string LevelSolverRules::LandingDeath(const LevelSolverColumn& column) {
    bool standing = false;
    int top = 0;
    for (const LevelSolverPiece& p : column) {
        // The end platform can be landed on whatever else the column holds, so it settles the
        // answer before the other checks.
        if (p.kind == IDS::END) return "";
        if (NotStoodOn(p.kind)) continue;
        // The first piece stood on sets the top even when it lies below 0, where StandHeight would
        // answer 0.
        top = standing ? std::max(top, p.height) : p.height;
        standing = true;
    }
    if (!standing) return "nothing to stand on: the hero falls into the water";
    for (const LevelSolverPiece& p : column) {
        // Only the top step is touched. A trap below it does no harm, but one sharing the top step
        // with plain ice still kills unless it was acted on.
        if (p.height != top || p.pre) continue;
        if (IsBreaking(p.kind)) return "lands on breaking ice (kind " + std::to_string(p.kind) + ") not made solid";
        if (IsTrap(p.kind)) return "lands on a trap (kind " + std::to_string(p.kind) + ") not sprung";
    }
    return "";
}

bool LevelSolverRules::StarSeen(const LevelSolverColumn& column, const LevelSolverPiece& star) {
    if (star.height == TOP_STAR) return true;
    for (const LevelSolverPiece& p : column) {
        if (p.kind == 0 || p.kind == IDS::ENERGY) continue;
        // A shelter hides a star from its own step or from above; other pieces hide it only at the
        // same step. For a star at 2, BINGMIAN at 3 hides it and VARY_XUANBING at 3 does not.
        if (IsShelter(p.kind) ? p.height >= star.height : p.height == star.height) return false;
    }
    return true;
}

uint32_t LevelSolverRules::SeenStars(const LevelSolverColumn& column) {
    uint32_t seen = 0;
    for (size_t i = 0; i < column.size() && i < 32; ++i)
        if (column[i].kind == IDS::ENERGY && StarSeen(column, column[i])) seen |= 1u << i;
    return seen;
}

LevelSolverRules::HopResult LevelSolverRules::Hop(const LevelSolverColumn& from, float x0, int a,
                                                  const LevelSolverColumn& to, float x1, int b) {
    const float T = GameController::platformT;
    // The launch of the hero and the pool's jump solver.
    int c = StandHeight(from) - StandHeight(to);
    // A climb of two steps or more is launched like a flat hop, with no extra speed.
    if (c <= -2) c = 0;
    float rise = GRAVITY * (T + STEP * 0.5f) * 0.5f;
    // With a T of 0.4 a flat hop starts at about 8.36, one step up at 10.86 and one step down at
    // 5.86. A drop of four would give a negative speed, which becomes 0.1.
    float vy = c <= 0 ? rise + float(-c) / T : rise - float(c) / T;
    if (vy < 0) vy = 0.1f;
    float vx = (x1 - x0) / T;

    HopResult result;
    // Neither column changes during the hop, so the visible stars are worked out once. Bit i
    // stands for piece i of its column.
    const uint32_t seenFrom = SeenStars(from), seenTo = SeenStars(to);
    auto look = [&](float x, float y, bool stars) {
        result.icicle = result.icicle || MeetsIcicle(from, x0, x, y) || MeetsIcicle(to, x1, x, y);
        if (stars) {
            result.starsFrom |= StarsMet(from, seenFrom, x0, x, y);
            result.starsTo |= StarsMet(to, seenTo, x1, x, y);
        }
    };
    float x = x0, y = float(a);
    look(x, y, true);
    // Rounded because the float quotient may fall just under the whole number, and cutting it off
    // would lose the last step and the landing.
    const int steps = int(std::lround(T / STEP));
    for (int n = 1; n <= steps; ++n) {
        // The world's integrator: speed first, then position.
        vy -= GRAVITY * STEP;
        float nx = x + vx * STEP, ny = y + vy * STEP;
        // Gravity is applied before the move, so a flat hop of 0.4 s would end about 0.08 below
        // the surface; the clamp puts it back.
        if (n == steps) ny = std::max(ny, float(b));  // the landing stops it on the surface
        for (int s = 1; s <= ICICLE_SUBSTEPS; ++s) {
            float f = float(s) / ICICLE_SUBSTEPS;
            // A flat hop climbs about 0.15 in its first step, nearly twice the height of an
            // icicle's box, so icicles are tested at every quarter. Stars are tested only where a
            // world step ends.
            look(x + (nx - x) * f, y + (ny - y) * f, s == ICICLE_SUBSTEPS);
        }
        x = nx;
        y = ny;
    }
    return result;
}

}  // namespace floe
