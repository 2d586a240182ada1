/*
 * Prepares a run that needs no player: ChooseLevel stores the level choice where JsonManager later
 * looks for it, and AutoPlay polls for a hero and starts it.
 */
#include "HeadlessRun.h"

#include <filesystem>

#include "Hero.h"
#include "JsonManager.h"
#include "LevelFile.h"
#include "LevelManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameClock.h"
#include "game/store/RunTimeControl.h"

namespace floe {

Status HeadlessRun::ChooseLevel(const std::string& level) {
    if (level == JsonManager::GUIDE_PATH) {
        RunTimeControl::Instance()->SetGuide(true);
        return Status::Success();
    }
    if (LevelFile::IsLevelName(level)) {
        RunTimeControl::Instance()->SetGuide(false);
        // A level file outranks a level name in JsonManager::PlatInfos, so one set earlier has to
        // be cleared for the name to count.
        JsonManager::Instance().SetLevelFile("");
        LevelManager::Instance().SetLevelJsonName(level);
        return Status::Success();
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(level, ec))
        return Error{"--level " + level + ": neither a level name (10 ... 81, guide) nor a level file"};
    // Refused now, or the run would play an empty scene to its time limit.
    if (auto read = JsonManager::ReadLevelFile(level); !read) return Error{read.ErrorMessage()};
    RunTimeControl::Instance()->SetGuide(false);
    JsonManager::Instance().SetLevelFile(level);
    return Status::Success();
}

void HeadlessRun::AutoPlay(Engine& engine, std::function<bool()> ready) {
    engine.Calls().Repeat(0, GameClock::FIXED_STEP, [ready = std::move(ready)] {
        // Looked up anew on each tick, since a scene load brings another hero whose autoPlay has
        // its own value. Once the hero hops or its run is over, the tick no longer calls
        // StartGame.
        Hero* hero = Hero::Existing();
        if (!hero || (ready && !ready())) return;
        hero->autoPlay = true;
        if (hero->BlInit() && !hero->IsGameBegin() && !hero->IsGameOver()) hero->StartGame();
    });
}

}  // namespace floe
