// A star (ice crystal, kind 11): a trigger that the hero gathers once for one energy.
#pragma once

#include "engine/core/Component.h"

namespace floe {

class Star : public Component {
public:
    bool isAdd = false;  // already gathered

    void OnTriggerEnter(const Collision& collision) override;
};

}  // namespace floe
