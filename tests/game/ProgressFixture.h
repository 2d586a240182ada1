// A game fixture for the level progress and the game record: its own resource folder where
// tests write the level files they "play", the level progress list fresh for every test, and
// no progress reporter left behind.
#pragma once

#include "GameFixture.h"
#include "LevelText.h"
#include "game/store/LevelProgress.h"
#include "game/store/ProgressReporter.h"

namespace floe::test {

class ProgressFixture : public EngineGameFixture {
protected:
    ProgressFixture() {
        Resources::SetRoot(temp.path / "res");
        LevelProgress::Instance() = LevelProgress();
        RunTimeControl::Instance()->SetGuide(false);
    }
    ~ProgressFixture() override {
        ProgressReporter::Register(nullptr);
        Resources::SetRoot(FLOE_TEST_DATA);
    }
    // The level reader reads the built-in level `name`, as a run of it does.
    void Play(const std::string& name) {
        WriteFile(temp.path / "res" / "levelsV8" / name, LevelText(Framed({{1}, {1}, {1}})));
        LevelManager::Instance().SetLevelJsonName(name);
        auto grid = JsonManager::Instance().PlatInfos();
        ASSERT_TRUE(grid.Ok()) << grid.ErrorMessage();
    }
};

}  // namespace floe::test
