#include "game/GameComponents.h"

#include "engine/core/ComponentRegistry.h"

namespace floe {

void RegisterGameComponents(ComponentRegistry& registry) {
    (void)registry;  // each subsystem adds its controllers here as it lands
}

}  // namespace floe
