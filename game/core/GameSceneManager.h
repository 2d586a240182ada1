// Runs an edited level in test mode: the editor's Test loads the game scene with this set, the
// hero then plays by itself with the file's music, and the first death returns to the editor.
// Kept across scene loads, since test mode is set in the editor's scene and read in the game's.
#pragma once

#include <string>

#include "engine/core/SingleInstance.h"

namespace floe {

class GameSceneManager : public SingleInstance<GameSceneManager> {
public:
    static constexpr const char* INSTANCE_NAME = "GameSceneManager";
    static constexpr const char* GAME_SCENE = "Main-unlimited";
    static constexpr const char* EDITOR_SCENE = "Test";

    void Awake() override;

    // From the editor: logs the music chosen, loads the game scene and plays it in test mode.
    void PlayScene(const std::string& musicName);
    // Leaves test mode and goes back to the editor (after a test run's death).
    void ReturnToEditor();

    bool IsTest() const { return isTest; }
    void SetTest(bool test) { isTest = test; }
    // Test mode of the one in play, without making one.
    static bool InTest();

    std::string testMusicBg;
    std::string testJsonName;

private:
    bool isTest = false;
};

}  // namespace floe
