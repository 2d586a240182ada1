// Reads and checks the level file format. A file is refused whole, with its first fault
// named (column and entry), so nothing is ever built from a broken file.
#pragma once

#include <string>
#include <string_view>

#include "JsonLevel.h"
#include "common/Result.h"

namespace floe {

class LevelFile {
public:
    static constexpr size_t MIN_COLUMNS = 4;  // progress divides by columns - 3

    // `label` names the file in the error ("levelsV8/10", a path).
    static Result<JsonLevel> Parse(std::string_view text, std::string_view label);
    // Level names are decimal numbers ("10" .. "81").
    static bool IsLevelName(std::string_view name);
};

}  // namespace floe
