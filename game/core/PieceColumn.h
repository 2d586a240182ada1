// A column of scene pieces as the rules model sees it: read into plain values, run a rule
// from common/rules, write back what it changed (steps moved, a broken icicle, defused marks).
// Reads into its own buffer, so reading at every landing allocates nothing once warm.
#pragma once

#include <vector>

#include "PlatInfo.h"
#include "common/rules/ColumnRules.h"

namespace floe {

class Platform;
class PlatformPool;

class PieceColumn {
public:
    // The pieces the pool builds for one grid column.
    static RulesColumn Of(const std::vector<PlatInfo>& entries);

    // Column `column` of the pool as it stands (empty outside the level).
    RulesColumn& Read(const PlatformPool& pool, int column);
    RulesColumn& Read(const std::vector<Platform*>& pieces);
    // Puts `values` (read from `pieces`, then changed by a rule) back on the pieces: a piece
    // moves by the steps its height changed.
    static void Write(const RulesColumn& values, const std::vector<Platform*>& pieces);

private:
    static void MoveSteps(Platform& piece, int steps);

    RulesColumn values;
};

}  // namespace floe
