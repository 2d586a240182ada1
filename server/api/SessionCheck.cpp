/*
 * Checks a request's uid and token against the stored token hashes and, for changes, goes on to
 * load the account. Both steps use the caller's connection, so they belong to the same transaction
 * as the change that follows.
 */
#include "SessionCheck.h"

#include "RequestFields.h"
#include "Secrets.h"
#include "storage/AccountRepository.h"

#include <limits>

namespace floe {

Result<std::int64_t, ApiReply> SessionCheck::Authenticate(const ApiRequest& request, SqlConnection& db,
                                                          const ServerConfig& config, bool tokenRequired) {
    const auto uid = RequestFields::Int(request, "uid", 1, std::numeric_limits<std::int32_t>::max());
    if (!uid) {
        return ApiReply::Fail(ResultCode::NOT_SIGNED_IN, "uid missing or invalid; sign in again");
    }
    const std::string* token = request.Field("token");
    if (!token) {
        if (tokenRequired) {
            return ApiReply::Fail(ResultCode::NOT_SIGNED_IN, "token missing; sign in again");
        }
        return *uid;
    }
    // The lookup uses the token's hash, since the plain token is not what is stored. An age equal
    // to the lifetime still passes; one second more is refused.
    const auto issuedAt = AccountRepository::TokenIssuedAt(db, *uid, Secrets::Sha256Hex(*token));
    if (!issuedAt || request.Now() - *issuedAt > config.tokenLifetimeSeconds) {
        return ApiReply::Fail(ResultCode::NOT_SIGNED_IN, "uid and token do not belong together; sign in again");
    }
    return *uid;
}

Result<Account, ApiReply> SessionCheck::SignedInAccount(const ApiRequest& request, SqlConnection& db,
                                                        const ServerConfig& config) {
    const auto session = Authenticate(request, db, config, true);
    if (!session) {
        return session.Fault();
    }
    // A valid token is not enough: the account may still be absent, and that gets a reply as well.
    auto account = AccountRepository::LoadForUpdate(db, *session);
    if (!account) {
        return ApiReply::Fail(ResultCode::NOT_SIGNED_IN, "no such player; sign in again");
    }
    return std::move(*account);
}

}  // namespace floe
