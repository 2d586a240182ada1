/*
 * Checks the scene's level name when the component loads, and on Play hands it to the level
 * manager and loads the game scene.
 */
#include "FrontPage.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/core/HeadlessRun.h"
#include "game/core/JsonManager.h"
#include "game/core/LevelFile.h"
#include "game/core/LevelManager.h"
#include "game/store/RunTimeControl.h"

namespace floe {

void FrontPage::Load(FieldReader& f) {
    f.Read("level", level);
    if (!LevelFile::IsLevelName(level)) f.Fail("level", "not a level name: " + level);
}

void FrontPage::Play() {
    // All run state is set before the load call, so the game scene starts with this level chosen.
    RunTimeControl::Instance()->SetGuide(false);
    JsonManager::Instance().SetLevelFile("");
    LevelManager::Instance().SetLevelJsonName(level);
    if (Status loaded = Engine::Current().Scenes().LoadScene(HeadlessRun::GAME_SCENE); !loaded)
        Log::Error(loaded.ErrorMessage());
}

}  // namespace floe
