// Player names: what a chosen name may be, the key under which two names
// count as the same, and the neutral name of a player who has chosen none.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace floe {

enum class NameVerdict {
    OK,
    TOO_LONG,     // more characters than allowed
    NOT_ALLOWED,  // empty, invisible or control characters, or a neutral name
};

class NameRules {
public:
    // Without leading and trailing ASCII white space.
    static std::string Trim(std::string_view name);

    // `name` is trimmed valid-or-not UTF-8; characters are code points.
    static NameVerdict Check(std::string_view name, std::size_t maxChars, std::string_view neutralPrefix);

    // ASCII letters folded to lower case: "Ice" and "ICE" are the same name.
    static std::string Key(std::string_view name);

    static std::string Neutral(std::string_view neutralPrefix, std::int64_t uid);
};

}  // namespace floe
