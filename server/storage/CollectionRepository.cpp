/*
 * Keeps three kinds of possession per player, each in its own table: won stamps, claimed pages and
 * granted roles. Load gathers them into one Collection. The three writers insert at most once per
 * player and item and report whether the row was new, so a caller can tie a one-time effect to a
 * true result.
 */
#include "CollectionRepository.h"

namespace floe {

namespace {

// The leading constant tags the table a row came from. Load switches on it, so tags and cases must
// change together.
const SqlStatement LOAD = {"collection_load",
                           "SELECT 1, number, won_at FROM stamps WHERE user_id = $1"
                           " UNION ALL SELECT 2, mode_number, claimed_at FROM page_claims WHERE user_id = $1"
                           " UNION ALL SELECT 3, role_id, granted_at FROM roles WHERE user_id = $1"};
// A stamp already held hits the conflict, and DO NOTHING then returns no row. The first win time
// therefore stays.
const SqlStatement AWARD_STAMP = {"collection_award",
                                  "INSERT INTO stamps (user_id, number, won_at) VALUES ($1, $2, $3)"
                                  " ON CONFLICT (user_id, number) DO NOTHING RETURNING number"};
const SqlStatement CLAIM_PAGE = {"collection_claim",
                                 "INSERT INTO page_claims (user_id, mode_number, claimed_at) VALUES ($1, $2, $3)"
                                 " ON CONFLICT (user_id, mode_number) DO NOTHING RETURNING mode_number"};
const SqlStatement GRANT_ROLE = {"collection_grant_role",
                                 "INSERT INTO roles (user_id, role_id, granted_at) VALUES ($1, $2, $3)"
                                 " ON CONFLICT (user_id, role_id) DO NOTHING RETURNING role_id"};

}  // namespace

// Drops the win times and leaves just the numbers; a player without stamps gives an empty set.
std::set<int> Collection::StampNumbers() const {
    std::set<int> numbers;
    for (const auto& [number, wonAt] : stamps) {
        numbers.insert(number);
    }
    return numbers;
}

Collection CollectionRepository::Load(SqlConnection& db, std::int64_t uid) {
    const SqlRows rows = db.Run(LOAD, {uid});
    Collection collection;
    for (std::size_t i = 0; i < rows.Size(); ++i) {
        const int value = static_cast<int>(rows.Int(i, 1));
        switch (rows.Int(i, 0)) {
            case 1: collection.stamps[value] = rows.Int(i, 2); break;
            case 2: collection.claimedPages.insert(value); break;
            // Tag 3 lands here. Claim and grant times are selected to match the UNION's three
            // columns but are not kept.
            default: collection.roles.insert(value); break;
        }
    }
    return collection;
}

bool CollectionRepository::AwardStamp(SqlConnection& db, std::int64_t uid, int number, std::int64_t now) {
    return !db.Run(AWARD_STAMP, {uid, std::int64_t{number}, now}).Empty();
}

// Two concurrent claims of one page cannot both return true, because the conflict on user and page
// lets a single insert through.
bool CollectionRepository::ClaimPage(SqlConnection& db, std::int64_t uid, int modeNumber, std::int64_t now) {
    return !db.Run(CLAIM_PAGE, {uid, std::int64_t{modeNumber}, now}).Empty();
}

bool CollectionRepository::GrantRole(SqlConnection& db, std::int64_t uid, int roleId, std::int64_t now) {
    return !db.Run(GRANT_ROLE, {uid, std::int64_t{roleId}, now}).Empty();
}

}  // namespace floe
