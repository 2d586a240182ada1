/*
 * Turns an argument into a file, parses it and boils the level down to a few counts and one line
 * of text. Report drives the path: Load gives either the parsed level or an error message, and
 * Summarise runs only on a level that loaded.
 */
#include "LevelCheck.h"

#include "JsonManager.h"
#include "LevelFile.h"
#include "common/rules/PieceKind.h"
#include "engine/core/Resources.h"
#include "game/store/RunTimeControl.h"

namespace floe {
namespace fs = std::filesystem;

Result<LevelCheck::Loaded> LevelCheck::Load(std::string_view fileOrName) {
    std::string arg(fileOrName);
    std::error_code ec;
    std::optional<fs::path> file;
    // A file on disk wins over a level name, so a file called 10 in the working directory is taken
    // before the built-in level 10.
    if (fs::is_regular_file(arg, ec)) {
        file = fs::path(arg);
    } else if (LevelFile::IsLevelName(arg)) {
        file = Resources::Find(std::string(RunTimeControl::LEVEL_CONFIG_DIR) + "/" + arg, ResourceKind::TEXT);
    } else if (arg == JsonManager::GUIDE_PATH) {
        file = Resources::Find(arg, ResourceKind::TEXT);
    }
    if (!file) return Error{arg + ": no such file or level under " + Resources::Root().string()};
    auto text = Resources::ReadFile(*file);
    if (!text) return Error{file->string() + ": cannot be read"};
    auto level = LevelFile::Parse(*text, file->string());
    if (!level) return Error{level.ErrorMessage()};
    return Loaded{*file, std::move(*level)};
}

LevelSummary LevelCheck::Summarise(const Loaded& loaded) {
    LevelSummary summary;
    summary.file = loaded.file.string();
    summary.columns = loaded.level.up.size();
    for (size_t c = 0; c < loaded.level.up.size(); ++c)
        for (const Level& entry : loaded.level.up[c]) {
            if (entry.id == IDS::ENERGY) ++summary.stars;
            // A later end platform overwrites an earlier one. Parse refuses a level without any,
            // so -1 does not survive for a loaded level.
            if (entry.id == IDS::END) summary.endColumn = int(c);
        }
    return summary;
}

std::string LevelCheck::Report(std::string_view fileOrName, bool& ok) {
    auto loaded = Load(fileOrName);
    ok = loaded.Ok();
    if (!ok) return loaded.ErrorMessage();
    LevelSummary s = Summarise(*loaded);
    return s.file + ": ok, " + std::to_string(s.columns) + " columns, " + std::to_string(s.stars) +
           " stars, end column " + std::to_string(s.endColumn);
}

}  // namespace floe
