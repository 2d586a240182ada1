/*
 * Enters the test components in the global registry under the type names that scene data uses.
 */
#include "TestComponents.h"

#include "engine/core/ComponentRegistry.h"

namespace floe::test {

void RegisterTestComponents() {
    auto& registry = ComponentRegistry::Global();
    registry.Register<Recorder>("Recorder");
    registry.Register<Spawner>("Spawner");
    registry.Register<Counter>("Counter");
}

}  // namespace floe::test
