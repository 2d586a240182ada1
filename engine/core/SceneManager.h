// Loads scenes by name from data/scenes/NAME.json, replacing the running ones or on top;
// asynchronously with activation held back; unloads. A scene that fails to load changes nothing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Result.h"

namespace floe {

class Engine;
class Scene;
class SceneBuilder;

enum class LoadMode { SINGLE, ADDITIVE };

class AsyncLoad {
public:
    const std::string& SceneName() const { return sceneName; }
    // Rises to 0.9 while building; stays there while activation is held; 1 once active.
    float Progress() const;
    bool IsDone() const { return done; }
    bool Failed() const { return failed; }
    bool AllowActivation() const { return allowActivation; }
    void SetAllowActivation(bool allow) { allowActivation = allow; }

private:
    friend class SceneManager;
    std::string sceneName;
    LoadMode mode = LoadMode::SINGLE;
    bool allowActivation = true;
    bool done = false, failed = false, built = false;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<SceneBuilder> builder;
};

class SceneManager {
public:
    static constexpr size_t OBJECTS_PER_FRAME = 64;  // async build budget

    explicit SceneManager(Engine& engine);
    ~SceneManager();

    static bool Exists(const std::string& name);
    // Builds now; the swap happens at once outside a frame, else at the start of the next one.
    Status LoadScene(const std::string& name, LoadMode mode = LoadMode::SINGLE);
    std::shared_ptr<AsyncLoad> LoadSceneAsync(const std::string& name, LoadMode mode = LoadMode::SINGLE,
                                              bool allowActivation = true);
    // Takes the scene down at the end of the frame (at once outside a frame).
    Status UnloadScene(const std::string& name);
    Scene* GetScene(const std::string& name) const;

    void BeginFrame();
    void EndFrame();

private:
    Result<std::unique_ptr<SceneBuilder>> Prepare(const std::string& name, Scene& into);
    void Activate(AsyncLoad& load);

    Engine& engine;
    std::vector<std::shared_ptr<AsyncLoad>> loads;
    std::vector<std::string> unloads;
};

}  // namespace floe
