// Players, their sign-in tokens (stored as hashes) and their counters.
#pragma once

#include "Account.h"
#include "SqlConnection.h"

#include <cstdint>
#include <optional>
#include <string>

namespace floe {

class AccountRepository {
public:
    static std::optional<Account> FindByIdentity(SqlConnection& db, const std::string& oauthType,
                                                 const std::string& oauthId);
    static std::optional<Account> Load(SqlConnection& db, std::int64_t uid);
    // Takes the row lock on PostgreSQL, so concurrent changes of one player queue.
    static std::optional<Account> LoadForUpdate(SqlConnection& db, std::int64_t uid);
    static std::int64_t Create(SqlConnection& db, const std::string& oauthType, const std::string& oauthId,
                               const std::string& secretHash, std::int64_t shareEnergy, std::int64_t now);
    static void SetCountry(SqlConnection& db, std::int64_t uid, const std::string& country);

    // Keeps the newest `keep` tokens of the player.
    static void AddToken(SqlConnection& db, std::int64_t uid, const std::string& tokenHash, std::int64_t now, int keep);
    // When the token with this hash was issued to the player, if it was.
    static std::optional<std::int64_t> TokenIssuedAt(SqlConnection& db, std::int64_t uid, const std::string& tokenHash);

    static std::optional<std::int64_t> OwnerOfName(SqlConnection& db, const std::string& nameKey);
    static void SetName(SqlConnection& db, std::int64_t uid, const std::string& name, const std::string& nameKey);

    static void AddRuns(SqlConnection& db, std::int64_t uid, std::int64_t runs, std::int64_t clears);
    static void AddShare(SqlConnection& db, std::int64_t uid);
    // Sets the last rewarded share to `now` only when none happened since `dayStart`.
    static bool ClaimDailyShare(SqlConnection& db, std::int64_t uid, std::int64_t dayStart, std::int64_t now);
    static void AddShareEnergy(SqlConnection& db, std::int64_t uid, std::int64_t bonus);
};

}  // namespace floe
