/*
 * Collects column and star counts for a fixed list of level names. Load looks for a file per name,
 * hands its text to Read and stores either the facts or a line in problems, so one bad level does
 * not stop the others. After loading, Find answers from the map alone and touches no files.
 */
#include "LevelCatalog.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace floe {

namespace {

constexpr int FIRST_KIND = 1;
constexpr int LAST_KIND = 14;
constexpr int STAR_KIND = 11;
constexpr int MIN_COLUMNS = 4;  // three start columns and the end platform

// Gives two names per track, the track times ten and that plus one: track 3 yields "30" and "31".
// With "guide" that makes 17 names.
std::vector<std::string> LevelNames() {
    std::vector<std::string> names;
    for (int track = 1; track <= 8; ++track) {
        names.push_back(std::to_string(track * 10));
        names.push_back(std::to_string(track * 10 + 1));
    }
    names.push_back("guide");
    return names;
}

// A missing path or a folder gives nothing, so the caller can try its next candidate; the
// error_code overload keeps the file test from throwing. An empty file still counts as found and
// is refused later by Read.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in.good() && !in.eof()) {
        return std::nullopt;
    }
    return text.str();
}

}  // namespace

// The last argument of parse turns a syntax error into a discarded value instead of an exception.
// On failure the reason goes into `error`; on success `error` is left untouched.
std::optional<LevelFacts> LevelCatalog::Read(const std::string& jsonText, std::string& error) {
    const auto level = nlohmann::json::parse(jsonText, nullptr, false);
    if (level.is_discarded() || !level.is_object() || !level.contains("up") || !level.at("up").is_array()) {
        error = "not a level: needs an object with an \"up\" list";
        return std::nullopt;
    }
    LevelFacts facts;
    for (const auto& column : level.at("up")) {
        if (!column.is_array()) {
            // facts.columns counts the columns already finished, so in these messages it is the
            // zero-based index of the current one.
            error = "column " + std::to_string(facts.columns) + " is not a list";
            return std::nullopt;
        }
        for (const auto& entry : column) {
            // A missing id becomes 0, below the lowest kind, and an entry that is not an object
            // becomes null, which is no integer. Both therefore fail the single test below.
            const auto id = entry.is_object() ? entry.value("id", nlohmann::json(0)) : nlohmann::json();
            if (!id.is_number_integer() || id.get<int>() < FIRST_KIND || id.get<int>() > LAST_KIND) {
                error = "column " + std::to_string(facts.columns) + " holds an entry without a kind 1 to 14";
                return std::nullopt;
            }
            if (id.get<int>() == STAR_KIND) {
                ++facts.stars;
            }
        }
        ++facts.columns;
    }
    if (facts.columns < MIN_COLUMNS) {
        error = "a level needs at least " + std::to_string(MIN_COLUMNS) + " columns";
        return std::nullopt;
    }
    return facts;
}

LevelCatalog LevelCatalog::Load(const std::string& levelsDir) {
    LevelCatalog catalog;
    const std::filesystem::path dir(levelsDir);
    for (const auto& name : LevelNames()) {
        // Order matters: the name with ".json" wins over the bare name, and for the guide the
        // levels folder wins over its parent. The first readable file settles the choice, even if
        // Read then refuses it.
        std::vector<std::filesystem::path> candidates = {dir / (name + ".json"), dir / name};
        if (name == "guide") {
            candidates.push_back(dir.parent_path() / "guide.json");
            candidates.push_back(dir.parent_path() / "guide");
        }
        std::optional<std::string> text;
        std::filesystem::path found;
        for (const auto& candidate : candidates) {
            text = ReadFile(candidate);
            if (text) {
                found = candidate;
                break;
            }
        }
        if (!text) {
            catalog.problems.push_back("level " + name + ": no file in " + levelsDir);
            continue;
        }
        std::string error;
        const auto facts = Read(*text, error);
        if (!facts) {
            catalog.problems.push_back("level " + name + " (" + found.string() + "): " + error);
            continue;
        }
        catalog.levels[name] = *facts;
    }
    return catalog;
}

bool LevelCatalog::IsLevelName(const std::string& name) {
    static const std::vector<std::string> NAMES = LevelNames();
    return std::find(NAMES.begin(), NAMES.end(), name) != NAMES.end();
}

// The pointer refers to an entry inside this catalog's map, so it must not outlive the catalog.
// Null covers both a name that is no level and a level whose file failed to load.
const LevelFacts* LevelCatalog::Find(const std::string& config) const {
    const auto found = levels.find(config);
    return found == levels.end() ? nullptr : &found->second;
}

}  // namespace floe
