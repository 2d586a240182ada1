// The checks every API request passes before any handler runs: the body
// form, field count and length limits, valid UTF-8, no repeated field, the
// signature (constant-time) and the "time" window. Only the body is read;
// the query string that some requests repeat it in is ignored.
#pragma once

#include "ApiReply.h"
#include "ApiRequest.h"
#include "Result.h"
#include "ServerConfig.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace floe {

class RequestGate {
public:
    RequestGate(std::string signingKey, const ServerConfig& config);

    // The request, or the reply that refuses it.
    Result<ApiRequest, ApiReply> Admit(std::string_view body, std::string remoteAddress, std::int64_t now) const;

private:
    std::string signingKey;
    const ServerConfig& config;
};

}  // namespace floe
