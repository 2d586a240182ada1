// Ranking reads. Personal ranks come from the bucket counts plus one short
// index range inside the player's bucket, pages from the bucket that holds
// their first row, found by walking the buckets from the top; country
// ranks read the small table of country totals. Call inside one READ
// transaction so counts and rows come from the same snapshot.
#pragma once

#include "SqlConnection.h"

#include <cstdint>
#include <string>
#include <vector>

namespace floe {

struct RankedPlayer {
    std::int64_t uid = 0;
    std::int64_t energy = 0;
    std::string name;  // empty when the player has not chosen one
    std::string country;
};

struct RankedCountry {
    std::string code;
    std::int64_t energy = 0;
};

class RankingRepository {
public:
    static std::int64_t RankedPlayers(SqlConnection& db);
    // Rank from 1 of a player with `energy` > 0 and id `uid`.
    static std::int64_t PlayerRank(SqlConnection& db, std::int64_t energy, std::int64_t uid);
    // Ranked players from zero-based position `first`, at most `count`.
    static std::vector<RankedPlayer> PlayerPage(SqlConnection& db, std::int64_t first, std::int64_t count);

    static std::int64_t RankedCountries(SqlConnection& db);
    static std::vector<RankedCountry> CountryPage(SqlConnection& db, std::int64_t first, std::int64_t count);
    static std::int64_t CountryEnergy(SqlConnection& db, const std::string& code);
    static std::int64_t CountryRank(SqlConnection& db, const std::string& code, std::int64_t energy);
};

}  // namespace floe
