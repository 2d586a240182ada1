// The signature every API request carries: the values of all fields except
// "signature", ordered by key (byte order), joined by "#", followed by "#"
// and the shared signing key, then MD5 hex. Client and server both use it.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace floe {

class RequestSigner {
public:
    static constexpr std::string_view SIGNATURE_FIELD = "signature";

    // The text that is digested; a "signature" entry in `fields` is skipped.
    static std::string SigningText(const std::map<std::string, std::string>& fields, std::string_view key);

    // MD5 hex of SigningText.
    static std::string Signature(const std::map<std::string, std::string>& fields, std::string_view key);
};

}  // namespace floe
