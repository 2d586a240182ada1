#include "RankingRepository.h"

#include "RankBuckets.h"

namespace {

// Each range has one lower and one upper bound on energy: given two lower
// bounds, SQLite may seek on the weaker one and walk most of the index.
const SqlStatement RANKED = {"ranking_ranked", "SELECT COALESCE(SUM(players), 0) FROM rank_buckets"};
const SqlStatement RANK = {"ranking_rank",
    "SELECT (SELECT COALESCE(SUM(players), 0) FROM rank_buckets WHERE bucket > $1)"
    " + (SELECT COUNT(*) FROM users WHERE energy > $2 AND energy <= $3)"
    " + (SELECT COUNT(*) FROM users WHERE energy = $2 AND id < $4)"};
// The bucket holding zero-based position $1: the lowest one with at most $1 players above it.
const SqlStatement BUCKET_AT = {"ranking_bucket_at",
    "SELECT bucket, players, above FROM (SELECT bucket, players, COALESCE(SUM(players) OVER"
    " (ORDER BY bucket DESC ROWS BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING), 0) AS above"
    " FROM rank_buckets WHERE players > 0) AS counted WHERE above <= $1 ORDER BY bucket ASC LIMIT 1"};
// The offset is walked on the index alone; only the page's rows are read from the table.
const SqlStatement PLAYERS_FROM = {"ranking_players",
    "SELECT users.id, users.energy, users.name, users.country FROM"
    " (SELECT id FROM users WHERE energy > 0 AND energy <= $1 ORDER BY energy DESC, id ASC LIMIT $2 OFFSET $3) AS page"
    " JOIN users ON users.id = page.id ORDER BY users.energy DESC, users.id ASC"};
// Countries are few (a few hundred codes times the slots), so their totals are summed per request.
const SqlStatement COUNTRIES_RANKED = {"ranking_country_count",
    "SELECT COUNT(*) FROM (SELECT code FROM country_energy GROUP BY code HAVING SUM(energy) > 0) AS ranked"};
const SqlStatement COUNTRY_PAGE = {"ranking_country_page",
    "SELECT code, SUM(energy) AS total FROM country_energy GROUP BY code HAVING SUM(energy) > 0"
    " ORDER BY total DESC, code ASC LIMIT $1 OFFSET $2"};
const SqlStatement COUNTRY_ENERGY = {"ranking_country_energy",
    "SELECT COALESCE(SUM(energy), 0) FROM country_energy WHERE code = $1"};
const SqlStatement COUNTRY_RANK = {"ranking_country_rank",
    "SELECT COUNT(*) FROM (SELECT code, SUM(energy) AS total FROM country_energy GROUP BY code) AS countries"
    " WHERE total > $1 OR (total = $1 AND code < $2)"};

} // namespace

std::int64_t RankingRepository::RankedPlayers(SqlConnection& db)
{
    return db.Run(RANKED, {}).Int(0, 0);
}

std::int64_t RankingRepository::PlayerRank(SqlConnection& db, std::int64_t energy, std::int64_t uid)
{
    const std::int64_t bucket = RankBuckets::Bucket(energy);
    return 1 + db.Run(RANK, {bucket, energy, RankBuckets::Highest(bucket), uid}).Int(0, 0);
}

std::vector<RankedPlayer> RankingRepository::PlayerPage(SqlConnection& db, std::int64_t first, std::int64_t count)
{
    const SqlRows bucket = db.Run(BUCKET_AT, {first});
    if (bucket.Empty() || first >= bucket.Int(0, 2) + bucket.Int(0, 1)) {
        return {};
    }
    const SqlRows rows = db.Run(PLAYERS_FROM, {RankBuckets::Highest(bucket.Int(0, 0)), count, first - bucket.Int(0, 2)});
    std::vector<RankedPlayer> page;
    for (std::size_t k = 0; k < rows.Size(); ++k) {
        page.push_back(RankedPlayer{rows.Int(k, 0), rows.Int(k, 1), rows.Text(k, 2), rows.Text(k, 3)});
    }
    return page;
}

std::int64_t RankingRepository::RankedCountries(SqlConnection& db)
{
    return db.Run(COUNTRIES_RANKED, {}).Int(0, 0);
}

std::vector<RankedCountry> RankingRepository::CountryPage(SqlConnection& db, std::int64_t first, std::int64_t count)
{
    const SqlRows rows = db.Run(COUNTRY_PAGE, {count, first});
    std::vector<RankedCountry> countries;
    for (std::size_t i = 0; i < rows.Size(); ++i) {
        countries.push_back(RankedCountry{rows.Text(i, 0), rows.Int(i, 1)});
    }
    return countries;
}

std::int64_t RankingRepository::CountryEnergy(SqlConnection& db, const std::string& code)
{
    return db.Run(COUNTRY_ENERGY, {code}).Int(0, 0);
}

std::int64_t RankingRepository::CountryRank(SqlConnection& db, const std::string& code, std::int64_t energy)
{
    return 1 + db.Run(COUNTRY_RANK, {energy, code}).Int(0, 0);
}
