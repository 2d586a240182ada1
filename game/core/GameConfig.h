// Settings shared by the game and the level editor: where edited level files live and
// whether the next load is the editor's test play.
#pragma once

#include <string>

#include "common/Result.h"

namespace floe {

class GameConfig {
public:
    // The per-user cache folder (owner-only) followed by "/": the editor writes level files
    // there and the game plays them, so it must not be a folder others can write to.
    static Result<std::string> JsonSavePath();

    // Set by the editor's Test button: the next level load reads the edited file.
    static bool IsTestLevelTool();
    static void SetIsTestLevelTool(bool value);
    // The edited file's name without ".json", chosen in the editor.
    static const std::string& TestLevelName();
    static void SetTestLevelName(std::string name);
};

}  // namespace floe
