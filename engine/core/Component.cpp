/*
 * Switches components on and off. Hooks go out at once only in a live scene on an active object;
 * otherwise just the flag changes, and the engine sends the hooks on activation.
 */
#include "Component.h"

#include "Engine.h"
#include "GameObject.h"
#include "Scene.h"

namespace floe {

Transform& Component::GetTransform() const { return owner->GetTransform(); }

bool Component::IsActiveAndEnabled() const { return enabled && !destroyed && owner && owner->ActiveInHierarchy(); }

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    Engine::StructureChanged();
    if (!owner || !owner->OwnerScene() || !owner->OwnerScene()->IsLive() || !owner->ActiveInHierarchy()) return;
    if (value) {
        if (!awoken) {
            awoken = true;
            RegisterInstance();
            Awake();
        }
        if (!enabledCalled) {
            enabledCalled = true;
            OnEnable();
        }
    } else if (enabledCalled) {
        // Cleared before the hook, so a deactivation nested inside OnDisable cannot send it a
        // second time.
        enabledCalled = false;
        OnDisable();
    }
}

}  // namespace floe
