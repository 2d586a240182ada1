// A player's achievements: the best progress reported per key and the time it reached 100.
// Progress never goes down and the unlock time, once set, stays.
#pragma once

#include "SqlConnection.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace floe {

struct AchievementState {
    std::int64_t progress = 0;
    std::optional<std::int64_t> unlockedAt;  // seconds since 1970, UTC
};

class AchievementRepository {
public:
    // Keeps `progress` when it beats the stored one; reaching full progress (100) unlocks at `now`.
    static AchievementState Report(SqlConnection& db, std::int64_t uid, const std::string& key, std::int64_t progress,
                                   std::int64_t now);
    // Every achievement the player reported, by key.
    static std::map<std::string, AchievementState> Load(SqlConnection& db, std::int64_t uid);
};

}  // namespace floe
