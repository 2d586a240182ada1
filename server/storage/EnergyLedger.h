// Every change of a player's energy, kept in step with the ranking buckets,
// the player's country total and the world total in the same transaction.
// Rows are touched in one fixed order (player, buckets upwards, blocks
// upwards, countries by code, world slot) so concurrent PostgreSQL
// transactions cannot deadlock.
#pragma once

#include "SqlConnection.h"

#include <cstdint>
#include <string>

namespace floe {

class EnergyLedger {
public:
    // Adds `delta` (>= 0) and returns the player's new energy.
    static std::int64_t Add(SqlConnection& db, std::int64_t uid, std::int64_t delta);
    // Moves a player's energy from one ranking country to another (codes as
    // stored; folding is done here). The player's row must be locked.
    static void MoveCountry(SqlConnection& db, std::int64_t energy, const std::string& fromCode,
                            const std::string& toCode);
    static std::int64_t WorldTotal(SqlConnection& db);
};

}  // namespace floe
