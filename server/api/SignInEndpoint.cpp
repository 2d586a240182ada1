/*
 * Signs a player in and builds the full starting state for the client. Field checks and hashing
 * come before the transaction; inside it the account is found or created, locked, matched against
 * the secret, moved to a new country if one was sent, and given a token. The reply is filled last
 * from the account object, which is why the country step also updates that object. A failure reply
 * inside the transaction undoes the earlier steps, including a new account.
 */
#include "SignInEndpoint.h"

#include "AuthModel.h"
#include "RequestFields.h"
#include "Secrets.h"
#include "StampBook.h"
#include "UtcTime.h"
#include "rules/CountryRules.h"
#include "rules/NameRules.h"
#include "storage/AccountRepository.h"
#include "storage/CollectionRepository.h"
#include "storage/EnergyLedger.h"
#include "storage/ProgressRepository.h"

#include <algorithm>
#include <limits>
#include <set>

namespace floe {

namespace {

constexpr std::size_t TOKEN_BYTES = 32;

// The explicit empty test is needed because all_of is true for an empty range. Thus "12" passes,
// while "" and "12a" do not.
bool IsLevelNumber(const std::string& level) {
    return !level.empty() && std::all_of(level.begin(), level.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

ApiReply SignInEndpoint::Handle(const ApiRequest& request) {
    const auto& limits = context.config.limits;
    const std::string oauthType = request.FieldOr("oauthType");
    if (oauthType != "1" && oauthType != "2" && oauthType != "3") {
        return RequestFields::Invalid("oauthType");
    }
    const std::string oauthId = request.FieldOr("oauthId");
    if (oauthId.empty()) {
        return RequestFields::Missing("oauthId");
    }
    if (oauthId.size() > limits.oauthIdBytes || request.FieldOr("displayName").size() > limits.displayNameBytes) {
        return ApiReply::Fail(ResultCode::FIELD_TOO_LONG, "oauthId or displayName too long");
    }
    const std::string secret = request.FieldOr("accessToken");
    if (secret.size() < limits.installSecretMinBytes || secret.size() > limits.installSecretMaxBytes) {
        return ApiReply::Fail(ResultCode::SECRET_MISSING, "accessToken must carry this installation's secret (" +
                                                              std::to_string(limits.installSecretMinBytes) + " to " +
                                                              std::to_string(limits.installSecretMaxBytes) + " bytes)");
    }
    const auto country = CountryRules::Normalise(request.FieldOr("countryCode"));
    if (!country) {
        return RequestFields::Invalid("countryCode");
    }
    const std::string secretHash = Secrets::Sha256Hex(secret);

    return context.ModelInTransaction<Http::AuthModel>(
        TransactionKind::WRITE, [&](SqlConnection& db, Http::AuthModel& model) {
            const std::int64_t now = request.Now();
            std::optional<Account> account = AccountRepository::FindByIdentity(db, oauthType, oauthId);
            if (!account) {
                const std::int64_t uid =
                    AccountRepository::Create(db, oauthType, oauthId, secretHash, context.config.shareEnergy, now);
                // The id has to fit the 32-bit uid of the reply. The failure rolls back the row
                // just created, so no account beyond 2147483647 remains.
                if (uid > std::numeric_limits<std::int32_t>::max()) {
                    return ApiReply::Fail(ResultCode::ACCOUNTS_FULL, "no more accounts can be created");
                }
                account = AccountRepository::LoadForUpdate(db, uid);
            } else {
                // Reads the row again under a lock, so that the secret, energy and country used
                // below are the current ones rather than those of the plain lookup.
                account = AccountRepository::LoadForUpdate(db, account->id);
                if (!account || !Secrets::Equal(account->secretHash, secretHash)) {
                    return ApiReply::Fail(
                        ResultCode::SECRET_MISMATCH,
                        "this identity is bound to another installation; sign in from the device that created it");
                }
            }
            if (!account) {
                return ApiReply::Fail(ResultCode::SERVER_ERROR, "account vanished");
            }
            // An empty result leaves the stored country alone. MoveCountry needs the old country,
            // so it must run before account->country is overwritten: a player with 500 energy
            // takes those 500 from the old country's sum to the new one's.
            if (!country->empty() && *country != account->country) {
                EnergyLedger::MoveCountry(db, account->energy, account->country, *country);
                AccountRepository::SetCountry(db, account->id, *country);
                account->country = *country;
            }
            const std::string token = Secrets::RandomHex(TOKEN_BYTES);
            // An empty string is RandomHex's sign of failure; going on would store the hash of an
            // empty token, which is the same for everyone.
            if (token.empty()) {
                return ApiReply::Fail(ResultCode::SERVER_ERROR, "no randomness for a token");
            }
            // The hash is what gets stored; the plain token leaves in this reply.
            AccountRepository::AddToken(db, account->id, Secrets::Sha256Hex(token), now, context.config.tokensPerUser);
            model.uid = static_cast<std::int32_t>(account->id);
            model.username =
                account->name ? *account->name : NameRules::Neutral(context.config.neutralNamePrefix, account->id);
            model.token = token;
            model.rename = account->name ? 1 : 0;
            model.countryCode = account->country;
            model.energy = std::to_string(account->energy);
            model.lastShareDate = account->lastShareAt ? UtcTime::DateTime(*account->lastShareAt) : std::string();
            model.shareEnergy = RequestFields::Cap32(account->shareEnergy);
            model.levels.emplace();  // sent even when empty
            for (const auto& level : ProgressRepository::Levels(db, account->id)) {
                if (IsLevelNumber(level.level)) {
                    model.levels->push_back(Http::Levels{level.level, RequestFields::Cap32(level.percent),
                                                         RequestFields::Cap32(level.attempts),
                                                         RequestFields::Cap32(level.clears)});
                }
            }
            const Collection collection = CollectionRepository::Load(db, account->id);
            model.stamps = StampBook::Pages(context.config.stamps, collection);
            // The set merges base and earned roles without doubles and in ascending order: base 1,
            // 2 and earned 2, 5 give 1, 2, 5.
            std::set<int> roles(context.config.baseRoles.begin(), context.config.baseRoles.end());
            roles.insert(collection.roles.begin(), collection.roles.end());
            for (int role : roles) {
                model.roles.push_back(Http::Role{role});
            }
            return ApiReply::Ok();
        });
}

}  // namespace floe
