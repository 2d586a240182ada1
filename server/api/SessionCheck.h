// Whether "uid" and "token" of a request belong together: the token's hash
// must be stored for that uid and not be older than the token lifetime.
#pragma once

#include "ApiReply.h"
#include "ApiRequest.h"
#include "Result.h"
#include "ServerConfig.h"
#include "storage/Account.h"
#include "storage/SqlConnection.h"

#include <cstdint>

namespace floe {

class SessionCheck {
public:
    // With `tokenRequired` false a request may name a uid without a token
    // (the ranking request of a caller that supplies "uid" itself); a token
    // that is present is always checked. A refused request gets its reply.
    static Result<std::int64_t, ApiReply> Authenticate(const ApiRequest& request, SqlConnection& db,
                                                       const ServerConfig& config, bool tokenRequired);
    // The signed-in caller's account (token required), locked for the change the request makes.
    static Result<Account, ApiReply> SignedInAccount(const ApiRequest& request, SqlConnection& db,
                                                     const ServerConfig& config);
};

}  // namespace floe
