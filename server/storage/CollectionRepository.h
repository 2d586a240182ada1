// The stamps a player holds, the stamp pages whose reward was claimed and
// the roles granted beyond the ones every player has.
#pragma once

#include "SqlConnection.h"

#include <cstdint>
#include <map>
#include <set>

class CollectionRepository {
public:
    // Stamp number -> time it was won.
    static std::map<int, std::int64_t> Stamps(SqlConnection& db, std::int64_t uid);
    static bool AwardStamp(SqlConnection& db, std::int64_t uid, int number, std::int64_t now);
    static std::set<int> ClaimedPages(SqlConnection& db, std::int64_t uid);
    static bool ClaimPage(SqlConnection& db, std::int64_t uid, int modeNumber, std::int64_t now);
    static std::set<int> Roles(SqlConnection& db, std::int64_t uid);
    static bool GrantRole(SqlConnection& db, std::int64_t uid, int roleId, std::int64_t now);
};
