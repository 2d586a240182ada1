// Marks a hazard object (a trap, an icicle): any contact of the hero with it is death by collision.
#pragma once

#include "engine/core/Component.h"

namespace floe {

class DieCollision : public Component {
public:
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace floe
