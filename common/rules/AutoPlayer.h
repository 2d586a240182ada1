// The automatic player: from the columns the hero sees when it lands, the actions it makes
// on the column two ahead. A pure function of plain columns, so the game and the level
// solver's player play the same moves.
#pragma once

#include <string>

#include "ColumnRules.h"

namespace floe {

class AutoPlayer {
public:
    // The columns one to five ahead of the column landed on; the actions go to `target`.
    struct Sight {
        RulesColumn next, target, third, fourth, fifth;
    };
    struct Moves {
        std::string actions;  // ColumnRules letters, in order; some may move nothing
        int starts = 0;       // the times the move was started, restarts included
    };

    // A move starts again after an action that may change what it sees; a restart that
    // cannot change anything (lowering at step 0 under a low icicle) would otherwise start
    // again for ever, and restarts that go on to the next piece afterwards multiply with the
    // pieces. Both the depth and the restarts of one landing are bounded.
    static constexpr int MAX_DEPTH = 16;
    static constexpr int MAX_STARTS = 4 * MAX_DEPTH;

    static Moves Play(Sight sight);

private:
    struct MaxHeight {
        int height = 0;
        bool vary = false;
        int icicle = -1;  // the step of the column's last permanent icicle
    };
    static MaxHeight MaxHeightOf(const RulesColumn& column);
    static void Move(Sight& sight, Moves& moves, int depth);
    static void Act(Sight& sight, Moves& moves, int count, bool up);
};

}  // namespace floe
