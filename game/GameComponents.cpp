#include "game/GameComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/online/RunTimeControl.h"

namespace floe {

void RegisterGameComponents(ComponentRegistry& registry) {
    registry.Register<RunTimeControl>("RunTimeControl");
}

}  // namespace floe
