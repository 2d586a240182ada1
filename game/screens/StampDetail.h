// The close button of a stamp's detail view: hides the view, the nearest object named
// "StampDetail" at or above the button (so the button's scene call can target itself).
#pragma once

#include "engine/core/Component.h"

namespace floe {

class StampDetail : public Component {
public:
    static constexpr const char* VIEW = "StampDetail";

    void DetailStampClose();
};

}  // namespace floe
