// Parsing of the JSON a request carries in "data": well-formed, not nested
// deeper than a few levels, and without a member named twice in one object.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string_view>

namespace floe {

class StrictJson {
public:
    static std::optional<nlohmann::json> Parse(std::string_view text);

    // A JSON integer that fits a signed 64-bit value.
    static std::optional<std::int64_t> Integer(const nlohmann::json& value);
};

}  // namespace floe
