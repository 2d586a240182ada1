// The level catalogue's values the level reader needs: the tracks and their names, the level
// to play, how many stars of every four are shown, and the next-level flag.
// Made on first use; lives for the whole launch.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace floe {

class LevelManager {
public:
    static constexpr int LEVEL_NUM = 8;  // tracks

    static LevelManager& Instance();

    // Track index -> display name, in the language chosen at first use (Chinese for the
    // China location); not rebuilt afterwards.
    const std::map<int, std::string>& NameList();
    static const char* TrackName(int index, bool chinese);

    int StarsTimes() const { return starsTimes; }
    void SetStarsTimes(int value) { starsTimes = value; }
    const std::optional<std::string>& LevelJsonName() const { return levelJsonName; }
    void SetLevelJsonName(std::optional<std::string> name) { levelJsonName = std::move(name); }

    // The player moved on to the next level; readers clear it.
    bool isNext = false;

private:
    int starsTimes = 3;
    std::optional<std::string> levelJsonName;
    std::optional<std::map<int, std::string>> nameList;
};

}  // namespace floe
