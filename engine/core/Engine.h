// The frame loop over the running scenes. One engine is current at a time; the windowed
// game, the headless runner and every test drive it through Frame().
//
// One frame: scene loads due -> Start for new components -> physics steps (components'
// hooks, then modules) -> input -> Start again -> per-frame hooks -> scheduled calls ->
// animation -> late hooks -> drawing -> end-of-frame hooks -> destroyed objects freed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EngineModule.h"
#include "GameClock.h"
#include "Scheduler.h"

namespace floe {

class Component;
class GameObject;
class Scene;
class SceneManager;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    GameClock& Clock() { return clock; }
    Scheduler& Calls() { return scheduler; }
    SceneManager& Scenes() { return *sceneManager; }

    void AddModule(EngineModule* module);
    // Runs `module` just ahead of `before` (appended when `before` is not added).
    void AddModuleBefore(EngineModule* module, EngineModule* before);
    void RemoveModule(EngineModule* module);
    template <class T>
    T* FindModule() const {
        for (EngineModule* m : modules)
            if (auto* t = dynamic_cast<T*>(m)) return t;
        return nullptr;
    }

    // Runs one frame that lasted realSeconds of wall time.
    void Frame(float realSeconds);
    void Quit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }
    void ApplicationPause(bool paused);
    void ApplicationQuit();

    // Running scenes in load order; the keep-across-loads scene first when it exists.
    std::vector<Scene*> RunningScenes() const;
    Scene* ActiveScene() const { return activeScene; }
    Scene& KeptScene();

    // Every active and enabled component of type T in the running scenes.
    template <class T>
    std::vector<T*> FindComponents() const {
        std::vector<T*> found;
        for (Component* c : ActiveComponents())
            if (auto* t = dynamic_cast<T*>(c)) found.push_back(t);
        return found;
    }
    template <class T>
    T* FindComponent() const {
        for (Component* c : ActiveComponents())
            if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    // Cached between changes of the tree: every change that can alter the answer calls
    // StructureChanged.
    const std::vector<Component*>& ActiveComponents() const;
    static void StructureChanged() { ++structureVersion; }
    // A component was taken off its object: freed at the end of the frame.
    void ComponentDestroyed() {
        StructureChanged();
        componentsToFree = true;
    }

    // Used by GameObject and the scene manager.
    void QueueDestroy(GameObject* object);
    void ComponentAttached(Component& component);
    void ActivationChanged(GameObject& object, bool wasActive);
    void MakeLive(Scene& scene);
    // Objects just placed into a live scene: wake and enable what is active.
    void ObjectsArrived(GameObject& root) { AwakeAndEnable(root); }
    bool InFrame() const { return inFrame; }
    void AddScene(std::unique_ptr<Scene> scene, bool makeActive);
    void RemoveScene(Scene* scene);
    void SetActiveScene(Scene* scene) { activeScene = scene; }

private:
    void CollectActive(std::vector<Component*>& list) const;
    void RunStarts();
    void FlushDestroyed();
    // Marks the object and everything below it destroyed, calling OnDestroy where woken.
    void MarkDestroyed(GameObject& root);
    void ForEachActive(const std::function<void(Component&)>& hook);
    void AwakeAndEnable(GameObject& object);
    void Disable(GameObject& object);

    GameClock clock;
    Scheduler scheduler{clock};
    std::unique_ptr<SceneManager> sceneManager;
    std::vector<EngineModule*> modules;
    std::vector<std::unique_ptr<Scene>> scenes;
    Scene* activeScene = nullptr;
    Scene* keptScene = nullptr;
    std::vector<GameObject*> destroyQueue;
    bool quitRequested = false;
    bool inFrame = false;
    bool componentsToFree = false;
    static inline uint64_t structureVersion = 1;
    mutable uint64_t cachedVersion = 0;
    mutable std::vector<Component*> activeCache;
    Engine* previous = nullptr;
};

}  // namespace floe
