// Registers every component type of the game under the name scene data uses.
#pragma once

namespace floe {
class ComponentRegistry;
void RegisterGameComponents(ComponentRegistry& registry);
}  // namespace floe
