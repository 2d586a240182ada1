/*
 * Fills the registry the caller passes with three component classes, each under its scene type
 * name.
 */
#include "AnimComponents.h"

#include "Animation.h"
#include "Animator.h"
#include "Armature.h"
#include "engine/core/ComponentRegistry.h"

namespace floe {

void RegisterAnimComponents(ComponentRegistry& registry) {
    registry.Register<Animation>("Animation");
    registry.Register<Animator>("Animator");
    registry.Register<Armature>("Armature");
}

}  // namespace floe
