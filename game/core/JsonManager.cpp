/*
 * Finds the level to play, reads it and lays it out as a grid of pieces. PlatInfos tries the
 * tutorial, then a chosen level file, a level name and the default level, while the test flag puts
 * the editor's file in place of the chosen path. The parsed level is kept under a key and read
 * again only for another key or a test, but BuildGrid runs on each successful call because the
 * star count may have changed. Failures go through Refuse, which drops the kept level. The country
 * list is loaded apart from this, on first use.
 */
#include "JsonManager.h"

#include <algorithm>

#include "GameConfig.h"
#include "LevelFile.h"
#include "LevelManager.h"
#include "common/rules/PieceKind.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/store/RunTimeControl.h"

namespace floe {

JsonManager& JsonManager::Instance() {
    static JsonManager manager;
    return manager;
}

Result<const PlatGrid*> JsonManager::Refuse(const std::string& message) {
    // Forget everything, so no caller can mistake an older grid for this level.
    lastJsonName.clear();
    jsonLevel.reset();
    platInfos.clear();
    Log::Error(message);
    return Error{message};
}

Result<const PlatGrid*> JsonManager::PlatInfos() {
    std::string path;
    const auto& name = LevelManager::Instance().LevelJsonName();
    bool ownFile = false;
    if (RunTimeControl::Instance()->Guide()) {
        path = GUIDE_PATH;
    } else if (!levelFile.empty()) {
        path = levelFile;
        ownFile = true;
    } else if (name) {
        if (!LevelFile::IsLevelName(*name)) {
            // Cleared on this early way out as well, or the flag would turn the next load into a
            // test.
            GameConfig::SetIsTestLevelTool(false);
            return Refuse("level name \"" + *name + "\" is not a number");
        }
        path = std::string(RunTimeControl::LEVEL_CONFIG_DIR) + "/" + *name;
    } else {
        path = std::string(RunTimeControl::LEVEL_CONFIG_DIR) + "/" + DEFAULT_LEVEL;
    }

    bool testLoad = GameConfig::IsTestLevelTool();
    std::string key =
        testLoad ? TEST_KEY_PREFIX + GameConfig::TestLevelName() : (ownFile ? FILE_KEY_PREFIX + path : path);
    if (testLoad || !jsonLevel || key != lastJsonName) {
        // The flag serves one load only. A test is read again even under the same key, since the
        // editor may have saved the file anew.
        GameConfig::SetIsTestLevelTool(false);
        auto level = ownFile && !testLoad ? ReadLevelFile(path) : ReadLevel(path, testLoad);
        if (!level) return Refuse(level.ErrorMessage());
        lastJsonName = key;
        jsonLevel = std::move(*level);
    }
    platInfos = BuildGrid(*jsonLevel, LevelManager::Instance().StarsTimes(), {offsetX, offsetY}, endIndex, starsList);
    // Points at a member: the next call overwrites the grid and a refusal empties it, so callers
    // must not hold on to it across calls.
    return &platInfos;
}

Result<JsonLevel> JsonManager::ReadLevel(const std::string& path, bool testLoad) {
    if (!testLoad) {
        auto text = Resources::LoadText(path);
        if (!text) return Error{"level file " + path + ": " + text.ErrorMessage()};
        return LevelFile::Parse(*text, path);
    }
    std::string file = GameConfig::TestLevelName() + ".json";
    auto text = LoadLevelJson(file);
    if (!text) return Error{text.ErrorMessage()};
    // The editor writes "music#json"; a file without the music part is JSON alone.
    std::string_view all = *text;
    // Only the first # divides: "song#{...}" gives the music "song" and the JSON "{...}", and
    // later # signs stay in the JSON.
    size_t hash = all.find('#');
    testMusicName = hash == std::string_view::npos ? "" : std::string(all.substr(0, hash));
    std::string_view json = hash == std::string_view::npos ? all : all.substr(hash + 1);
    auto folder = GameConfig::JsonSavePath();
    return LevelFile::Parse(json, folder ? *folder + file : file);
}

Result<JsonLevel> JsonManager::ReadLevelFile(const std::string& file) {
    // Touches no member, so HeadlessRun can try a file before choosing it.
    auto text = Resources::ReadFile(file);
    if (!text) return Error{"level file " + file + ": cannot be read"};
    return LevelFile::Parse(*text, file);
}

Result<std::string> JsonManager::LoadLevelJson(std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos)
        return Error{"level file name \"" + std::string(name) + "\" must be a plain file name"};
    auto folder = GameConfig::JsonSavePath();
    if (!folder) return Error{folder.ErrorMessage()};
    // Nothing is put between the two, so the folder has to end with its own separator.
    std::string file = *folder + std::string(name);
    auto raw = Resources::ReadFile(file);
    if (!raw) return Error{"level file " + file + ": cannot be read"};
    std::string text;
    std::string_view rest = *raw;
    // Brings line ends to one form and closes the last line: "a\r\nb" becomes "a\nb\n".
    while (!rest.empty()) {
        size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        text.append(line);
        text += '\n';
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return text;
}

PlatGrid JsonManager::BuildGrid(JsonLevel& level, int starsTimes, Vec2 offset, int& endIndex,
                                std::vector<int>& starsList) {
    auto& columns = level.up;
    // Provisional: the last column, or -1 for a level without columns. An END entry met below
    // replaces it.
    endIndex = int(columns.size()) - 1;

    // Stars: at every fourth star the columns of the last starsTimes stars are shown, all
    // stars of such a column together. All start hidden, so a later star of a column that
    // was already picked stays shown.
    for (auto& column : columns)
        for (Level& entry : column)
            if (entry.id == IDS::ENERGY) entry.isShow = false;
    starsList.clear();
    for (size_t j = 0; j < columns.size(); ++j) {
        for (const Level& entry : columns[j]) {
            if (entry.id != IDS::ENERGY) continue;
            // One item per star, so a column with two stars is listed twice and counts twice
            // towards the four.
            starsList.push_back(int(j));
            if (starsList.size() % 4 != 0) continue;
            // A negative count picks none and a large one picks all so far. With 2, and stars in
            // columns 3, 5, 8 and 9, the fourth star shows columns 8 and 9; a fifth changes
            // nothing until the eighth arrives.
            size_t picked = size_t(std::clamp(starsTimes, 0, int(starsList.size())));
            for (size_t k = starsList.size() - picked; k < starsList.size(); ++k)
                for (Level& star : columns[size_t(starsList[k])])
                    if (star.id == IDS::ENERGY) star.isShow = true;
        }
    }

    PlatGrid grid(columns.size());
    for (size_t j = 0; j < columns.size(); ++j) {
        int column = int(j);
        // With END in column 20, column 19 lies at 19 x COLUMN_WIDTH, column 20 at 19 x
        // COLUMN_WIDTH + END_PLATFORM_SHIFT and column 21 at 20 x COLUMN_WIDTH +
        // END_PLATFORM_WIDTH.
        float x = column <= endIndex ? column * COLUMN_WIDTH : (column - 1) * COLUMN_WIDTH + END_PLATFORM_WIDTH;
        grid[j].reserve(columns[j].size());
        for (const Level& entry : columns[j]) {
            if (entry.id == IDS::END) {
                endIndex = column;
                // The new x also holds for entries listed after END in the same column; those
                // before it keep the ordinary x.
                x = (column - 1) * COLUMN_WIDTH + END_PLATFORM_SHIFT;
            }
            PlatInfo info;
            info.position = {x + offset.x, offset.y};
            info.platformType = entry.id;
            info.platformHeight = entry.height;
            info.added = entry.added;
            info.offsetHeight = entry.offsety;
            info.isShow = entry.id == IDS::ENERGY && entry.isShow;
            grid[j].push_back(std::move(info));
        }
    }
    return grid;
}

Result<const floe::CountryList*> JsonManager::CountryList() {
    // Tried once: a failed load is kept and logged a single time, and later calls return the same
    // fault without reading again.
    if (!countryList) {
        countryList = floe::CountryList::Load();
        if (!*countryList) Log::Error(countryList->ErrorMessage());
    }
    if (!*countryList) return countryList->Fault();
    return &countryList->Value();
}

std::string JsonManager::GetCountryNameByCode(std::string_view code) {
    if (code.empty()) return {};
    if (!countryNames) {
        // Made before the list is asked for, so after a failed load the map stays empty and each
        // code gives an empty name. The choice of language is fixed here too.
        countryNames.emplace();
        bool china = RunTimeControl::Instance()->build.isLocationChina;
        if (auto list = CountryList())
            for (const auto& country : (*list)->countrylist)
                countryNames->emplace(country.code, china ? country.cn_name : country.name);
    }
    auto it = countryNames->find(code);
    return it == countryNames->end() ? std::string() : it->second;
}

}  // namespace floe
