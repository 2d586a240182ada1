/*
 * Loads scenes in stages: the file is read and parsed, a builder fills a detached scene, and
 * activation hands that scene to the engine. Immediate and asynchronous loads share this path and
 * one queue, which BeginFrame works off from the front. A build that fails is dropped before
 * activation, so the running scenes stay as they were. Unloads asked for inside a frame are held
 * by name until EndFrame.
 */
#include "SceneManager.h"

#include <nlohmann/json.hpp>

#include "Engine.h"
#include "GameObject.h"
#include "Log.h"
#include "Resources.h"
#include "Scene.h"
#include "SceneBuilder.h"

namespace floe {
namespace {
std::string SceneResource(const std::string& name) { return "scenes/" + name; }
}  // namespace

// With 32 of 64 objects built this gives 0.9 * 32 / 64 = 0.45. The done test must come first:
// activation drops the builder, and a finished load would otherwise read as 0.
float AsyncLoad::Progress() const {
    if (done) return failed ? 0.0f : 1.0f;
    if (!builder) return 0;
    if (built) return 0.9f;
    size_t total = builder->Total();
    return total == 0 ? 0.0f : 0.9f * float(builder->Built()) / float(total);
}

SceneManager::SceneManager(Engine& engine) : engine(engine) {}
SceneManager::~SceneManager() = default;

bool SceneManager::Exists(const std::string& name) {
    return Resources::Find(SceneResource(name), ResourceKind::TEXT).has_value();
}

Result<std::unique_ptr<SceneBuilder>> SceneManager::Prepare(const std::string& name, Scene& into) {
    std::string file = SceneResource(name) + ".json";
    auto text = Resources::LoadText(SceneResource(name));
    if (!text) return Error{"scene \"" + name + "\" not found: no " + file + " under " + Resources::Root().string()};
    // Parsing with exceptions off yields a discarded value for bad JSON, which is turned into an
    // error result.
    auto parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_discarded()) return Error{file + ": not valid JSON"};
    auto document = std::make_shared<const nlohmann::json>(std::move(parsed));
    auto builder = std::make_unique<SceneBuilder>(file, document, into);
    if (!builder->QueueSceneObjects()) return Error{builder->ErrorText()};
    return builder;
}

// Starts like an asynchronous load, then builds everything in this call. Success inside a frame
// means built and queued, not yet running.
Status SceneManager::LoadScene(const std::string& name, LoadMode mode) {
    auto load = LoadSceneAsync(name, mode, true);
    if (load->Failed()) return Error{"scene \"" + name + "\" could not be loaded"};
    load->builder->BuildSome(SIZE_MAX);
    load->built = true;
    if (!load->builder->Finish()) {
        Log::Error("scene \"" + name + "\" not loaded:\n" + load->builder->ErrorText());
        load->failed = load->done = true;
        std::erase(loads, load);
        return Error{load->builder->ErrorText()};
    }
    // Inside a frame the load stays queued with built set, so BeginFrame has only to activate it,
    // after the loads queued ahead of it.
    if (!engine.InFrame()) {
        Activate(*load);
        std::erase(loads, load);
    }
    return Status::Success();
}

// The result is never null. If the file is absent or malformed, the load comes back already done
// and failed and does not enter the queue, so callers should check Failed().
std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(const std::string& name, LoadMode mode, bool allowActivation) {
    auto load = std::make_shared<AsyncLoad>();
    load->sceneName = name;
    load->mode = mode;
    load->allowActivation = allowActivation;
    load->scene = std::make_unique<Scene>(name);
    auto builder = Prepare(name, *load->scene);
    if (!builder) {
        Log::Error(builder.ErrorMessage());
        load->failed = load->done = true;
        return load;
    }
    load->builder = std::move(*builder);
    loads.push_back(load);
    return load;
}

// Needs a load whose Finish succeeded. In SINGLE mode the running scenes go before the new one is
// added, except the kept scene, whose objects outlive the change.
void SceneManager::Activate(AsyncLoad& load) {
    if (load.mode == LoadMode::SINGLE) {
        for (Scene* running : engine.RunningScenes())
            if (running != &engine.KeptScene()) engine.RemoveScene(running);
    }
    std::vector<GameObject*> keep = load.builder->keep;
    // Taken before the move below, which leaves load.scene empty.
    Scene* raw = load.scene.get();
    engine.AddScene(std::move(load.scene), load.mode == LoadMode::SINGLE);
    for (GameObject* object : keep) GameObject::KeepAcrossLoads(object);
    load.done = true;
    load.builder.reset();
    Log::Debug("scene \"" + raw->Name() + "\" loaded");
}

void SceneManager::BeginFrame() {
    // One load advances per frame, in the order they were asked for.
    for (size_t i = 0; i < loads.size(); ++i) {
        // A pointer of its own keeps the record alive even if the queue changes during activation.
        auto load = loads[i];
        if (!load->built) {
            // Building and activating take separate frames: 150 objects at 64 per frame need three
            // frames (64, 64, 22), and the scene goes live in the fourth at the earliest.
            if (load->builder->BuildSome(OBJECTS_PER_FRAME)) {
                load->built = true;
                if (!load->builder->Finish()) {
                    Log::Error("scene \"" + load->sceneName + "\" not loaded:\n" + load->builder->ErrorText());
                    load->failed = load->done = true;
                    loads.erase(loads.begin() + long(i));
                }
            }
            return;
        }
        // A held load keeps its place at the front, so those behind it wait as well.
        if (!load->allowActivation) return;
        Activate(*load);
        loads.erase(loads.begin() + long(i));
        return;
    }
}

Status SceneManager::UnloadScene(const std::string& name) {
    if (!GetScene(name)) return Error{"scene \"" + name + "\" is not loaded"};
    if (engine.InFrame()) {
        unloads.push_back(name);
    } else {
        engine.RemoveScene(GetScene(name));
    }
    return Status::Success();
}

void SceneManager::EndFrame() {
    // Looked up again by name, because the scene may have gone since the request; a name no longer
    // found is skipped.
    for (const std::string& name : unloads)
        if (Scene* scene = GetScene(name)) engine.RemoveScene(scene);
    unloads.clear();
}

Scene* SceneManager::GetScene(const std::string& name) const {
    for (Scene* scene : engine.RunningScenes())
        if (scene->Name() == name) return scene;
    return nullptr;
}

}  // namespace floe
