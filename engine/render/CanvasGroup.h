// Settings for a whole branch of an interface: alpha multiplies every graphic below, and a
// group that does not block raycasts lets the pointer through to what lies beneath.
// `interactable` is for the controls to read (a non-interactable branch ignores presses).
#pragma once

#include "engine/core/Component.h"

namespace floe {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;

    void Load(FieldReader& fields) override;
};

}  // namespace floe
