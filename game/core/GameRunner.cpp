/*
 * Keeps one runner reachable through a static handle and starts delayed calls on it. Instance
 * repairs the registration when the handle is empty, so callers need no setup.
 */
#include "GameRunner.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace floe {
namespace {

Handle<GameRunner>& Current() {
    static Handle<GameRunner> current;
    return current;
}

}  // namespace

void GameRunner::RegisterInstance() { Current() = this; }

GameObject* GameRunner::Holder() {
    GameRunner* runner = Current().Get();
    return runner ? &runner->Object() : nullptr;
}

GameRunner* GameRunner::Instance() {
    if (GameRunner* runner = Current().Get()) return runner;
    GameObject* holder = GameObject::Find(HOLDER_NAME);
    if (!holder) holder = GameObject::Create(HOLDER_NAME);
    GameObject::KeepAcrossLoads(holder);
    // A runner already on the holder is registered again instead of adding a second one.
    if (GameRunner* runner = holder->GetComponent<GameRunner>()) {
        Current() = runner;
        return runner;
    }
    return holder->AddComponent<GameRunner>();  // registers itself while waking
}

void GameRunner::Wait(float seconds, std::function<void()> callback) {
    Log::Info("waittime");
    // The runner is passed as the call's owner, not the object that asked, so the wait does not
    // hang on that object.
    Engine::Current().Calls().Delay(seconds, std::move(callback), this);
}

}  // namespace floe
