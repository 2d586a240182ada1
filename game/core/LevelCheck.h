// Checks one level file for the level tools: a path, or a level name ("10", "guide")
// resolved under the data folder. Used by floe-levelcheck; a solver can build on Load.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "JsonLevel.h"
#include "common/Result.h"

namespace floe {

struct LevelSummary {
    std::string file;  // as resolved
    size_t columns = 0;
    size_t stars = 0;
    int endColumn = -1;  // the column of the end platform that play uses
};

class LevelCheck {
public:
    struct Loaded {
        std::filesystem::path file;
        JsonLevel level;
    };
    // Resolves and parses `fileOrName`; the error names the file and its first fault.
    static Result<Loaded> Load(std::string_view fileOrName);
    static LevelSummary Summarise(const Loaded& loaded);
    // The line floe-levelcheck prints for one argument: "FILE: ok, ..." or "FILE: fault".
    static std::string Report(std::string_view fileOrName, bool& ok);
};

}  // namespace floe
