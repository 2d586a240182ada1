// Level files for tests: columns of piece kinds, written as the editor writes them.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/JsonLevel.h"

namespace floe::test {

// Each inner list is one column's kinds; heights are 0.
inline std::string LevelText(const std::vector<std::vector<int>>& columns) {
    nlohmann::json up = nlohmann::json::array();
    for (const auto& column : columns) {
        nlohmann::json entries = nlohmann::json::array();
        for (int id : column) entries.push_back({{"id", id}, {"height", 0}, {"offsety", 0}, {"added", ""}});
        up.push_back(entries);
    }
    return nlohmann::json{{"up", up}}.dump();
}

inline JsonLevel LevelOf(const std::vector<std::vector<int>>& columns) {
    JsonLevel level;
    for (const auto& column : columns) {
        level.up.emplace_back();
        for (int id : column) level.up.back().push_back(Level{id, 0, 0, "", false});
    }
    return level;
}

// Three start pillars, `middle`, then the end platform.
inline std::vector<std::vector<int>> Framed(std::vector<std::vector<int>> middle) {
    std::vector<std::vector<int>> columns = {{1}, {1}, {1}};
    for (auto& c : middle) columns.push_back(std::move(c));
    columns.push_back({12});
    return columns;
}

}  // namespace floe::test
