// Registers the physics components under the type names scene data uses: "Rigidbody",
// "BoxCollider", "SpringJoint" and "PhysicsSettings".
#pragma once

namespace floe {

class ComponentRegistry;

void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace floe
