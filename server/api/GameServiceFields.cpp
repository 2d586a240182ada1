/*
 * Sits between the game service endpoints and their storage: one group of methods turns request
 * fields into checked values or a ready failure reply, the other turns stored states and scores
 * into reply rows. Endpoints return a failed check's Fault as it is, so result codes and messages
 * are decided here.
 */
#include "GameServiceFields.h"

#include "GameServiceKeys.h"
#include "RequestFields.h"
#include "UtcTime.h"
#include "rules/NameRules.h"
#include "storage/LeaderboardRepository.h"

#include <limits>

namespace floe {

Result<std::string, ApiReply> GameServiceFields::AchievementKey(const ApiRequest& request) {
    std::string key = request.FieldOr("key");
    // The second name is replaced before the lookup, so both names reach storage under one key and
    // share one progress.
    if (key == GameServiceKeys::ACHIEVEMENT_DIVINE) key = GameServiceKeys::SUCCESS_BAND.key;
    if (!GameServiceKeys::IsAchievement(key)) {
        return ApiReply::Fail(ResultCode::UNKNOWN_ACHIEVEMENT, "key is not an achievement of this game");
    }
    return key;
}

Result<std::int64_t, ApiReply> GameServiceFields::Progress(const ApiRequest& request) {
    const auto progress = RequestFields::Int(request, "progress", 0, GameServiceKeys::FULL_PROGRESS);
    if (!progress) {
        return ApiReply::Fail(ResultCode::BAD_PROGRESS, "progress is a whole percent from 0 to 100");
    }
    return *progress;
}

Result<std::string, ApiReply> GameServiceFields::Board(const ApiRequest& request) {
    std::string board = request.FieldOr("board");
    if (!GameServiceKeys::IsLeaderboard(board)) {
        return ApiReply::Fail(ResultCode::UNKNOWN_LEADERBOARD, "board is not a leaderboard of this game");
    }
    return board;
}

Result<std::int64_t, ApiReply> GameServiceFields::Score(const ApiRequest& request) {
    // The upper bound is the type's own maximum, so only negative, missing or unreadable scores
    // and those too large for 64 bits fail.
    const auto score = RequestFields::Int(request, "score", 0, std::numeric_limits<std::int64_t>::max());
    if (!score) {
        return ApiReply::Fail(ResultCode::BAD_SCORE, "score is a whole number from 0 to 9223372036854775807");
    }
    return *score;
}

// The unlocked flag follows the presence of unlockedAt, not the progress value; without a time the
// text is empty.
Http::AchievementModel GameServiceFields::Achievement(const std::string& key, const AchievementState& state) {
    return Http::AchievementModel{key, static_cast<int>(state.progress), state.unlockedAt.has_value(),
                                  state.unlockedAt ? UtcTime::DateTime(*state.unlockedAt) : std::string()};
}

Http::LeaderboardRow GameServiceFields::OwnRow(SqlConnection& db, const std::string& board, const Account& account,
                                               const std::string& neutralNamePrefix) {
    const auto score = LeaderboardRepository::Score(db, board, account.id);
    // Rank is asked only when a score exists, because it needs that score to place the caller. A
    // stored score of 0 still counts as one and gets a real rank.
    const std::int64_t rank = score ? LeaderboardRepository::Rank(db, board, *score, account.id) : 0;
    return Row(rank, account.id, account.name.value_or(""), score.value_or(0), neutralNamePrefix);
}

Http::LeaderboardRow GameServiceFields::Row(std::int64_t rank, std::int64_t uid, const std::string& name,
                                            std::int64_t score, const std::string& neutralNamePrefix) {
    // The rank goes through Cap32 to fit its 32-bit reply field, while the score stays 64-bit. An
    // empty name is replaced by the neutral one made from the prefix and uid.
    return Http::LeaderboardRow{RequestFields::Cap32(rank), static_cast<int>(uid),
                                name.empty() ? NameRules::Neutral(neutralNamePrefix, uid) : name, score};
}

}  // namespace floe
