/*
 * Folds a two-letter country code to upper case and maps it for the ranking; RankingCountry
 * compares exact upper-case text, so it needs what Normalise returned, as "tw" would pass through
 * unmapped.
 */
#include "CountryRules.h"

namespace floe {

std::optional<std::string> CountryRules::Normalise(std::string_view code) {
    if (code.empty()) {
        return std::string();
    }
    if (code.size() != 2) {
        return std::nullopt;
    }
    std::string upper;
    for (char c : code) {
        if (c >= 'a' && c <= 'z') {
            upper.push_back(static_cast<char>(c - 'a' + 'A'));
        } else if (c >= 'A' && c <= 'Z') {
            upper.push_back(c);
        } else {
            return std::nullopt;
        }
    }
    return upper;
}

std::string CountryRules::RankingCountry(std::string_view normalisedCode) {
    if (normalisedCode == "TW" || normalisedCode == "HK" || normalisedCode == "MO") {
        return "CN";
    }
    return std::string(normalisedCode);
}

}  // namespace floe
