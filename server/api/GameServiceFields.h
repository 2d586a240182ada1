// The fields of the game service's requests ("key", "progress", "board", "score"), each read
// and checked with its own result code, and the reply rows both kinds of request write.
#pragma once

#include "AchievementModel.h"
#include "ApiReply.h"
#include "ApiRequest.h"
#include "LeaderboardModel.h"
#include "Result.h"
#include "storage/Account.h"
#include "storage/AchievementRepository.h"
#include "storage/SqlConnection.h"

#include <cstdint>
#include <string>

namespace floe {

class GameServiceFields {
public:
    // A known achievement key; the platform's second name of the success one reads as the first.
    static Result<std::string, ApiReply> AchievementKey(const ApiRequest& request);
    // A whole percent from 0 to 100.
    static Result<std::int64_t, ApiReply> Progress(const ApiRequest& request);
    static Result<std::string, ApiReply> Board(const ApiRequest& request);
    // 0 up to the largest 64-bit integer.
    static Result<std::int64_t, ApiReply> Score(const ApiRequest& request);

    static Http::AchievementModel Achievement(const std::string& key, const AchievementState& state);
    // The caller's row on the board: rank 0 and score 0 before the caller's first score.
    static Http::LeaderboardRow OwnRow(SqlConnection& db, const std::string& board, const Account& account,
                                       const std::string& neutralNamePrefix);
    static Http::LeaderboardRow Row(std::int64_t rank, std::int64_t uid, const std::string& name, std::int64_t score,
                                    const std::string& neutralNamePrefix);
};

}  // namespace floe
