#include "RankingRepository.h"

#include "RankBuckets.h"

#include <limits>

namespace floe {

namespace {

// Each range has one lower and one upper bound on energy: given two lower
// bounds, SQLite may seek on the weaker one and walk most of the index.
const SqlStatement RANKED = {"ranking_ranked", "SELECT COALESCE(SUM(players), 0) FROM rank_buckets"};
const SqlStatement RANK = {"ranking_rank",
                           "SELECT (SELECT COALESCE(SUM(players), 0) FROM rank_buckets WHERE bucket > $1)"
                           " + (SELECT COUNT(*) FROM users WHERE energy > $2 AND energy <= $3)"
                           " + (SELECT COUNT(*) FROM users WHERE energy = $2 AND id < $4)"};
const SqlStatement RANK_EXACT = {
    "ranking_rank_exact",
    "SELECT (SELECT COALESCE(SUM(players), 0) FROM rank_buckets WHERE bucket > $1)"
    " + (SELECT COALESCE(SUM(players), 0) FROM rank_blocks WHERE energy = $1 AND block < $2)"
    " + (SELECT COUNT(*) FROM users WHERE energy = $1 AND id >= $3 AND id < $4)"};
const SqlStatement BLOCKS = {"ranking_blocks",
                             "SELECT block, players FROM rank_blocks WHERE energy = $1 AND players > 0 ORDER BY block"};
const SqlStatement BUCKETS_BELOW = {
    "ranking_buckets",
    "SELECT bucket, players FROM rank_buckets WHERE bucket < $1 AND players > 0 ORDER BY bucket DESC LIMIT $2"};
// The offset is walked on the index alone; only the page's rows are read from the table.
const SqlStatement PLAYERS_FROM = {
    "ranking_players",
    "SELECT users.id, users.energy, users.name, users.country FROM"
    " (SELECT id FROM users WHERE energy > 0 AND energy <= $1 ORDER BY energy DESC, id ASC LIMIT $2 OFFSET $3) AS page"
    " JOIN users ON users.id = page.id ORDER BY users.energy DESC, users.id ASC"};
// Countries are few (a few hundred codes times the slots), so their totals are summed per request.
// The same from inside one energy shared by many players: the rest of that
// energy from a block's first id on, then the energies below it.
const SqlStatement PLAYERS_FROM_BLOCK = {
    "ranking_players_block",
    "SELECT users.id, users.energy, users.name, users.country FROM ("
    "SELECT id FROM (SELECT id FROM users WHERE energy = $1 AND id >= $2 ORDER BY id LIMIT $3 OFFSET $4) AS here"
    " UNION ALL SELECT id FROM (SELECT id FROM users WHERE energy > 0 AND energy < $1"
    " ORDER BY energy DESC, id ASC LIMIT $3) AS below"
    ") AS page JOIN users ON users.id = page.id ORDER BY users.energy DESC, users.id ASC LIMIT $3"};
const SqlStatement COUNTRIES_RANKED = {
    "ranking_country_count",
    "SELECT COUNT(*) FROM (SELECT code FROM country_energy GROUP BY code HAVING SUM(energy) > 0) AS ranked"};
const SqlStatement COUNTRY_PAGE = {
    "ranking_country_page",
    "SELECT code, SUM(energy) AS total FROM country_energy GROUP BY code HAVING SUM(energy) > 0"
    " ORDER BY total DESC, code ASC LIMIT $1 OFFSET $2"};
const SqlStatement COUNTRY_ENERGY = {"ranking_country_energy",
                                     "SELECT COALESCE(SUM(energy), 0) FROM country_energy WHERE code = $1"};
const SqlStatement COUNTRY_RANK = {
    "ranking_country_rank",
    "SELECT COUNT(*) FROM (SELECT code, SUM(energy) AS total FROM country_energy GROUP BY code) AS countries"
    " WHERE total > $1 OR (total = $1 AND code < $2)"};

}  // namespace

std::int64_t RankingRepository::RankedPlayers(SqlConnection& db) { return db.Run(RANKED, {}).Int(0, 0); }

std::int64_t RankingRepository::PlayerRank(SqlConnection& db, std::int64_t energy, std::int64_t uid) {
    if (RankBuckets::IsExact(energy)) {
        const std::int64_t block = RankBuckets::Block(uid);
        return 1 + db.Run(RANK_EXACT, {energy, block, block * RankBuckets::BLOCK_IDS, uid}).Int(0, 0);
    }
    const std::int64_t bucket = RankBuckets::Bucket(energy);
    return 1 + db.Run(RANK, {bucket, energy, RankBuckets::Highest(bucket), uid}).Int(0, 0);
}

namespace {

std::vector<RankedPlayer> Players(const SqlRows& rows) {
    std::vector<RankedPlayer> players;
    for (std::size_t k = 0; k < rows.Size(); ++k) {
        players.push_back(RankedPlayer{rows.Int(k, 0), rows.Int(k, 1), rows.Text(k, 2), rows.Text(k, 3)});
    }
    return players;
}

// The page that starts after the first `within` players of `bucket`.
std::vector<RankedPlayer> PageFrom(SqlConnection& db, std::int64_t bucket, std::int64_t within, std::int64_t count) {
    const std::int64_t energy = RankBuckets::Highest(bucket);
    if (!RankBuckets::IsExact(energy)) {
        return Players(db.Run(PLAYERS_FROM, {energy, count, within}));
    }
    const SqlRows blocks = db.Run(BLOCKS, {energy});
    std::int64_t before = 0;
    for (std::size_t i = 0; i < blocks.Size(); ++i) {
        const std::int64_t players = blocks.Int(i, 1);
        if (within < before + players) {
            const std::int64_t firstId = blocks.Int(i, 0) * RankBuckets::BLOCK_IDS;
            return Players(db.Run(PLAYERS_FROM_BLOCK, {energy, firstId, count, within - before}));
        }
        before += players;
    }
    return {};
}

}  // namespace

std::vector<RankedPlayer> RankingRepository::PlayerPage(SqlConnection& db, std::int64_t first, std::int64_t count) {
    // Most pages asked for are near the top, so buckets are read a few at a time.
    constexpr std::int64_t CHUNK = 256;
    std::int64_t before = 0;
    std::int64_t below = std::numeric_limits<std::int64_t>::max();
    for (;;) {
        const SqlRows buckets = db.Run(BUCKETS_BELOW, {below, CHUNK});
        for (std::size_t i = 0; i < buckets.Size(); ++i) {
            below = buckets.Int(i, 0);
            const std::int64_t players = buckets.Int(i, 1);
            if (first < before + players) {
                return PageFrom(db, below, first - before, count);
            }
            before += players;
        }
        if (buckets.Size() < static_cast<std::size_t>(CHUNK)) {
            return {};
        }
    }
}

std::int64_t RankingRepository::RankedCountries(SqlConnection& db) { return db.Run(COUNTRIES_RANKED, {}).Int(0, 0); }

std::vector<RankedCountry> RankingRepository::CountryPage(SqlConnection& db, std::int64_t first, std::int64_t count) {
    const SqlRows rows = db.Run(COUNTRY_PAGE, {count, first});
    std::vector<RankedCountry> countries;
    for (std::size_t i = 0; i < rows.Size(); ++i) {
        countries.push_back(RankedCountry{rows.Text(i, 0), rows.Int(i, 1)});
    }
    return countries;
}

std::int64_t RankingRepository::CountryEnergy(SqlConnection& db, const std::string& code) {
    return db.Run(COUNTRY_ENERGY, {code}).Int(0, 0);
}

std::int64_t RankingRepository::CountryRank(SqlConnection& db, const std::string& code, std::int64_t energy) {
    return 1 + db.Run(COUNTRY_RANK, {energy, code}).Int(0, 0);
}

}  // namespace floe
