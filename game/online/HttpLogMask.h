// Request and reply texts as the debug log may show them: the values of "token",
// "accessToken" and "signature" replaced by asterisks, in form bodies, query strings and
// JSON replies alike.
#pragma once

#include <string>
#include <string_view>

#include "HttpFields.h"

namespace floe {

class HttpLogMask {
public:
    static constexpr const char* MASK = "******";

    static bool IsSecret(std::string_view key);
    // The fields serialised as they are sent, secrets masked.
    static std::string Form(const HttpFields& fields);
    // An address whose query string holds fields.
    static std::string Url(const std::string& url);
    // A reply: JSON members with a secret name anywhere in it, whatever their value.
    static std::string Reply(const std::string& text);
};

}  // namespace floe
