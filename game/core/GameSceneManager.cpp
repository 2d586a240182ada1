/*
 * Switches test mode on along with a load of the game scene and off along with a load of the
 * editor scene, on an object kept across both.
 */
#include "GameSceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/store/RunTimeControl.h"

namespace floe {

void GameSceneManager::Awake() { GameObject::KeepAcrossLoads(&Object()); }

bool GameSceneManager::InTest() {
    GameSceneManager* manager = Existing();
    return manager && manager->IsTest();
}

void GameSceneManager::PlayScene(const std::string& musicName) {
    Log::Info("ChooseMuiscText.text" + musicName);
    testMusicBg = musicName;
    Engine::Current().Scenes().LoadSceneAsync(GAME_SCENE);
    // JsonManager looks at this flag first when it picks a level path; left set, it would pick the
    // tutorial's.
    RunTimeControl::Instance()->SetGuide(false);
    isTest = true;
}

void GameSceneManager::ReturnToEditor() {
    isTest = false;
    Engine::Current().Scenes().LoadSceneAsync(EDITOR_SCENE);
}

}  // namespace floe
