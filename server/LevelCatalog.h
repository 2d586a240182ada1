// The column and crystal counts of the game's level files, read once at
// start: the sixteen levels "10".."81" from the levels folder and the
// tutorial "guide" from that folder or its parent. A missing or broken file
// leaves its level unknown, and runs of an unknown level are refused.
#pragma once

#include "rules/RunRules.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace floe {

class LevelCatalog {
public:
    static LevelCatalog Load(const std::string& levelsDir);
    // Facts of one level file's text; nothing when it is not a playable level.
    static std::optional<LevelFacts> Read(const std::string& jsonText, std::string& error);

    // One of the game's level names ("10".."81", "guide"), whether or not its file was found.
    static bool IsLevelName(const std::string& name);

    const LevelFacts* Find(const std::string& config) const;
    std::size_t Size() const { return levels.size(); }
    const std::vector<std::string>& Problems() const { return problems; }

private:
    std::map<std::string, LevelFacts> levels;
    std::vector<std::string> problems;
};

}  // namespace floe
