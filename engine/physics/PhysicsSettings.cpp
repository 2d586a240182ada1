/*
 * Awake copies the loaded gravity into the current module once, so Load has to run first; without
 * a module it only warns.
 */
#include "PhysicsSettings.h"

#include "PhysicsModule.h"
#include "engine/core/FieldReader.h"

namespace floe {

void PhysicsSettings::Load(FieldReader& fields) { fields.Read("gravity", gravity); }

void PhysicsSettings::Awake() {
    if (PhysicsModule* module = PhysicsModule::Current()) {
        module->SetGravity(gravity);
    } else {
        PhysicsModule::WarnMissing(*this);
    }
}

}  // namespace floe
