// The waiting spinner: turns while it is shown.
#pragma once

#include "engine/core/Component.h"

namespace floe {

class LoadingCicle : public Component {
public:
    static constexpr float STEP_DEGREES = -1.5f;  // a frame

    void Update() override;
};

}  // namespace floe
