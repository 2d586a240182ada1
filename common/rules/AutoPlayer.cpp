/*
 * Plans the letters for the target column by trying each one on its own copy of the sight. Move
 * walks the target's pieces from last to first, defuses an untreated hazard when it meets one, and
 * otherwise picks a height from the target's icicle and star, the next column, then the nearest of
 * the third to fifth columns that does not vary. Act applies each letter while recording it, so
 * later choices and restarts read the changed column.
 */
#include "AutoPlayer.h"

#include <algorithm>
#include <cstdlib>

#include "PieceKind.h"

namespace floe {

AutoPlayer::Moves AutoPlayer::Play(Sight sight) {
    Moves moves;
    Move(sight, moves, 0);
    return moves;
}

AutoPlayer::MaxHeight AutoPlayer::MaxHeightOf(const RulesColumn& column) {
    MaxHeight m;
    int star = -1;
    for (const RulesPiece& p : column) {
        const PieceKind& kind = PieceKind::Of(p.kind);
        if (p.kind == IDS::TRAP_TOP) m.icicle = p.height;
        if (kind.star) star = p.height;
        if (kind.standable) m.height = std::max(m.height, p.height);
        if (kind.raisable || kind.MovesDefused()) m.vary = true;
    }
    // A star settles the column: one at step 3 gives height 2 and clears vary, even if pieces
    // there can move.
    if (star >= 0) {
        m.height = star - 1;
        m.vary = false;
    }
    return m;
}

void AutoPlayer::Act(Sight& sight, Moves& moves, int count, bool up) {
    // Letters are recorded even when no piece moves; a count of 0 does nothing.
    for (int i = 0; i < count; ++i) {
        ColumnRules::Move(sight.target, up);
        moves.actions += up ? ColumnRules::UP : ColumnRules::DOWN;
    }
}

void AutoPlayer::Move(Sight& sight, Moves& moves, int depth) {
    if (depth > MAX_DEPTH || moves.starts >= MAX_STARTS) return;
    ++moves.starts;
    const RulesColumn& column = sight.target;
    int top = 0, star = 0;
    for (const RulesPiece& p : column) {
        if (p.kind == IDS::TRAP_TOP) top = p.height;
        if (PieceKind::Of(p.kind).star) star = p.height;
    }
    for (size_t i = column.size(); i-- > 0;) {
        const RulesPiece& p = column[i];
        if (!p.pre && PieceKind::Of(p.kind).Hazard()) {
            ColumnRules::TwoFinger(sight.target);
            moves.actions += ColumnRules::TWO;
            Move(sight, moves, depth + 1);
            return;
        }
        bool considered =
            (p.pre && p.kind != 0) || PieceKind::Of(p.kind).raisable || (p.kind == IDS::BINGMIAN && p.offset != 0);
        if (!considered) continue;
        int h = p.height;
        if (top != 0 && h >= top - 1) {
            Act(sight, moves, 1, false);
            Move(sight, moves, depth + 1);
            continue;
        }
        // Aims one step below the star: star 3 and h 0 take two raises.
        if (star > 0) {
            Act(sight, moves, std::abs(star - h - 1), h < star - 1);
            return;
        }
        int m1 = MaxHeightOf(sight.next).height;
        // Closes the gap to one step: m1 4 and h 0 take three raises, to 3.
        if (std::abs(m1 - h) > 1) {
            Act(sight, moves, std::abs(m1 - h) - 1, h < m1);
            Move(sight, moves, depth + 1);
            continue;
        }
        if (top != 0 && top == m1 + 1) {
            Act(sight, moves, std::abs(top - h - 2), h < top - 1);
            continue;
        }
        MaxHeight m3 = MaxHeightOf(sight.third);
        if (!m3.vary) {
            if (m3.icicle >= 0 && h >= m3.icicle) {
                Act(sight, moves, std::abs(m3.icicle - h - 1), false);
            } else if (m3.height != h) {
                Act(sight, moves, std::abs(m3.height - h) - 1, h < m3.height);
            } else if (m1 <= m3.height - 2) {
                Act(sight, moves, 1, false);
            }
            return;
        }
        MaxHeight m4 = MaxHeightOf(sight.fourth);
        if (!m4.vary) {
            // Stays level with the next column if the fourth is within one step, else goes one
            // step towards it: m1 1 and m4.height 4 give 2.
            int target = std::abs(m1 - m4.height) < 2 ? m1 : (m1 < m4.height ? m1 + 1 : m1 - 1);
            Act(sight, moves, std::abs(h - target), target >= h);
            return;
        }
        MaxHeight m5 = MaxHeightOf(sight.fifth);
        // Nothing ahead is settled, so this piece stays and an earlier one is tried.
        if (m5.vary) continue;
        int target = std::abs(m1 - m5.height) < 3 ? m1 : (m1 < m5.height ? m1 + 1 : m1 - 1);
        Act(sight, moves, std::abs(h - target), target >= h);
        return;
    }
}

}  // namespace floe
