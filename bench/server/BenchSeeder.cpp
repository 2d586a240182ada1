/*
 * Works in two passes over the same player ids. The first adds up the ranking counts and energy
 * totals in memory; the second writes accounts and tokens in batches, then the totals.
 * BenchPlayers computes a player's values from the id alone, so both passes agree without keeping
 * the players in memory. The plain INSERTs number ids from 1 and so need tables that don't hold
 * these rows yet.
 */
#include "BenchSeeder.h"

#include "BenchPlayers.h"
#include "Secrets.h"
#include "UtcTime.h"
#include "rules/CountryRules.h"
#include "storage/Database.h"
#include "storage/RankBuckets.h"

#include <map>

namespace floe {

namespace {

// Rows per INSERT, which bounds the length of one statement: 4,500 players go out as ids 1-2000,
// 2001-4000 and 4001-4500.
constexpr std::int64_t BATCH = 2000;

// The values are generated here (digits, hex, country letters), never taken from outside.
std::string UserRow(std::int64_t id) {
    // The value order must match the column list in Seed; the last four are energy, share_energy,
    // created_at and tokens_issued, the final 1 matching the single row TokenRow adds.
    return "(" + std::to_string(id) + ",'3','" + BenchPlayers::OauthId(id) + "','" +
           Secrets::Sha256Hex(BenchPlayers::Secret(id)) + "','" + BenchPlayers::Country(id) + "'," +
           std::to_string(BenchPlayers::Energy(id)) + ",20,0,1)";
}

std::string TokenRow(std::int64_t id, std::int64_t now) {
    return "(" + std::to_string(id) + ",0,'" + Secrets::Sha256Hex(BenchPlayers::Token(id)) + "'," +
           std::to_string(now) + ")";
}

}  // namespace

Status BenchSeeder::Seed(const std::string& databaseUrl, std::int64_t players) {
    auto opened = Database::Open(databaseUrl, 1, "NORMAL");
    if (!opened) {
        return opened.Fault();
    }
    Database& database = **opened;
    std::map<std::int64_t, std::int64_t> buckets;
    std::map<std::pair<std::int64_t, std::int64_t>, std::int64_t> blocks;
    std::map<std::string, std::int64_t> countries;
    std::int64_t world = 0;
    const std::int64_t now = UtcTime::Now();
    for (std::int64_t id = 1; id <= players; ++id) {
        const std::int64_t energy = BenchPlayers::Energy(id);
        // Players without energy still get an account and a token below, but count in no bucket,
        // block or total.
        if (energy <= 0) {
            continue;
        }
        ++buckets[RankBuckets::Bucket(energy)];
        if (RankBuckets::IsExact(energy)) {
            ++blocks[{energy, RankBuckets::Block(id)}];
        }
        // An empty ranking country leaves the player out of the country totals, while the world
        // total still includes the energy.
        const std::string country = CountryRules::RankingCountry(BenchPlayers::Country(id));
        if (!country.empty()) {
            countries[country] += energy;
        }
        world += energy;
    }

    const Status seeded = database.Transact(TransactionKind::WRITE, [&](SqlConnection& db) {
        for (std::int64_t first = 1; first <= players; first += BATCH) {
            std::string users =
                "INSERT INTO users (id, oauth_type, oauth_id, secret_hash, country, energy, share_energy,"
                " created_at, tokens_issued) VALUES ";
            std::string tokens = "INSERT INTO tokens (user_id, slot, hash, created_at) VALUES ";
            for (std::int64_t id = first; id < first + BATCH && id <= players; ++id) {
                users += (id == first ? "" : ",") + UserRow(id);
                tokens += (id == first ? "" : ",") + TokenRow(id, now);
            }
            db.Execute(users);
            db.Execute(tokens);
        }
        for (const auto& [bucket, count] : buckets) {
            db.Execute("INSERT INTO rank_buckets (bucket, players) VALUES (" + std::to_string(bucket) + "," +
                       std::to_string(count) + ")");
        }
        for (const auto& [key, count] : blocks) {
            db.Execute("INSERT INTO rank_blocks (energy, block, players) VALUES (" + std::to_string(key.first) + "," +
                       std::to_string(key.second) + "," + std::to_string(count) + ")");
        }
        for (const auto& [code, energy] : countries) {
            db.Execute("INSERT INTO country_energy (code, slot, energy) VALUES ('" + code + "',0," +
                       std::to_string(energy) + ")");
        }
        // An UPDATE, so the row with slot 0 must already exist; it takes the whole total.
        db.Execute("UPDATE world_energy SET energy = " + std::to_string(world) + " WHERE slot = 0");
        // Inserting explicit ids doesn't advance a PostgreSQL sequence. Without this the next
        // account would be given id 1 and collide; with it the next one is players + 1.
        if (db.Dialect() == SqlDialect::POSTGRESQL) {
            db.Execute("SELECT setval(pg_get_serial_sequence('users', 'id'), " + std::to_string(players) + ")");
        }
        return true;
    });
    if (!seeded) {
        return seeded;
    }
    // Runs after the rows are committed, so the planner's statistics describe the filled tables.
    return database.Transact(TransactionKind::WRITE, [](SqlConnection& db) {
        db.Execute("ANALYZE");
        return true;
    });
}

}  // namespace floe
