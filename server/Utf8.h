// UTF-8 decoding and validity: stored texts and JSON replies must never
// carry broken bytes, and name rules count code points.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace floe {

class Utf8 {
public:
    // Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
    static bool IsValid(std::string_view text);
    // The code points of well-formed text; nothing otherwise.
    static std::optional<std::u32string> Decode(std::string_view text);

private:
    // Decodes the code point at `i` and moves `i` past it.
    static bool Next(std::string_view text, std::size_t& i, char32_t& point);
};

}  // namespace floe
