#include "CollectionRepository.h"

namespace {

const SqlStatement STAMPS = {"collection_stamps", "SELECT number, won_at FROM stamps WHERE user_id = $1"};
const SqlStatement AWARD_STAMP = {"collection_award",
    "INSERT INTO stamps (user_id, number, won_at) VALUES ($1, $2, $3)"
    " ON CONFLICT (user_id, number) DO NOTHING RETURNING number"};
const SqlStatement CLAIMED_PAGES = {"collection_claimed", "SELECT mode_number FROM page_claims WHERE user_id = $1"};
const SqlStatement CLAIM_PAGE = {"collection_claim",
    "INSERT INTO page_claims (user_id, mode_number, claimed_at) VALUES ($1, $2, $3)"
    " ON CONFLICT (user_id, mode_number) DO NOTHING RETURNING mode_number"};
const SqlStatement ROLES = {"collection_roles", "SELECT role_id FROM roles WHERE user_id = $1"};
const SqlStatement GRANT_ROLE = {"collection_grant_role",
    "INSERT INTO roles (user_id, role_id, granted_at) VALUES ($1, $2, $3)"
    " ON CONFLICT (user_id, role_id) DO NOTHING RETURNING role_id"};

std::set<int> Numbers(const SqlRows& rows)
{
    std::set<int> numbers;
    for (std::size_t i = 0; i < rows.Size(); ++i) {
        numbers.insert(static_cast<int>(rows.Int(i, 0)));
    }
    return numbers;
}

} // namespace

std::map<int, std::int64_t> CollectionRepository::Stamps(SqlConnection& db, std::int64_t uid)
{
    const SqlRows rows = db.Run(STAMPS, {uid});
    std::map<int, std::int64_t> stamps;
    for (std::size_t i = 0; i < rows.Size(); ++i) {
        stamps[static_cast<int>(rows.Int(i, 0))] = rows.Int(i, 1);
    }
    return stamps;
}

bool CollectionRepository::AwardStamp(SqlConnection& db, std::int64_t uid, int number, std::int64_t now)
{
    return !db.Run(AWARD_STAMP, {uid, std::int64_t{number}, now}).Empty();
}

std::set<int> CollectionRepository::ClaimedPages(SqlConnection& db, std::int64_t uid)
{
    return Numbers(db.Run(CLAIMED_PAGES, {uid}));
}

bool CollectionRepository::ClaimPage(SqlConnection& db, std::int64_t uid, int modeNumber, std::int64_t now)
{
    return !db.Run(CLAIM_PAGE, {uid, std::int64_t{modeNumber}, now}).Empty();
}

std::set<int> CollectionRepository::Roles(SqlConnection& db, std::int64_t uid)
{
    return Numbers(db.Run(ROLES, {uid}));
}

bool CollectionRepository::GrantRole(SqlConnection& db, std::int64_t uid, int roleId, std::int64_t now)
{
    return !db.Run(GRANT_ROLE, {uid, std::int64_t{roleId}, now}).Empty();
}
