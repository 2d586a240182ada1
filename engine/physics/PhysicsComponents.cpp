/*
 * Ties each type name to its class through a templated call, so a new physics component needs a
 * line here and its header included.
 */
#include "PhysicsComponents.h"

#include "BoxCollider.h"
#include "PhysicsSettings.h"
#include "Rigidbody.h"
#include "SpringJoint.h"
#include "engine/core/ComponentRegistry.h"

namespace floe {

void RegisterPhysicsComponents(ComponentRegistry& registry) {
    registry.Register<Rigidbody>("Rigidbody");
    registry.Register<BoxCollider>("BoxCollider");
    registry.Register<SpringJoint>("SpringJoint");
    registry.Register<PhysicsSettings>("PhysicsSettings");
}

}  // namespace floe
