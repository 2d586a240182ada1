// What a tutorial hint object stands for: its marker, the height step of its entry and the
// column's x. Filled by the platform pool when it makes the hint; read by the guide.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace floe {

class GuideData : public Component {
public:
    std::string Type;  // the marker text ("Up", "Down", "DoubleDown", "BrokenIce", ...)
    int Height = 0;
    float X = 0;
};

}  // namespace floe
