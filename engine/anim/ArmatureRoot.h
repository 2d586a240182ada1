// Marks the object an Armature built its parts under, so the armature can tell when
// someone else has destroyed it.
#pragma once

#include "engine/core/Component.h"

namespace floe {

class ArmatureRoot : public Component {};

}  // namespace floe
