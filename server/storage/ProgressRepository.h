// Per-level progress of a player and the accepted run records that make it.
#pragma once

#include "SqlConnection.h"
#include "rules/RunRules.h"

#include <cstdint>
#include <string>
#include <vector>

namespace floe {

struct LevelProgress {
    std::string level;
    std::int64_t percent = 0;
    std::int64_t attempts = 0;
    std::int64_t clears = 0;
};

class ProgressRepository {
public:
    // Stores the record under its key; false when that key was accepted before.
    static bool AcceptRun(SqlConnection& db, std::int64_t uid, const std::string& recordKey, const RunRecord& record,
                          std::int64_t now);
    static void RecordAttempt(SqlConnection& db, std::int64_t uid, const std::string& level, int percent, bool clear);
    static std::vector<LevelProgress> Levels(SqlConnection& db, std::int64_t uid);
};

}  // namespace floe
