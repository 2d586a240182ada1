/*
 * Holds the rules for changing a column of pieces and for what happens to the hero who hops
 * between two of them. Move and TwoFinger edit a column in place, and the kind, height and pre
 * flag they leave are what the standing, landing and star checks read afterwards. Hop takes its
 * launch from the two stand heights through Drop and LaunchRise, then steps the flight and gathers
 * the icicle hit and the stars met in both columns. Stars travel as bit masks over piece indices,
 * so a column must keep its order while a mask is in use.
 */
#include "ColumnRules.h"

#include <algorithm>
#include <cmath>

#include "PieceKind.h"

namespace floe {
namespace {

constexpr int FREE_LIMIT = 6;        // the raise limit without an icicle
constexpr int ICICLE_CLEARANCE = 2;  // a piece is raised no closer than this under an icicle
constexpr int ICICLE_SUBSTEPS = 4;   // the sweep between two world steps, for icicles
constexpr float WALL_FLAT_RISE = 0.1f;

// Boxes in the units of the walking surfaces: y 0 is the top of a step-0 piece, one step is 1.
struct Box {
    float left, right, bottom, top;
    // Comparisons are strict, so at margin 0 boxes that merely touch do not overlap. A positive
    // margin widens the reach; a negative one demands that much real overlap on both axes.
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

const PieceKind& KindOf(const RulesPiece& p) { return PieceKind::Of(p.kind); }

bool HeroMeets(float x, float y, const Box& other, float margin) {
    Box body{x - BODY_HALF, x + BODY_HALF, y, y + BODY_TOP};
    Box head{x - HEAD_HALF, x + HEAD_HALF, y + BODY_TOP, y + HEAD_TOP};
    return body.Overlaps(other, margin) || head.Overlaps(other, margin);
}

bool MeetsIcicle(const RulesColumn& column, float columnX, float x, float y) {
    for (const RulesPiece& p : column)
        if (KindOf(p).icicle &&
            HeroMeets(x, y,
                      {columnX - ICICLE_HALF, columnX + ICICLE_HALF, p.height + ICICLE_BOTTOM, p.height + ICICLE_TOP},
                      ColumnRules::ICICLE_MARGIN))
            return true;
    return false;
}

uint32_t StarsMet(const RulesColumn& column, uint32_t seen, float columnX, float x, float y) {
    uint32_t met = 0;
    for (size_t i = 0; i < column.size(); ++i) {
        // Bit i stands for column[i]; a star hidden by another piece has no bit and cannot be met.
        if (!(seen >> i & 1)) continue;
        float s = float(column[i].height);
        if (HeroMeets(x, y, {columnX - STAR_HALF, columnX + STAR_HALF, s + STAR_BOTTOM, s + STAR_TOP},
                      -ColumnRules::STAR_OVERLAP))
            met |= 1u << i;
    }
    return met;
}

}  // namespace

bool ColumnRules::Built(int kind, bool shown) {
    if (kind < IDS::FIRST_FILE_ID || kind > IDS::LAST_FILE_ID) return false;
    return shown || !PieceKind::Of(kind).star;
}

void ColumnRules::MoveOffsets(RulesColumn& column) {
    // The offset is kept after being added, so a second call would shift the pieces again.
    for (RulesPiece& p : column) p.height += p.offset;
}

bool ColumnRules::Moves(const RulesPiece& piece) {
    return KindOf(piece).raisable || (piece.pre && KindOf(piece).MovesDefused());
}

bool ColumnRules::Move(RulesColumn& column, bool up) {
    int limit = FREE_LIMIT;
    for (const RulesPiece& p : column)
        if (KindOf(p).icicle) limit = p.height;  // the last icicle met decides
    // The limit is compared with the height before the raise. Under an icicle at 5 it is 3, so a
    // piece at 3 still goes to 4 and stops there; without an icicle the last raise goes from 4 to
    // 5. MAX_RAISE can stop a piece sooner. Lowering ignores the limit and ends at 0.
    limit -= ICICLE_CLEARANCE;
    bool moved = false;
    for (RulesPiece& p : column) {
        if (!Moves(p)) continue;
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

std::optional<size_t> ColumnRules::TwoFinger(RulesColumn& column) {
    // Treats one hazard per call, the last untreated one. A broken piece stays in the column with
    // kind 0, so the returned index and those of the other pieces remain valid.
    for (size_t i = column.size(); i-- > 0;) {
        RulesPiece& p = column[i];
        if (p.pre || !KindOf(p).Hazard()) continue;
        if (KindOf(p).defuse == Defuse::BREAK) p.kind = 0;  // broken: no longer caps raises or hits the hero
        p.pre = true;
        return i;
    }
    return std::nullopt;
}

bool ColumnRules::Act(RulesColumn& column, char action) {
    // Every letter other than TWO and UP lowers the column.
    return action == TWO ? TwoFinger(column).has_value() : Move(column, action == UP);
}

int ColumnRules::StandHeight(const RulesColumn& column) {
    int height = 0;
    for (const RulesPiece& p : column) {
        // An end piece adds a step to what was found before it, so order matters: a standable
        // piece at 2 followed by an end gives 3, the reverse order gives 2.
        if (KindOf(p).end)
            height += 1;
        else if (KindOf(p).standable)
            height = std::max(height, p.height);
    }
    return height;
}

int ColumnRules::Drop(const RulesColumn& from, const RulesColumn& to) {
    int c = StandHeight(from) - StandHeight(to);
    // Positive means down, negative up. A climb of two or more counts as 0 and is launched like a
    // level hop: from 0 to 2 gives 0, from 0 to 1 gives -1.
    return c <= -2 ? 0 : c;
}

float ColumnRules::LaunchRise(float gravity, float step, int steps, bool up) {
    // The speed for a level hop; the height difference is then spread over HOP_TIME. `steps` is a
    // count without sign, the direction comes from `up`.
    float rise = gravity * (HOP_TIME + step * 0.5f) * 0.5f;
    float vy = up ? rise + float(steps) / HOP_TIME : rise - float(steps) / HOP_TIME;
    return vy < 0 ? WALL_FLAT_RISE : vy;
}

std::string ColumnRules::LandingDeath(const RulesColumn& column) {
    bool standing = false;
    int top = 0;
    for (const RulesPiece& p : column) {
        // An empty text means the hero survives; an end piece anywhere in the column ensures that.
        if (KindOf(p).end) return "";
        if (!KindOf(p).standable) continue;
        top = standing ? std::max(top, p.height) : p.height;
        standing = true;
    }
    if (!standing) return "nothing to stand on: the hero falls into the water";
    for (const RulesPiece& p : column) {
        // Only untreated pieces at the top surface kill. A trap at 0 below a standable piece at 1
        // is harmless, but at 1 it kills even beside a solid piece of the same height.
        if (p.height != top || p.pre) continue;
        if (KindOf(p).defuse == Defuse::SOLIDIFY)
            return "lands on breaking ice (kind " + std::to_string(p.kind) + ") not made solid";
        if (KindOf(p).defuse == Defuse::SPRING)
            return "lands on a trap (kind " + std::to_string(p.kind) + ") not sprung";
    }
    return "";
}

bool ColumnRules::StarSeen(const RulesColumn& column, const RulesPiece& star) {
    if (star.height == TOP_STAR) return true;
    for (const RulesPiece& p : column) {
        if (p.kind == 0 || KindOf(p).star) continue;
        // A pillar hides stars at its own height and below, another piece only a star at exactly
        // its height. With the star at 2, a pillar at 3 hides it and an ordinary piece at 3 does
        // not.
        if (KindOf(p).pillar ? p.height >= star.height : p.height == star.height) return false;
    }
    return true;
}

uint32_t ColumnRules::SeenStars(const RulesColumn& column) {
    uint32_t seen = 0;
    for (size_t i = 0; i < column.size() && i < 32; ++i)
        if (KindOf(column[i]).star && StarSeen(column, column[i])) seen |= 1u << i;
    return seen;
}

ColumnRules::HopResult ColumnRules::Hop(const RulesColumn& from, float x0, int a, const RulesColumn& to, float x1,
                                        int b) {
    const float T = HOP_TIME;
    // The launch of the hero and the pool's jump solver.
    int c = Drop(from, to);
    float vy = LaunchRise(GRAVITY, STEP, std::abs(c), c <= 0);
    float vx = (x1 - x0) / T;

    HopResult result;
    // Taken once before the flight, as neither column changes during it.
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
    // Rounded, so a quotient just under a whole number does not lose the last step.
    const int steps = int(std::lround(T / STEP));
    for (int n = 1; n <= steps; ++n) {
        // The world's integrator: speed first, then position.
        vy -= GRAVITY * STEP;
        float nx = x + vx * STEP, ny = y + vy * STEP;
        // Also lifts the hero onto b after a climb that Drop launched as level.
        if (n == steps) ny = std::max(ny, float(b));  // the landing stops it on the surface
        for (int s = 1; s <= ICICLE_SUBSTEPS; ++s) {
            float f = float(s) / ICICLE_SUBSTEPS;
            // Icicles are tested at every quarter of the stride, stars only at its end.
            look(x + (nx - x) * f, y + (ny - y) * f, s == ICICLE_SUBSTEPS);
        }
        x = nx;
        y = ny;
    }
    return result;
}

}  // namespace floe
