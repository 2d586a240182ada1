// The stamps a player holds, the stamp pages whose reward was claimed and
// the roles granted beyond the ones every player has.
#pragma once

#include "SqlConnection.h"

#include <cstdint>
#include <map>
#include <set>

namespace floe {

struct Collection {
    std::map<int, std::int64_t> stamps;  // stamp number -> time it was won
    std::set<int> claimedPages;
    std::set<int> roles;

    std::set<int> StampNumbers() const;
};

class CollectionRepository {
public:
    // All three in one statement.
    static Collection Load(SqlConnection& db, std::int64_t uid);
    static bool AwardStamp(SqlConnection& db, std::int64_t uid, int number, std::int64_t now);
    static bool ClaimPage(SqlConnection& db, std::int64_t uid, int modeNumber, std::int64_t now);
    static bool GrantRole(SqlConnection& db, std::int64_t uid, int roleId, std::int64_t now);
};

}  // namespace floe
