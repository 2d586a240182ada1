/*
 * Changes a player's energy together with the totals derived from it. Add updates the player's row
 * first, works out the old value from the returned one, and then moves the player between buckets
 * and blocks and raises the country and world sums. MoveCountry shifts energy between two country
 * sums and leaves the world alone. Both rely on the caller's transaction to make their statements
 * take effect together.
 */
#include "EnergyLedger.h"

#include "RankBuckets.h"
#include "Schema.h"
#include "rules/CountryRules.h"

#include <random>

namespace floe {

namespace {

const SqlStatement ADD_ENERGY = {"ledger_add",
                                 "UPDATE users SET energy = energy + $2 WHERE id = $1 RETURNING energy, country"};
const SqlStatement BUCKET_ENTER = {"ledger_bucket_enter",
                                   "INSERT INTO rank_buckets (bucket, players) VALUES ($1, 1)"
                                   " ON CONFLICT (bucket) DO UPDATE SET players = rank_buckets.players + 1"};
const SqlStatement BUCKET_LEAVE = {"ledger_bucket_leave",
                                   "UPDATE rank_buckets SET players = players - 1 WHERE bucket = $1"};
const SqlStatement BLOCK_ENTER = {"ledger_block_enter",
                                  "INSERT INTO rank_blocks (energy, block, players) VALUES ($1, $2, 1)"
                                  " ON CONFLICT (energy, block) DO UPDATE SET players = rank_blocks.players + 1"};
const SqlStatement BLOCK_LEAVE = {"ledger_block_leave",
                                  "UPDATE rank_blocks SET players = players - 1 WHERE energy = $1 AND block = $2"};
const SqlStatement COUNTRY_ADD = {
    "ledger_country_add",
    "INSERT INTO country_energy (code, slot, energy) VALUES ($1, $2, $3)"
    " ON CONFLICT (code, slot) DO UPDATE SET energy = country_energy.energy + excluded.energy"};
// A plain UPDATE: a slot adds to the total only if its row already exists.
const SqlStatement WORLD_ADD = {"ledger_world_add", "UPDATE world_energy SET energy = energy + $2 WHERE slot = $1"};
const SqlStatement WORLD_TOTAL = {"ledger_world_total", "SELECT COALESCE(SUM(energy), 0) FROM world_energy"};

// Spreading additions over slots 0 to WORLD_SLOTS - 1 means concurrent writers seldom wait for the
// same sum row.
std::int64_t RandomSlot() {
    thread_local std::minstd_rand generator(std::random_device{}());
    return static_cast<std::int64_t>(generator() % Schema::WORLD_SLOTS);
}

}  // namespace

std::int64_t EnergyLedger::Add(SqlConnection& db, std::int64_t uid, std::int64_t delta) {
    const SqlRows rows = db.Run(ADD_ENERGY, {uid, delta});
    const std::int64_t after = rows.Int(0, 0);
    if (delta == 0) {
        return after;
    }
    // The UPDATE holds the row, so after minus delta is exactly the value it replaced.
    const std::int64_t before = after - delta;
    const std::string country = CountryRules::RankingCountry(rows.Text(0, 1));
    // A player with no energy is in no bucket. Going from 0 to 5 only enters one; moving within
    // the same bucket touches neither count.
    if (before <= 0 || RankBuckets::Bucket(before) != RankBuckets::Bucket(after)) {
        if (before > 0) {
            db.Run(BUCKET_LEAVE, {RankBuckets::Bucket(before)});
        }
        db.Run(BUCKET_ENTER, {RankBuckets::Bucket(after)});
    }
    // Blocks count players by exact energy, so they change even when the bucket stays the same.
    // The lower energy goes first to keep the lock order.
    if (RankBuckets::IsExact(before)) {
        db.Run(BLOCK_LEAVE, {before, RankBuckets::Block(uid)});
    }
    if (RankBuckets::IsExact(after)) {
        db.Run(BLOCK_ENTER, {after, RankBuckets::Block(uid)});
    }
    const std::int64_t slot = RandomSlot();
    if (!country.empty()) {
        db.Run(COUNTRY_ADD, {country, slot, delta});
    }
    db.Run(WORLD_ADD, {slot, delta});
    return after;
}

void EnergyLedger::MoveCountry(SqlConnection& db, std::int64_t energy, const std::string& fromCode,
                               const std::string& toCode) {
    const std::string from = CountryRules::RankingCountry(fromCode);
    const std::string to = CountryRules::RankingCountry(toCode);
    // Compared after folding, so two stored codes that rank as one country move nothing.
    if (energy == 0 || from == to) {
        return;
    }
    // Only the sums over all slots mean anything, so one slot may go below zero.
    const std::int64_t slot = RandomSlot();
    const auto moveOut = [&] {
        if (!from.empty()) {
            db.Run(COUNTRY_ADD, {from, slot, -energy});
        }
    };
    const auto moveIn = [&] {
        if (!to.empty()) {
            db.Run(COUNTRY_ADD, {to, slot, energy});
        }
    };
    // The smaller code is written first whichever way the energy moves. Moves from A to B and from
    // B to A thus lock the countries in the same order.
    if (from < to) {
        moveOut();
        moveIn();
    } else {
        moveIn();
        moveOut();
    }
}

std::int64_t EnergyLedger::WorldTotal(SqlConnection& db) { return db.Run(WORLD_TOTAL, {}).Int(0, 0); }

}  // namespace floe
