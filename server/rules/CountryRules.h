// Country codes: what a player may send, and the country a player counts
// for in the country ranking (the client shows "TW", "HK" and "MO" as "CN").
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace floe {

class CountryRules {
public:
    // "" stays ""; two ASCII letters become upper case; anything else is refused.
    static std::optional<std::string> Normalise(std::string_view code);

    static std::string RankingCountry(std::string_view normalisedCode);
};

}  // namespace floe
