/*
 * Keeps each player's best score per board and answers with scores, ranks and top lists. Report
 * leaves the comparison to the database and reads the result through Score. Rank and Top share one
 * order, higher score first and then lower user id, so a change to one needs the same change in
 * the other.
 */
#include "LeaderboardRepository.h"

namespace floe {

namespace {

// An equal or lower score fails the WHERE and leaves the row as it is.
const SqlStatement REPORT = {"leaderboard_report",
                             "INSERT INTO leaderboard_scores (board, user_id, score) VALUES ($1, $2, $3)"
                             " ON CONFLICT (board, user_id) DO UPDATE SET score = excluded.score"
                             " WHERE excluded.score > leaderboard_scores.score"};
const SqlStatement SCORE = {"leaderboard_score",
                            "SELECT score FROM leaderboard_scores WHERE board = $1 AND user_id = $2"};
// Reads the board's index from its start down to the row: the board is short next to the
// ice-cube ranking, which has buckets of its own for that reason.
const SqlStatement RANK = {"leaderboard_rank",
                           "SELECT COUNT(*) FROM leaderboard_scores WHERE board = $1"
                           " AND (score > $2 OR (score = $2 AND user_id < $3))"};
// The name comes from the player's row at read time, so a rename shows without touching the
// scores.
const SqlStatement TOP = {"leaderboard_top",
                          "SELECT s.user_id, u.name, s.score FROM leaderboard_scores s"
                          " JOIN users u ON u.id = s.user_id WHERE s.board = $1"
                          " ORDER BY s.score DESC, s.user_id LIMIT $2"};

}  // namespace

std::int64_t LeaderboardRepository::Report(SqlConnection& db, const std::string& board, std::int64_t uid,
                                           std::int64_t score) {
    db.Run(REPORT, {board, uid, score});
    // With 90 stored, a report of 70 returns 90.
    return Score(db, board, uid).value_or(score);
}

std::optional<std::int64_t> LeaderboardRepository::Score(SqlConnection& db, const std::string& board,
                                                         std::int64_t uid) {
    const SqlRows rows = db.Run(SCORE, {board, uid});
    if (rows.Empty()) return std::nullopt;
    return rows.Int(0, 0);
}

// Counts the rows ahead and adds one. If users 4 and 7 both have 90, user 7 has one row ahead and
// ranks second. The score is taken as given, so pass the stored one for a rank that agrees with
// Top.
std::int64_t LeaderboardRepository::Rank(SqlConnection& db, const std::string& board, std::int64_t score,
                                         std::int64_t uid) {
    return db.Run(RANK, {board, score, uid}).Int(0, 0) + 1;
}

std::vector<LeaderboardEntry> LeaderboardRepository::Top(SqlConnection& db, const std::string& board,
                                                         std::int64_t count) {
    const SqlRows rows = db.Run(TOP, {board, count});
    std::vector<LeaderboardEntry> entries;
    // Rows arrive in rank order and keep it; a player without a name gets an empty string.
    for (std::size_t i = 0; i < rows.Size(); ++i)
        entries.push_back({rows.Int(i, 0), rows.IsNull(i, 1) ? std::string() : rows.Text(i, 1), rows.Int(i, 2)});
    return entries;
}

}  // namespace floe
