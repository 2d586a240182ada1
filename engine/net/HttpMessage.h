// One HTTP exchange as the transport sees it: what is sent, and what came back.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace floe {

struct HttpRequest {
    enum class Method { POST, GET };

    std::string url;  // https:// only
    Method method = Method::POST;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;  // sent with POST; ignored for GET
    // A PEM file of the certificate authorities to trust; empty: the system's store. The
    // server's certificate and name are checked either way.
    std::string caFile;
};

struct HttpReply {
    // 0 when no HTTP answer came back (refused, unreachable, certificate rejected, ...).
    long status = 0;
    std::string body;
    // Why the exchange failed before a status arrived; empty when one did.
    std::string error;

    bool Answered() const { return status != 0; }
};

}  // namespace floe
