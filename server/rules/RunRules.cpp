/*
 * Judges a run record against its level and turns its position and energy into a percentage, a
 * clear flag and a bonus.
 */
#include "RunRules.h"

namespace floe {

namespace {

double Progress(std::int64_t position, const LevelFacts& level) {
    return static_cast<double>(position) * 100.0 / static_cast<double>(RunRules::MaxPosition(level));
}

}  // namespace

RunVerdict RunRules::Check(const RunRecord& record, const LevelFacts& level) {
    if (record.energy < 0) {
        return RunVerdict::NEGATIVE_ENERGY;
    }
    if (record.energy > level.stars) {
        return RunVerdict::TOO_MUCH_ENERGY;
    }
    // The end itself is allowed: with 103 columns, position 100 passes and 101 does not.
    if (record.position < 0 || record.position > MaxPosition(level)) {
        return RunVerdict::BEYOND_LEVEL;
    }
    return RunVerdict::OK;
}

int RunRules::Percent(std::int64_t position, const LevelFacts& level) {
    const double progress = Progress(position, level);
    if (progress <= 0.0) {
        return 0;
    }
    return progress >= 100.0 ? 100 : static_cast<int>(progress);
}

// Uses the untruncated progress: with 1003 columns, position 996 is 99.6 and a clear, though
// Percent gives 99.
bool RunRules::IsClear(std::int64_t position, const LevelFacts& level) { return Progress(position, level) > 99.5; }

std::int64_t RunRules::Bonus(std::int64_t energy, std::int64_t roleId, const std::vector<UploadBonus>& table) {
    for (const auto& entry : table) {
        if (entry.roleId == roleId) {
            // Multiplying first keeps the fraction until the end: 7 energy at 50 percent gives 3.
            return energy * entry.percent / 100;
        }
    }
    return 0;
}

}  // namespace floe
