// Reading members of the JSON objects that line lists hold. A member that is absent (or null
// for texts) keeps the record's default; a member of the wrong type makes the whole item
// unreadable, so the caller skips it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace floe {

class RecordJson {
public:
    using Json = nlohmann::ordered_json;

    static bool Read(const Json& object, const char* name, std::string& out);
    static bool Read(const Json& object, const char* name, std::optional<std::string>& out);
    static bool Read(const Json& object, const char* name, int& out);
    static bool Read(const Json& object, const char* name, bool& out);
    // The text of an optional value: null when absent.
    static Json Text(const std::optional<std::string>& value) { return value ? Json(*value) : Json(nullptr); }
};

}  // namespace floe
