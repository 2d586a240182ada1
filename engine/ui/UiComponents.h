// Registers the interface controls and particles under the type names scene data uses:
// "Button", "TextField", "ScrollBar", "ScrollRect", "GridLayout", "ContentSizeFitter",
// "ParticleEmitter".
#pragma once

namespace floe {

class ComponentRegistry;

void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace floe
