/*
 * Owns the scenes and drives their components and the plugged-in modules through each frame.
 * Components pass through Awake, OnEnable and Start before their per-frame hooks, and flags on
 * each component record how far it has come, so hooks are not repeated. Changes to the tree bump a
 * shared version number, which tells the cached list of active components to rebuild. Queued
 * objects are told of their end and freed late in the frame, while removing a scene does the same
 * for its whole tree at once.
 */
#include "Engine.h"

#include <algorithm>
#include <cassert>

#include "Component.h"
#include "GameObject.h"
#include "Log.h"
#include "Scene.h"
#include "SceneManager.h"

namespace floe {
namespace {
Engine* current = nullptr;
constexpr const char* KEPT_SCENE_NAME = "KeepAcrossLoads";
}  // namespace

// Engines nest like a stack: a new one becomes current and its destructor restores the one before.
// They must therefore be destroyed in reverse order of creation.
Engine::Engine() : sceneManager(std::make_unique<SceneManager>(*this)) {
    previous = current;
    current = this;
}

Engine::~Engine() {
    // Free objects while this engine is still current, so their hooks can reach it.
    for (auto& scene : scenes)
        for (EngineModule* m : modules) m->SceneUnloading(*scene);
    scenes.clear();
    sceneManager.reset();
    current = previous;
}

Engine& Engine::Current() {
    assert(current && "no engine");
    return *current;
}

bool Engine::HasCurrent() { return current != nullptr; }

void Engine::AddModule(EngineModule* module) { modules.push_back(module); }
void Engine::RemoveModule(EngineModule* module) { std::erase(modules, module); }

void Engine::AddModuleBefore(EngineModule* module, EngineModule* before) {
    auto at = std::find(modules.begin(), modules.end(), before);
    modules.insert(at, module);
}

Scene& Engine::KeptScene() {
    if (!keptScene) {
        auto scene = std::make_unique<Scene>(KEPT_SCENE_NAME);
        // Set directly instead of through MakeLive, because a scene created here has no objects to
        // wake yet.
        scene->live = true;
        keptScene = scene.get();
        scenes.insert(scenes.begin(), std::move(scene));
        StructureChanged();
    }
    return *keptScene;
}

std::vector<Scene*> Engine::RunningScenes() const {
    std::vector<Scene*> list;
    for (const auto& s : scenes)
        if (s->live) list.push_back(s.get());
    return list;
}

void Engine::AddScene(std::unique_ptr<Scene> scene, bool makeActive) {
    Scene* raw = scene.get();
    scenes.push_back(std::move(scene));
    // The first scene becomes active even when the caller did not ask for it. This comes before
    // MakeLive so that Awake and OnEnable hooks already see the right active scene.
    if (makeActive || !activeScene) activeScene = raw;
    MakeLive(*raw);
}

void Engine::RemoveScene(Scene* scene) {
    auto it = std::find_if(scenes.begin(), scenes.end(), [&](const auto& s) { return s.get() == scene; });
    if (it == scenes.end()) return;
    StructureChanged();
    // Disabling comes first because Disable skips destroyed components; the other way round,
    // OnDisable would not be sent.
    for (const auto& root : scene->roots) Disable(*root);
    for (const auto& root : scene->roots) MarkDestroyed(*root);
    // The scene's objects are about to be freed, so entries left in the queue would dangle when
    // FlushDestroyed reads them.
    std::erase_if(destroyQueue, [&](GameObject* o) { return o->scene == scene; });
    for (EngineModule* m : modules) m->SceneUnloading(*scene);
    // Holds the scene until the function returns, so its objects are freed only after it has left
    // the list and activeScene points elsewhere.
    std::unique_ptr<Scene> owned = std::move(*it);
    scenes.erase(it);
    if (activeScene == scene) {
        activeScene = nullptr;
        // Falls back to the most recently added scene that is left. The kept scene is passed over,
        // so activeScene stays null when no other remains.
        for (auto rit = scenes.rbegin(); rit != scenes.rend(); ++rit)
            if ((*rit).get() != keptScene) {
                activeScene = rit->get();
                break;
            }
    }
}

void Engine::MakeLive(Scene& scene) {
    scene.live = true;
    StructureChanged();
    // Everyone is awake before anyone is enabled, so Awake may look up its peers.
    std::vector<GameObject*> roots;
    // Raw pointers are copied first, since a hook may add roots and reallocate the scene's own
    // list.
    for (const auto& r : scene.roots) roots.push_back(r.get());
    for (GameObject* r : roots) AwakeAndEnable(*r);
}

// Works on one tree in two passes over a parent-first list: the first wakes components, the second
// enables them. Inactive objects are left out with everything below them, and get their turn when
// they are activated.
void Engine::AwakeAndEnable(GameObject& object) {
    if (!object.ActiveInHierarchy()) return;
    StructureChanged();
    std::vector<GameObject*> order;
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (!o->activeSelf || o->destroyed) continue;
        order.push_back(o);
        // Pushed in reverse so the first child is popped first: children A, B go on as B, A and
        // are visited as A, B.
        for (auto it = o->children.rbegin(); it != o->children.rend(); ++it) stack.push_back(it->get());
    }
    for (GameObject* o : order) {
        // Indexed, with the size read afresh each time, because a hook may attach components to
        // this object and reallocate the vector.
        for (size_t i = 0; i < o->components.size(); ++i) {
            Component* c = o->components[i].get();
            // The enabled flag is not asked here: a disabled component on an active object is
            // still woken, just not enabled.
            if (!c->awoken && !c->destroyed) {
                c->awoken = true;
                c->RegisterInstance();
                c->Awake();
            }
        }
    }
    for (GameObject* o : order) {
        // An Awake in the first pass may have deactivated this object or one of its parents.
        if (!o->ActiveInHierarchy()) continue;
        for (size_t i = 0; i < o->components.size(); ++i) {
            Component* c = o->components[i].get();
            if (c->enabled && c->awoken && !c->enabledCalled && !c->destroyed) {
                // Set before the hook, so a component that disables itself inside OnEnable still
                // gets the matching OnDisable.
                c->enabledCalled = true;
                c->OnEnable();
            }
        }
    }
}

void Engine::Disable(GameObject& object) {
    StructureChanged();
    for (auto& c : object.components)
        if (c->enabledCalled && !c->destroyed) {
            c->enabledCalled = false;
            c->OnDisable();
        }
    for (auto& child : object.children)
        if (child->activeSelf) Disable(*child);
}

void Engine::ComponentAttached(Component& component) {
    StructureChanged();
    // Nothing is lost on an inactive object: AwakeAndEnable finds the component still unwoken when
    // the object is activated.
    if (!component.owner->ActiveInHierarchy()) return;
    component.awoken = true;
    component.RegisterInstance();
    component.Awake();
    if (component.enabled && !component.destroyed && component.owner->ActiveInHierarchy()) {
        component.enabledCalled = true;
        component.OnEnable();
    }
}

// wasActive is the state through all parents, taken before the change. Toggling a child of an
// inactive parent gives false both times, so no hook runs.
void Engine::ActivationChanged(GameObject& object, bool wasActive) {
    bool isActive = object.ActiveInHierarchy();
    if (isActive == wasActive) return;
    if (isActive) {
        AwakeAndEnable(object);
    } else {
        Disable(object);
    }
}

void Engine::MarkDestroyed(GameObject& root) {
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->destroyed = true;
        for (auto& c : o->components) {
            // Components that were never woken get no OnDestroy, but are still marked. Cancelling
            // follows the hook, so it also covers calls the hook itself schedules.
            if (c->awoken && !c->destroyed) c->OnDestroy();
            c->destroyed = true;
            scheduler.CancelAll(c.get());
        }
        for (auto& child : o->children) stack.push_back(child.get());
    }
}

void Engine::QueueDestroy(GameObject* object) {
    // An object is queued once; a repeated entry would be read in FlushDestroyed after the first
    // had freed it.
    if (std::find(destroyQueue.begin(), destroyQueue.end(), object) == destroyQueue.end())
        destroyQueue.push_back(object);
}

const std::vector<Component*>& Engine::ActiveComponents() const {
    // The version starts at 1 and the cached one at 0, so the first call collects. The returned
    // list is rewritten after a later change, which is why callers that run hooks copy it.
    if (cachedVersion != structureVersion) {
        activeCache.clear();
        CollectActive(activeCache);
        cachedVersion = structureVersion;
    }
    return activeCache;
}

void Engine::CollectActive(std::vector<Component*>& list) const {
    std::vector<GameObject*> stack;
    for (const auto& scene : scenes) {
        if (!scene->live) continue;
        for (auto it = scene->roots.rbegin(); it != scene->roots.rend(); ++it) stack.push_back(it->get());
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            if (!o->activeSelf || o->destroyed) continue;
            // Components that have not started are included, because RunStarts finds its work in
            // this list.
            for (const auto& c : o->components)
                if (c->enabled && c->awoken && !c->destroyed) list.push_back(c.get());
            for (auto it = o->children.rbegin(); it != o->children.rend(); ++it) stack.push_back(it->get());
        }
    }
}

void Engine::ForEachActive(const std::function<void(Component&)>& hook) {
    // Per-frame hooks wait for Start, so a component never updates before it has started.
    // A copy: hooks may change the tree, and with it the cached list.
    const std::vector<Component*> snapshot = ActiveComponents();
    const uint64_t version = structureVersion;
    for (Component* c : snapshot) {
        // While nothing changed, the snapshot still holds exactly the active components.
        bool active = structureVersion == version || c->IsActiveAndEnabled();
        // A component disabled by an earlier hook is skipped within the same pass; one added
        // during the pass is not in the snapshot and waits for the next.
        if (c->started && active) hook(*c);
    }
}

void Engine::RunStarts() {
    // Start may create components; loop until none is left waiting.
    for (int round = 0; round < 16; ++round) {
        bool any = false;
        const std::vector<Component*> snapshot = ActiveComponents();
        for (Component* c : snapshot) {
            if (c->started || !c->IsActiveAndEnabled()) continue;
            c->started = true;
            any = true;
            c->Start();
        }
        if (!any) return;
    }
}

void Engine::FlushDestroyed() {
    while (!destroyQueue.empty()) {
        std::vector<GameObject*> batch;
        // Swapped out because OnDestroy may queue further objects; they land in the emptied queue
        // and the outer loop takes them next.
        batch.swap(destroyQueue);
        StructureChanged();
        componentsToFree = true;
        for (GameObject* object : batch) {
            // Already marked through an ancestor earlier in the batch, so its hooks have run.
            if (object->destroyed) continue;
            if (object->ActiveInHierarchy()) Disable(*object);
            MarkDestroyed(*object);
        }
        for (GameObject* object : batch) {
            auto& owner = object->parent ? object->parent->children : object->scene->roots;
            std::erase_if(owner, [&](const auto& p) { return p.get() == object; });
        }
    }
    // Freeing walks every tree, so only when something was destroyed.
    if (!componentsToFree) return;
    componentsToFree = false;
    for (const auto& scene : scenes)
        for (const auto& root : scene->roots) root->RemoveDestroyedComponents();
}

void Engine::Frame(float realSeconds) {
    inFrame = true;
    sceneManager->BeginFrame();
    int steps = clock.BeginFrame(realSeconds);
    // Run before the physics steps so new components get their first FixedUpdate, and again after
    // them for components created during those steps.
    RunStarts();
    for (int i = 0; i < steps; ++i) {
        ForEachActive([](Component& c) { c.FixedUpdate(); });
        for (EngineModule* m : modules) m->PhysicsStep(GameClock::FIXED_STEP);
        clock.CompleteFixedStep();
    }
    for (EngineModule* m : modules) m->BeforeUpdate();
    RunStarts();
    ForEachActive([](Component& c) { c.Update(); });
    scheduler.Tick();
    for (EngineModule* m : modules) m->AfterUpdate();
    ForEachActive([](Component& c) { c.LateUpdate(); });
    for (EngineModule* m : modules) m->Draw();
    ForEachActive([](Component& c) { c.EndOfFrame(); });
    for (EngineModule* m : modules) m->EndFrame();
    // Freed only after the modules' EndFrame, so drawing and end-of-frame code can still reach
    // objects destroyed during this frame.
    FlushDestroyed();
    sceneManager->EndFrame();
    inFrame = false;
}

void Engine::ApplicationPause(bool paused) {
    // Unlike the per-frame hooks, this also reaches components that have not started, and does not
    // check again whether an earlier hook disabled them.
    const std::vector<Component*> snapshot = ActiveComponents();
    for (Component* c : snapshot) c->OnApplicationPause(paused);
}

void Engine::ApplicationQuit() {
    const std::vector<Component*> snapshot = ActiveComponents();
    for (Component* c : snapshot) c->OnApplicationQuit();
}

}  // namespace floe
