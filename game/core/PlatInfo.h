// One grid entry built from a level file, with its place on the platform layer.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace floe {

struct PlatInfo {
    int index = 0;
    Vec2 position;  // world units relative to the platform layer; y is 0 plus the offset
    int platformType = 0;
    int platformHeight = 0;
    std::string added;
    int offsetHeight = 0;
    bool isShow = false;  // stars: to be placed
};

// Columns left to right, each holding its entries in file order.
using PlatGrid = std::vector<std::vector<PlatInfo>>;

}  // namespace floe
