/*
 * Stores one row per player and achievement key, and lets the database decide whether a report
 * improves it. Report writes first and then reads the row back, so its answer is the stored state
 * and not merely what was sent in. Load builds the same state for all of a player's rows.
 */
#include "AchievementRepository.h"

#include "GameServiceKeys.h"

#include <vector>

namespace floe {

namespace {

// The WHERE skips the update for equal or lower progress. COALESCE prefers the stored unlock time,
// so a later, higher report cannot move it.
const SqlStatement REPORT = {"achievement_report",
                             "INSERT INTO achievements (user_id, achievement, progress, unlocked_at)"
                             " VALUES ($1, $2, $3, $4) ON CONFLICT (user_id, achievement) DO UPDATE"
                             " SET progress = excluded.progress,"
                             " unlocked_at = COALESCE(achievements.unlocked_at, excluded.unlocked_at)"
                             " WHERE excluded.progress > achievements.progress"};
const SqlStatement LOAD_ONE = {"achievement_load_one",
                               "SELECT progress, unlocked_at FROM achievements"
                               " WHERE user_id = $1 AND achievement = $2"};
const SqlStatement LOAD = {"achievement_load",
                           "SELECT achievement, progress, unlocked_at FROM achievements WHERE user_id = $1"};

// `first` is the column of progress, with the unlock time right after it: 0 for LOAD_ONE, 1 for
// LOAD, where the key comes first.
AchievementState State(const SqlRows& rows, std::size_t row, std::size_t first) {
    AchievementState state{rows.Int(row, first), std::nullopt};
    if (!rows.IsNull(row, first + 1)) state.unlockedAt = rows.Int(row, first + 1);
    return state;
}

}  // namespace

AchievementState AchievementRepository::Report(SqlConnection& db, std::int64_t uid, const std::string& key,
                                               std::int64_t progress, std::int64_t now) {
    std::vector<SqlValue> params = {uid, key, progress, std::monostate{}};  // NULL: still locked
    if (progress >= GameServiceKeys::FULL_PROGRESS) params.back() = now;
    db.Run(REPORT, params);
    // With 80 stored, a report of 60 changes nothing and this read returns 80.
    const SqlRows rows = db.Run(LOAD_ONE, {uid, key});
    return rows.Empty() ? AchievementState{} : State(rows, 0, 0);
}

std::map<std::string, AchievementState> AchievementRepository::Load(SqlConnection& db, std::int64_t uid) {
    const SqlRows rows = db.Run(LOAD, {uid});
    std::map<std::string, AchievementState> states;
    for (std::size_t i = 0; i < rows.Size(); ++i) states[rows.Text(i, 0)] = State(rows, i, 1);
    return states;
}

}  // namespace floe
