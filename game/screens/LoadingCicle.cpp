/*
 * Turns its object by a fixed angle on each update.
 */
#include "LoadingCicle.h"

#include "engine/core/GameObject.h"

namespace floe {

void LoadingCicle::Update() { GetTransform().localRotation += STEP_DEGREES; }

}  // namespace floe
