// Registers the animation components under the type names scene data uses:
// "Animation", "Animator" and "Armature".
#pragma once

namespace floe {

class ComponentRegistry;

void RegisterAnimComponents(ComponentRegistry& registry);

}  // namespace floe
