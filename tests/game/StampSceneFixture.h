// The game scene with the stamp templates put where the scene file takes them: the reveal
// "Result/Stamp" under "BackGround", the chooser "Result/Stamps" in
// place of the result screen's "Stamps". The scene is the shipped one, edited in a resource
// folder of the test's own whose every other entry is the shipped data.
#pragma once

#include <filesystem>
#include <string>

#include "GameSceneFixture.h"
#include "StampsFixture.h"
#include "engine/core/Resources.h"
#include "game/screens/Pause.h"
#include "game/store/LevelProgress.h"

namespace floe::test {

inline nlohmann::json* ChildNamed(nlohmann::json& parent, const std::string& name) {
    for (nlohmann::json& child : parent["children"])
        if (child.value("name", "") == name) return &child;
    return nullptr;
}

inline nlohmann::json* RootNamed(nlohmann::json& scene, const std::string& name) {
    for (nlohmann::json& object : scene["objects"])
        if (object.value("name", "") == name) return &object;
    return nullptr;
}

class StampSceneFixture : public GameSceneFixture {
protected:
    StampSceneFixture() {
        namespace fs = std::filesystem;
        const fs::path shipped = FLOE_SOURCE_DATA;
        const fs::path root = temp.path / "res";
        fs::create_directories(root / "scenes");
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "scenes")
                fs::create_directory_symlink(entry.path(), root / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(shipped / "scenes"))
            if (entry.path().filename() != "Main-unlimited.json")
                fs::create_symlink(entry.path(), root / "scenes" / entry.path().filename());
        nlohmann::json scene = nlohmann::json::parse(ReadWholeFile(shipped / "scenes" / "Main-unlimited.json"));
        nlohmann::json* background = ChildNamed(*RootNamed(scene, "Main Camera"), "BackGround");
        (*background)["children"].push_back({{"name", "Stamp"}, {"prefab", "Result/Stamp"}});
        *ChildNamed(*ChildNamed(*RootNamed(scene, "Canvas"), "Pause"), "Stamps") = {{"name", "Stamps"},
                                                                                    {"prefab", "Result/Stamps"}};
        WriteFile(root / "scenes" / "Main-unlimited.json", scene.dump(1));
        Resources::SetRoot(root);
        StampsManager::Instance() = StampsManager();
        PrefsManager::SetLang("en");
    }
    ~StampSceneFixture() override { Resources::SetRoot(FLOE_TEST_DATA); }

    // The scene on level 10 for a signed-in player holding these pages.
    ::testing::AssertionResult LoadWithPages(const std::vector<Http::PageModel>& pages) {
        SignIn("41");
        LevelProgress::Instance().InitLevels(std::vector<Http::Levels>{});
        PrefsManager::SetLevelIndex(0);
        JsonManager::Instance().SetLevelFile("");
        LevelManager::Instance().SetLevelJsonName(std::string("10"));
        RunTimeControl::Instance()->SetGuide(false);
        Status loaded = session->LoadScene("Main-unlimited");
        if (!loaded) return ::testing::AssertionFailure() << loaded.ErrorMessage();
        StampsManager::Instance().InitData(pages);
        Step(2);
        if (!Pause::Existing()) return ::testing::AssertionFailure() << "no result screen";
        return ::testing::AssertionSuccess();
    }
    Pause& Result() { return *Pause::Existing(); }
};

}  // namespace floe::test
