// The game service's leaderboards: each player's best score per board. Rows rank by score
// (highest first), ties by the older account (lower id), ranks from 1 without gaps.
#pragma once

#include "SqlConnection.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace floe {

struct LeaderboardEntry {
    std::int64_t uid = 0;
    std::string name;  // the chosen name, "" when none was chosen
    std::int64_t score = 0;
};

class LeaderboardRepository {
public:
    // Keeps `score` when it beats the player's stored one; answers the best score kept.
    static std::int64_t Report(SqlConnection& db, const std::string& board, std::int64_t uid, std::int64_t score);
    // The player's best score on the board; nothing before the first report.
    static std::optional<std::int64_t> Score(SqlConnection& db, const std::string& board, std::int64_t uid);
    // 1 for the best row; counts the rows ahead of (score, uid).
    static std::int64_t Rank(SqlConnection& db, const std::string& board, std::int64_t score, std::int64_t uid);
    // The first `count` rows in rank order.
    static std::vector<LeaderboardEntry> Top(SqlConnection& db, const std::string& board, std::int64_t count);
};

}  // namespace floe
