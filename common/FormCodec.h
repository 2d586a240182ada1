// The request body form: key=value pairs joined by "&". Values (and keys)
// may be percent-encoded; only %XX sequences are decoded ("+" stays "+"),
// so a value the sender left raw arrives unchanged unless it holds "%".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace floe {

class FormCodec {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    // Percent-encodes every byte outside A-Z a-z 0-9 - . _ ~ (UTF-8 bytes too).
    static std::string Encode(std::string_view text);

    // Decodes %XX sequences; nothing when a "%" is not followed by two hex digits.
    static std::optional<std::string> Decode(std::string_view text);

    // Splits a body into decoded pairs in their order. Each entry is split at
    // its first "=", so a raw "=" inside a value survives. An empty body gives
    // no pairs; an entry without "=" or with a bad escape makes it fail.
    static std::optional<Fields> Parse(std::string_view body);

    // Joins pairs as key=value&key=value with both sides encoded.
    static std::string Build(const Fields& fields);
};

}  // namespace floe
