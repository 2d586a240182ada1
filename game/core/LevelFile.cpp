/*
 * Turns JSON text into a JsonLevel or an error with the first fault found. Parse checks the outer
 * shape, then ReadColumns goes through columns and entries and hands each entry to ReadEntry,
 * which uses ReadInt for the numbers. The helpers report a fault as text, where an empty string
 * means success, and each caller puts the position in front. The playable columns must pass in
 * full, while the spare ones may fail without harm to the level.
 */
#include "LevelFile.h"

#include <nlohmann/json.hpp>

#include "common/rules/PieceKind.h"

namespace floe {

namespace {

using Json = nlohmann::json;

std::string At(size_t column, size_t entry) {
    return "column " + std::to_string(column) + ", entry " + std::to_string(entry);
}

// Empty when the member is absent or fits; otherwise the fault.
std::string ReadInt(const Json& entry, const char* name, int& out) {
    auto it = entry.find(name);
    if (it == entry.end()) return "";
    // The unsigned test comes first because a value above the int64_t range would wrap when read
    // as int64_t: 18446744073709551615 would become -1 and pass. A number written as 3.0 is
    // refused too, since it parses as a float.
    if (!it->is_number_integer() || (it->is_number_unsigned() && it->get<uint64_t>() > uint64_t(INT32_MAX)) ||
        it->get<int64_t>() < INT32_MIN || it->get<int64_t>() > INT32_MAX)
        return std::string("\"") + name + "\" is not a whole number";
    out = it->get<int>();
    return "";
}

// Empty when the entry reads; otherwise the fault, to follow "column C, entry E".
std::string ReadEntry(const Json& json, Level& level) {
    if (!json.is_object()) return " is not an object";
    // An absent member leaves the value already in `level`, so a file may omit what it does not
    // need.
    for (auto [name, slot] :
         {std::pair{"id", &level.id}, std::pair{"height", &level.height}, std::pair{"offsety", &level.offsety}}) {
        if (std::string fault = ReadInt(json, name, *slot); !fault.empty()) return ": " + fault;
    }
    if (auto it = json.find("added"); it != json.end()) {
        if (!it->is_string()) return ": \"added\" is not a text";
        level.added = it->get<std::string>();
    }
    if (auto it = json.find("isShow"); it != json.end()) {
        if (!it->is_boolean()) return ": \"isShow\" is not true or false";
        level.isShow = it->get<bool>();
    }
    return "";
}

// The columns of `json`; the first fault, if any, goes to `fault`.
std::vector<std::vector<Level>> ReadColumns(const Json& json, bool checkKinds, std::string& fault) {
    std::vector<std::vector<Level>> columns(json.size());
    // The break in the inner loop leaves only the entries; the test of `fault` here is what stops
    // the remaining columns, so the first fault is the one reported.
    for (size_t c = 0; c < json.size() && fault.empty(); ++c) {
        const Json& column = json[c];
        if (!column.is_array()) {
            fault = "column " + std::to_string(c) + " is not an array";
            break;
        }
        columns[c].resize(column.size());
        for (size_t e = 0; e < column.size(); ++e) {
            Level& level = columns[c][e];
            if (std::string f = ReadEntry(column[e], level); !f.empty()) {
                fault = At(c, e) + f;
                break;
            }
            // The check runs after ReadEntry, so an entry without an "id" is judged by the default
            // kind.
            if (checkKinds && (level.id < IDS::FIRST_FILE_ID || level.id > IDS::LAST_FILE_ID)) {
                fault = At(c, e) + ": kind " + std::to_string(level.id) + " is outside " +
                        std::to_string(IDS::FIRST_FILE_ID) + " to " + std::to_string(IDS::LAST_FILE_ID);
                break;
            }
        }
    }
    return columns;
}

}  // namespace

Result<JsonLevel> LevelFile::Parse(std::string_view text, std::string_view label) {
    auto fail = [&](const std::string& fault) { return Error{"level file " + std::string(label) + ": " + fault}; };
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::parse_error& e) {
        return fail("not valid JSON (at byte " + std::to_string(e.byte) + ")");
    }
    if (!json.is_object()) return fail("expected one object with an \"up\" array");
    auto up = json.find("up");
    if (up == json.end() || !up->is_array()) return fail("no \"up\" array of columns");
    if (up->size() < MIN_COLUMNS)
        return fail(std::to_string(up->size()) + " columns; a level needs at least " + std::to_string(MIN_COLUMNS));

    JsonLevel level;
    std::string fault;
    level.up = ReadColumns(*up, true, fault);
    // After a fault the columns are only partly filled, so this test must come before anything
    // looks at them.
    if (!fault.empty()) return fail(fault);
    bool hasEnd = false;
    for (const auto& column : level.up)
        for (const Level& entry : column) hasEnd = hasEnd || entry.id == IDS::END;
    if (!hasEnd) return fail("no end platform (kind " + std::to_string(IDS::END) + ")");

    // `down` is not played; a well-formed one is kept for the editor, anything else dropped.
    if (auto down = json.find("down"); down != json.end() && down->is_array()) {
        // A fault string of its own keeps a bad `down` from refusing a level whose `up` is good.
        std::string downFault;
        auto columns = ReadColumns(*down, false, downFault);
        if (downFault.empty()) level.down = std::move(columns);
    }
    return level;
}

bool LevelFile::IsLevelName(std::string_view name) {
    // Nine digits at most, so the largest name, 999999999, still fits an int. Leading zeros pass.
    if (name.empty() || name.size() > 9) return false;
    for (char c : name)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace floe
