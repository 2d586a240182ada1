#include "RankingRepository.h"

#include "RankBuckets.h"

namespace {

const SqlStatement BUCKETS = {"ranking_buckets",
    "SELECT bucket, players FROM rank_buckets WHERE players > 0 ORDER BY bucket DESC"};
const SqlStatement AHEAD_IN_BUCKET = {"ranking_ahead",
    "SELECT (SELECT COUNT(*) FROM users WHERE energy > $1 AND energy <= $2)"
    " + (SELECT COUNT(*) FROM users WHERE energy = $1 AND id < $3)"};
const SqlStatement PLAYERS_FROM = {"ranking_players",
    "SELECT id, energy, name, country FROM users WHERE energy > 0 AND energy <= $1"
    " ORDER BY energy DESC, id ASC LIMIT $2 OFFSET $3"};
const SqlStatement COUNTRIES_RANKED = {"ranking_country_count", "SELECT COUNT(*) FROM country_energy WHERE energy > 0"};
const SqlStatement COUNTRY_PAGE = {"ranking_country_page",
    "SELECT code, energy FROM country_energy WHERE energy > 0 ORDER BY energy DESC, code ASC LIMIT $1 OFFSET $2"};
const SqlStatement COUNTRY_ENERGY = {"ranking_country_energy", "SELECT energy FROM country_energy WHERE code = $1"};
const SqlStatement COUNTRY_RANK = {"ranking_country_rank",
    "SELECT COUNT(*) FROM country_energy WHERE energy > $1 OR (energy = $1 AND code < $2)"};

} // namespace

std::vector<RankingRepository::BucketCount> RankingRepository::Buckets(SqlConnection& db)
{
    const SqlRows rows = db.Run(BUCKETS, {});
    std::vector<BucketCount> buckets;
    buckets.reserve(rows.Size());
    for (std::size_t i = 0; i < rows.Size(); ++i) {
        buckets.push_back(BucketCount{rows.Int(i, 0), rows.Int(i, 1)});
    }
    return buckets;
}

std::int64_t RankingRepository::PlayerRank(
    SqlConnection& db, const std::vector<BucketCount>& buckets, std::int64_t energy, std::int64_t uid)
{
    const std::int64_t own = RankBuckets::Bucket(energy);
    std::int64_t above = 0;
    for (const auto& bucket : buckets) {
        if (bucket.bucket <= own) {
            break;
        }
        above += bucket.players;
    }
    return 1 + above + db.Run(AHEAD_IN_BUCKET, {energy, RankBuckets::Highest(own), uid}).Int(0, 0);
}

std::vector<RankedPlayer> RankingRepository::PlayerPage(
    SqlConnection& db, const std::vector<BucketCount>& buckets, std::int64_t first, std::int64_t count)
{
    std::int64_t before = 0;
    for (const auto& bucket : buckets) {
        if (first < before + bucket.players) {
            const SqlRows rows = db.Run(PLAYERS_FROM, {RankBuckets::Highest(bucket.bucket), count, first - before});
            std::vector<RankedPlayer> players;
            for (std::size_t i = 0; i < rows.Size(); ++i) {
                players.push_back(RankedPlayer{rows.Int(i, 0), rows.Int(i, 1), rows.Text(i, 2), rows.Text(i, 3)});
            }
            return players;
        }
        before += bucket.players;
    }
    return {};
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
    const SqlRows rows = db.Run(COUNTRY_ENERGY, {code});
    return rows.Empty() ? 0 : rows.Int(0, 0);
}

std::int64_t RankingRepository::CountryRank(SqlConnection& db, const std::string& code, std::int64_t energy)
{
    return 1 + db.Run(COUNTRY_RANK, {energy, code}).Int(0, 0);
}
