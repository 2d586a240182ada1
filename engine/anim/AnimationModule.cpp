#include "AnimationModule.h"

#include <algorithm>
#include <vector>

#include "AnimatedComponent.h"
#include "engine/core/Engine.h"

namespace floe {
namespace {
std::vector<AnimatedComponent*>& Tracked() {
    static std::vector<AnimatedComponent*> tracked;
    return tracked;
}
}  // namespace

void AnimationModule::Track(AnimatedComponent* component) {
    if (component->tracked) return;
    component->tracked = true;
    Tracked().push_back(component);
}

void AnimationModule::Untrack(AnimatedComponent* component) {
    if (!component->tracked) return;
    component->tracked = false;
    std::erase(Tracked(), component);
}

void AnimationModule::AfterUpdate() {
    // A step may enable, disable or destroy components (clips that hide objects, callbacks),
    // so walk a copy and skip whoever has left the list or gone inactive meanwhile.
    std::vector<Handle<AnimatedComponent>> snapshot(Tracked().begin(), Tracked().end());
    const GameClock& clock = Engine::Current().Clock();
    for (auto& handle : snapshot) {
        AnimatedComponent* c = handle.Get();
        if (!c || !c->tracked || !c->IsActiveAndEnabled()) continue;
        c->Animate(clock);
    }
}

}  // namespace floe
