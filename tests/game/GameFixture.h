// Every game test starts from nothing: its own private data folder (so its own settings
// store, device id and cache), nobody signed in, fresh managers, the store build selected
// and resources from the test data folder.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/device/Device.h"
#include "engine/device/SettingsStore.h"
#include "game/core/GameConfig.h"
#include "game/core/JsonManager.h"
#include "game/core/LevelManager.h"
#include "game/store/AppData.h"
#include "game/store/PrefsManager.h"
#include "game/store/RunTimeControl.h"

namespace floe::test {

// A folder of our own under the system's temporary folder, removed at the end.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "floe-game-test-XXXXXX").string();
        char* made = ::mkdtemp(pattern.data());
        if (!made) throw std::runtime_error("mkdtemp failed");
        path = made;
    }
    ~TemporaryFolder() {
        std::error_code ec;
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

inline std::string ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class GameFixture : public ::testing::Test {
protected:
    GameFixture() {
        Resources::SetRoot(FLOE_TEST_DATA);
        Device::SetDataFolder(temp.path / "data");
        SettingsStore::CloseShared();
        PrefsManager::SetClock({});
        AppData::Instance() = AppData();
        LevelManager::Instance() = LevelManager();
        JsonManager::Instance() = JsonManager();
        GameConfig::SetIsTestLevelTool(false);
        GameConfig::SetTestLevelName("");
        EXPECT_TRUE(RunTimeControl::SelectBuild("store").Ok());
    }
    ~GameFixture() override {
        SettingsStore::CloseShared();
        Device::SetDataFolder({});
        PrefsManager::SetClock({});
    }
    SettingsStore& Store() { return SettingsStore::Shared(); }
    void SignIn(const std::string& uid) {
        UserModel user;
        user.uid = uid;
        AppData::Instance().SetUserModel(user);
    }

    TemporaryFolder temp;
};

// A fixture with a running engine, for the scene objects.
class EngineGameFixture : public GameFixture {
protected:
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Frame(GameClock::FRAME_TIME);
    }
    Engine engine;
};

}  // namespace floe::test
