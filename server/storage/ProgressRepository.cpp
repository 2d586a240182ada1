/*
 * Stores run records and keeps per-level totals with single upserts, so the database decides
 * between insert and update and no row is read first. AcceptRun tells from the returned rows
 * whether a record is new; RecordAttempt counts every call, repeats included.
 */
#include "ProgressRepository.h"

namespace floe {

namespace {

// RETURNING gives a row only when the insert happened; a known key yields none, which AcceptRun
// reads as false.
const SqlStatement ACCEPT_RUN = {
    "progress_accept_run",
    "INSERT INTO runs (user_id, record_key, energy, position, config, energy_position, op, version, time_stamp,"
    " role_id, accepted_at) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11)"
    " ON CONFLICT (user_id, record_key) DO NOTHING RETURNING user_id"};
// A level at 70 percent with 5 attempts and 1 clear, reported at 40 without a clear, becomes 70, 6
// and 1.
const SqlStatement RECORD_ATTEMPT = {
    "progress_attempt",
    "INSERT INTO levels (user_id, level, percent, attempts, clears) VALUES ($1, $2, $3, 1, $4)"
    " ON CONFLICT (user_id, level) DO UPDATE SET"
    " percent = CASE WHEN excluded.percent > levels.percent THEN excluded.percent ELSE levels.percent END,"
    " attempts = levels.attempts + 1, clears = levels.clears + excluded.clears"};
const SqlStatement LEVELS = {"progress_levels",
                             "SELECT level, percent, attempts, clears FROM levels WHERE user_id = $1 ORDER BY level"};

}  // namespace

bool ProgressRepository::AcceptRun(SqlConnection& db, std::int64_t uid, const std::string& recordKey,
                                   const RunRecord& record, std::int64_t now) {
    return !db.Run(ACCEPT_RUN, {uid, recordKey, record.energy, record.position, record.config, record.energyPosition,
                                record.op, record.version, record.timeStamp, record.roleId, now})
                .Empty();
}

void ProgressRepository::RecordAttempt(SqlConnection& db, std::int64_t uid, const std::string& level, int percent,
                                       bool clear) {
    db.Run(RECORD_ATTEMPT, {uid, level, std::int64_t{percent}, std::int64_t{clear ? 1 : 0}});
}

std::vector<LevelProgress> ProgressRepository::Levels(SqlConnection& db, std::int64_t uid) {
    const SqlRows rows = db.Run(LEVELS, {uid});
    std::vector<LevelProgress> levels;
    for (std::size_t i = 0; i < rows.Size(); ++i) {
        // The column numbers follow the SELECT list of LEVELS; change both together.
        levels.push_back(LevelProgress{rows.Text(i, 0), rows.Int(i, 1), rows.Int(i, 2), rows.Int(i, 3)});
    }
    return levels;
}

}  // namespace floe
