/*
 * Parses JSON with two rules beyond the grammar, a depth limit and unique member names, and reads
 * integers without loss.
 */
#include "StrictJson.h"

#include <limits>
#include <set>
#include <string>
#include <vector>

namespace floe {

namespace {
constexpr int MAX_DEPTH = 8;
}

std::optional<nlohmann::json> StrictJson::Parse(std::string_view text) {
    // One set of names per open object, innermost last, so the same name may appear in a parent
    // and its child but not twice in one of them.
    std::vector<std::set<std::string>> keys;
    bool refused = false;
    auto check = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        if (depth > MAX_DEPTH) {
            refused = true;
        }
        if (event == Event::object_start) {
            keys.emplace_back();
        } else if (event == Event::object_end && !keys.empty()) {
            keys.pop_back();
        } else if (event == Event::key && !keys.empty()) {
            if (!keys.back().insert(parsed.get<std::string>()).second) {
                refused = true;
            }
        }
        // Returning false would merely drop this element and let the rest through, so a violation
        // is noted in refused and judged after the parse.
        return true;
    };
    nlohmann::json parsed = nlohmann::json::parse(text.begin(), text.end(), check, false);
    if (parsed.is_discarded() || refused) {
        return std::nullopt;
    }
    return parsed;
}

std::optional<std::int64_t> StrictJson::Integer(const nlohmann::json& value) {
    if (!value.is_number_integer()) {
        return std::nullopt;
    }
    // Larger unsigned values would turn negative in the conversion: 9223372036854775808 is one too
    // many.
    if (value.is_number_unsigned() &&
        value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return std::nullopt;
    }
    return value.get<std::int64_t>();
}

}  // namespace floe
