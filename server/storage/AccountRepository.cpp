/*
 * Runs the SQL for player rows and sign-in tokens on a connection handed in by the caller. Nothing
 * here begins or commits, so several calls can share one transaction, for example a locked load
 * followed by updates. The three account lookups share one column list and one row reader.
 * Counters are raised inside the UPDATE itself instead of being read and written back, so
 * concurrent additions are not lost.
 */
#include "AccountRepository.h"

namespace floe {

namespace {

// FirstAccount reads these columns by position, so a change in their order or number must be made
// there too.
#define ACCOUNT_COLUMNS \
    "id, oauth_type, oauth_id, secret_hash, name, country, energy, share_energy, last_share_at, shares, runs, clears"

const SqlStatement FIND_BY_IDENTITY = {"account_find_identity",
                                       "SELECT " ACCOUNT_COLUMNS " FROM users WHERE oauth_type = $1 AND oauth_id = $2"};
const SqlStatement LOAD = {"account_load", "SELECT " ACCOUNT_COLUMNS " FROM users WHERE id = $1"};
const SqlStatement LOAD_FOR_UPDATE_PG = {"account_load_lock",
                                         "SELECT " ACCOUNT_COLUMNS " FROM users WHERE id = $1 FOR UPDATE"};
const SqlStatement CREATE = {"account_create",
                             "INSERT INTO users (oauth_type, oauth_id, secret_hash, share_energy, created_at)"
                             " VALUES ($1, $2, $3, $4, $5) RETURNING id"};
const SqlStatement SET_COUNTRY = {"account_country", "UPDATE users SET country = $2 WHERE id = $1"};
// Raises the count and returns the new value in one statement, so two sign-ins of one player
// cannot get the same number.
const SqlStatement COUNT_TOKEN = {
    "token_count", "UPDATE users SET tokens_issued = tokens_issued + 1 WHERE id = $1 RETURNING tokens_issued"};
// A slot holds one token per player; writing to a used slot replaces its hash and time, which ends
// the older token.
const SqlStatement PUT_TOKEN = {
    "token_put",
    "INSERT INTO tokens (user_id, slot, hash, created_at) VALUES ($1, $2, $3, $4)"
    " ON CONFLICT (user_id, slot) DO UPDATE SET hash = excluded.hash, created_at = excluded.created_at"};
const SqlStatement TOKEN_ISSUED = {"token_issued", "SELECT created_at FROM tokens WHERE user_id = $1 AND hash = $2"};
const SqlStatement OWNER_OF_NAME = {"account_name_owner", "SELECT id FROM users WHERE name_key = $1"};
const SqlStatement SET_NAME = {"account_name", "UPDATE users SET name = $2, name_key = $3 WHERE id = $1"};
const SqlStatement ADD_RUNS = {"account_runs", "UPDATE users SET runs = runs + $2, clears = clears + $3 WHERE id = $1"};
const SqlStatement ADD_SHARE = {"account_share", "UPDATE users SET shares = shares + 1 WHERE id = $1"};
// Test and write are one statement, so of two concurrent claims for the same day only one gets a
// row back. The comparison is strict: a share at exactly $2 already counts for that day.
const SqlStatement CLAIM_DAILY_SHARE = {
    "account_daily_share",
    "UPDATE users SET last_share_at = $3 WHERE id = $1 AND (last_share_at IS NULL OR last_share_at < $2) RETURNING id"};
const SqlStatement ADD_SHARE_ENERGY = {"account_share_energy",
                                       "UPDATE users SET share_energy = share_energy + $2 WHERE id = $1"};

// Reads the first row only; the lookups are by id or by identity. An empty result becomes nullopt,
// so callers can tell an unknown player from a stored one.
std::optional<Account> FirstAccount(const SqlRows& rows) {
    if (rows.Empty()) {
        return std::nullopt;
    }
    Account account;
    account.id = rows.Int(0, 0);
    account.oauthType = rows.Text(0, 1);
    account.oauthId = rows.Text(0, 2);
    account.secretHash = rows.Text(0, 3);
    // NULL stays an unset optional, which keeps "never renamed" apart from a stored text.
    if (!rows.IsNull(0, 4)) {
        account.name = rows.Text(0, 4);
    }
    account.country = rows.Text(0, 5);
    account.energy = rows.Int(0, 6);
    account.shareEnergy = rows.Int(0, 7);
    if (!rows.IsNull(0, 8)) {
        account.lastShareAt = rows.Int(0, 8);
    }
    account.shares = rows.Int(0, 9);
    account.runs = rows.Int(0, 10);
    account.clears = rows.Int(0, 11);
    return account;
}

}  // namespace

std::optional<Account> AccountRepository::FindByIdentity(SqlConnection& db, const std::string& oauthType,
                                                         const std::string& oauthId) {
    return FirstAccount(db.Run(FIND_BY_IDENTITY, {oauthType, oauthId}));
}

std::optional<Account> AccountRepository::Load(SqlConnection& db, std::int64_t uid) {
    return FirstAccount(db.Run(LOAD, {uid}));
}

// The lock lasts until the caller's transaction ends, so changes based on the returned values
// belong in that same transaction.
std::optional<Account> AccountRepository::LoadForUpdate(SqlConnection& db, std::int64_t uid) {
    // SQLite write transactions are already exclusive.
    return FirstAccount(db.Run(db.Dialect() == SqlDialect::POSTGRESQL ? LOAD_FOR_UPDATE_PG : LOAD, {uid}));
}

std::int64_t AccountRepository::Create(SqlConnection& db, const std::string& oauthType, const std::string& oauthId,
                                       const std::string& secretHash, std::int64_t shareEnergy, std::int64_t now) {
    return db.Run(CREATE, {oauthType, oauthId, secretHash, shareEnergy, now}).Int(0, 0);
}

void AccountRepository::SetCountry(SqlConnection& db, std::int64_t uid, const std::string& country) {
    db.Run(SET_COUNTRY, {uid, country});
}

// Slots are reused in a ring, so old tokens need no separate delete. With keep 5, the first five
// tokens fill slots 0 to 4, and the sixth gets (6 - 1) % 5 = 0 and replaces the first. `keep` must
// be above zero, as it is the divisor, and the player's row must exist to supply the count.
void AccountRepository::AddToken(SqlConnection& db, std::int64_t uid, const std::string& tokenHash, std::int64_t now,
                                 int keep) {
    const std::int64_t issued = db.Run(COUNT_TOKEN, {uid}).Int(0, 0);
    db.Run(PUT_TOKEN, {uid, (issued - 1) % keep, tokenHash, now});
}

// The hash must match within this player's own tokens. One that was overwritten in its slot is no
// longer found and gives nullopt.
std::optional<std::int64_t> AccountRepository::TokenIssuedAt(SqlConnection& db, std::int64_t uid,
                                                             const std::string& tokenHash) {
    const SqlRows rows = db.Run(TOKEN_ISSUED, {uid, tokenHash});
    if (rows.Empty()) {
        return std::nullopt;
    }
    return rows.Int(0, 0);
}

// Looks the name up by its key, the same value that SetName stores beside the display name, so
// both calls need keys built the same way.
std::optional<std::int64_t> AccountRepository::OwnerOfName(SqlConnection& db, const std::string& nameKey) {
    const SqlRows rows = db.Run(OWNER_OF_NAME, {nameKey});
    if (rows.Empty()) {
        return std::nullopt;
    }
    return rows.Int(0, 0);
}

void AccountRepository::SetName(SqlConnection& db, std::int64_t uid, const std::string& name,
                                const std::string& nameKey) {
    db.Run(SET_NAME, {uid, name, nameKey});
}

void AccountRepository::AddRuns(SqlConnection& db, std::int64_t uid, std::int64_t runs, std::int64_t clears) {
    db.Run(ADD_RUNS, {uid, runs, clears});
}

void AccountRepository::AddShare(SqlConnection& db, std::int64_t uid) { db.Run(ADD_SHARE, {uid}); }

// The UPDATE returns an id only when it changed the row, so true means this call won the day's
// claim. A player without a row gives false as well.
bool AccountRepository::ClaimDailyShare(SqlConnection& db, std::int64_t uid, std::int64_t dayStart, std::int64_t now) {
    return !db.Run(CLAIM_DAILY_SHARE, {uid, dayStart, now}).Empty();
}

void AccountRepository::AddShareEnergy(SqlConnection& db, std::int64_t uid, std::int64_t bonus) {
    db.Run(ADD_SHARE_ENERGY, {uid, bonus});
}

}  // namespace floe
