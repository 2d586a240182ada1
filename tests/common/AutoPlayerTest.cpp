// The automatic player's moves on plain columns: what it does first, where it puts the piece,
// and how much work one landing may cost.
#include <gtest/gtest.h>

#include "common/rules/AutoPlayer.h"
#include "common/rules/PieceKind.h"

namespace floe {
namespace {

RulesColumn Pillar(int height) { return {{IDS::BINGMIAN, height}}; }

TEST(AutoPlayerTest, MovesTheColumnTwoAheadAsTheColumnsAroundItAsk) {
    struct Case {
        const char* what;
        AutoPlayer::Sight sight;
        std::string actions;
    };
    const Case cases[] = {
        {"a hazard is defused before anything else, then the ice, solid, is left where it fits",
         {Pillar(0), {{IDS::BROKEN_BINGMIAN, 0}}, Pillar(0), Pillar(0), Pillar(0)},
         "X"},
        {"a raisable pillar goes to one step under the column's star",
         {Pillar(0), {{IDS::VARY_BINGMIAN, 0}, {IDS::ENERGY, 3}}, Pillar(0), Pillar(0), Pillar(0)},
         "UU"},
        {"a raisable block too high to be reached from the next column comes down to one above it",
         {Pillar(0), {{IDS::VARY_XUANBING, 4}}, Pillar(1), Pillar(1), Pillar(1)},
         "DDD"},
        {"a piece right under an icicle is lowered clear of it, then left one above the next column",
         {Pillar(1), {{IDS::VARY_BINGMIAN, 3}, {IDS::TRAP_TOP, 4}}, Pillar(1), Pillar(1), Pillar(1)},
         "D"},
        {"the piece goes one under the column after it when that one is fixed",
         {Pillar(2), {{IDS::VARY_BINGMIAN, 1}}, Pillar(3), Pillar(3), Pillar(3)},
         "U"},
    };
    for (const Case& c : cases) EXPECT_EQ(AutoPlayer::Play(c.sight).actions, c.actions) << c.what;
}

// Two pieces stuck at step 0 under an icicle at step 1: lowering moves nothing, and every
// restart went on to the other piece, which restarted again. The work grew with the pieces
// to the power of the depth (about 131,000 starts); it is bounded per landing.
TEST(AutoPlayerTest, StuckPiecesUnderAnIcicleCostABoundedNumberOfStarts) {
    AutoPlayer::Sight sight{Pillar(0),
                            {{IDS::VARY_BINGMIAN, 0}, {IDS::VARY_XUANBING, 0}, {IDS::TRAP_TOP, 1}},
                            Pillar(0),
                            Pillar(0),
                            Pillar(0)};
    // A landing's moves take well under a millisecond: a few hundred starts at most.
    constexpr int FEW_HUNDRED = 300;
    AutoPlayer::Moves moves = AutoPlayer::Play(sight);
    EXPECT_LE(moves.starts, FEW_HUNDRED);
    EXPECT_LE(moves.actions.size(), size_t(2 * FEW_HUNDRED)) << "a lowering per piece and start";
    EXPECT_EQ(moves.actions.find_first_not_of(ColumnRules::DOWN), std::string::npos) << "it only lowers";
}

}  // namespace
}  // namespace floe
