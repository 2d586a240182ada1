/*
 * Holds the editor's test settings in one static state for the whole program, so they survive a
 * change of scene, and builds the folder path for edited level files.
 */
#include "GameConfig.h"

#include "engine/device/Device.h"

namespace floe {

namespace {
struct ConfigState {
    bool isTestLevelTool = false;
    std::string testLevelName;
};
ConfigState& State() {
    static ConfigState state;
    return state;
}
}  // namespace

Result<std::string> GameConfig::JsonSavePath() {
    auto folder = Device::CacheFolder();
    // The folder's error is passed on, so a caller must check the result before using the path.
    if (!folder) return Error{folder.ErrorMessage()};
    return folder->string() + "/";
}

bool GameConfig::IsTestLevelTool() { return State().isTestLevelTool; }
void GameConfig::SetIsTestLevelTool(bool value) { State().isTestLevelTool = value; }
const std::string& GameConfig::TestLevelName() { return State().testLevelName; }
void GameConfig::SetTestLevelName(std::string name) { State().testLevelName = std::move(name); }

}  // namespace floe
