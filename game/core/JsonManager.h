// The level reader: picks the level file to play, parses it once, and turns it into the grid
// of platform records on every call, choosing the stars to show and placing the columns.
// A bad file gives an error result naming the file and its first fault; nothing is built.
// It also holds the country list and the names by code.
// Made on first use; lives for the whole launch.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CountryList.h"
#include "JsonLevel.h"
#include "PlatInfo.h"
#include "common/Result.h"
#include "engine/core/Math.h"

namespace floe {

class JsonManager {
public:
    static constexpr float COLUMN_WIDTH = 1.28f;
    static constexpr float END_PLATFORM_WIDTH = 2.56f;  // two columns
    static constexpr float END_PLATFORM_SHIFT = 1.92f;  // its x past the column before it
    static constexpr const char* GUIDE_PATH = "guide";
    static constexpr const char* DEFAULT_LEVEL = "10";
    // Cache key of a test load: its own, so the next normal load rereads the built-in file.
    static constexpr const char* TEST_KEY_PREFIX = "test:";
    // Cache key of a level read from a file of its own.
    static constexpr const char* FILE_KEY_PREFIX = "file:";

    static JsonManager& Instance();

    // The grid for the level to play now: the tutorial while the guide switch is on, else the
    // level file set by SetLevelFile, else "levelsV8/" + the chosen level name, else level 10;
    // the editor's file on a test load.
    // Valid until the next call.
    Result<const PlatGrid*> PlatInfos();

    // The text of `name` in the editor's folder (GameConfig::JsonSavePath), each line
    // followed by a line break. `name` is a plain file name.
    static Result<std::string> LoadLevelJson(std::string_view name);

    // The conversion: stars of every group of four chosen by starsTimes (isShow written
    // back into `level`), x positions with the end platform, `offset` added to all.
    static PlatGrid BuildGrid(JsonLevel& level, int starsTimes, Vec2 offset, int& endIndex,
                              std::vector<int>& starsList);
    // A level file at any path, read and checked as the game reads its own.
    static Result<JsonLevel> ReadLevelFile(const std::string& file);

    // Plays the level file at `path` (any file, for the headless runner and tests) instead of
    // a built-in level; an empty path goes back to the built-in levels.
    void SetLevelFile(std::string path) { levelFile = std::move(path); }
    const std::string& OwnLevelFile() const { return levelFile; }

    const std::string& LastJsonName() const { return lastJsonName; }
    const std::optional<JsonLevel>& Parsed() const { return jsonLevel; }
    int EndIndex() const { return endIndex; }
    const std::vector<int>& StarsList() const { return starsList; }
    // The test play's music, from before the "#" of the edited file; the scene manager takes it.
    const std::string& TestMusicName() const { return testMusicName; }

    // The country list, read on first use; a bad file is logged then and gives its error on
    // every call.
    Result<const floe::CountryList*> CountryList();
    // The country's name, Chinese in the China location, else English; empty for an empty or
    // unlisted code. Codes match as written in the list. The map is made on the first call.
    std::string GetCountryNameByCode(std::string_view code);

    float offsetX = 0;
    float offsetY = 0;

private:
    Result<JsonLevel> ReadLevel(const std::string& path, bool testLoad);
    Result<const PlatGrid*> Refuse(const std::string& message);

    std::string lastJsonName;
    std::optional<JsonLevel> jsonLevel;
    PlatGrid platInfos;
    int endIndex = 0;
    std::vector<int> starsList;
    std::string testMusicName;
    std::string levelFile;
    std::optional<Result<floe::CountryList>> countryList;
    std::optional<std::map<std::string, std::string, std::less<>>> countryNames;
};

}  // namespace floe
