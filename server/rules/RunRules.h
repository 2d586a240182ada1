// Checks on one uploaded run record against its level, the progress it
// means, and the bonus energy a role earns on it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "RunRecord.h"

namespace floe {

using RunRecord = Http::RunRecord;

struct LevelFacts {
    int columns = 0;  // entries of the level's "up" list
    int stars = 0;    // crystals the level holds
};

struct UploadBonus {
    int roleId = 0;
    int percent = 0;
};

enum class RunVerdict { OK, NEGATIVE_ENERGY, TOO_MUCH_ENERGY, BEYOND_LEVEL };

class RunRules {
public:
    // The end platform sits in the last column; the hero starts in column 2,
    // so a finished run has travelled columns - 3.
    static std::int64_t MaxPosition(const LevelFacts& level) { return level.columns - 3; }

    static RunVerdict Check(const RunRecord& record, const LevelFacts& level);

    // Progress the way the client shows it: position * 100 / (columns - 3), truncated.
    static int Percent(std::int64_t position, const LevelFacts& level);
    // A clear is more than 99.5 %.
    static bool IsClear(std::int64_t position, const LevelFacts& level);

    static std::int64_t Bonus(std::int64_t energy, std::int64_t roleId, const std::vector<UploadBonus>& table);
};

}  // namespace floe
