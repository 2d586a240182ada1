// A leaderboard as floe-server answers it: one player's row (rank from 1, 0 while the player
// has no score on the board; the best score reported, 64-bit) and the board's top rows.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "RecordWriter.h"

namespace floe::Http {

struct LeaderboardRow {
    int rank = 0;
    int uid = 0;
    std::string name;
    int64_t score = 0;

    static constexpr auto Members() {
        return std::tuple{RecordMember{"rank", &LeaderboardRow::rank}, RecordMember{"uid", &LeaderboardRow::uid},
                          RecordMember{"name", &LeaderboardRow::name}, RecordMember{"score", &LeaderboardRow::score}};
    }
};

// The reply of a score report: the board and the caller's row after it.
struct LeaderboardScoreModel {
    std::string board;
    LeaderboardRow user;

    static constexpr auto Members() {
        return std::tuple{RecordMember{"board", &LeaderboardScoreModel::board},
                          RecordMember{"user", &LeaderboardScoreModel::user}};
    }
};

// The top of a board: its best rows in rank order and the caller's own row.
struct LeaderboardModel {
    std::string board;
    LeaderboardRow user;
    std::vector<LeaderboardRow> list;

    static constexpr auto Members() {
        return std::tuple{RecordMember{"board", &LeaderboardModel::board},
                          RecordMember{"user", &LeaderboardModel::user}, RecordMember{"list", &LeaderboardModel::list}};
    }
};

}  // namespace floe::Http
