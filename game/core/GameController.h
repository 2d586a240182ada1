// Geometry and timing of the platform grid, shared by the pool, the hero and the pieces.
#pragma once

#include "common/rules/ColumnRules.h"

namespace floe {

struct GameController {
    static constexpr float platformWidth = 1.28f;              // one column, world units
    static constexpr float endPlatWidth = 2.56f;               // the end platform spans two columns
    static constexpr float platformH = 1.0f;                   // one height step
    static constexpr float platformT = ColumnRules::HOP_TIME;  // seconds per hop and column
    static constexpr float platformX = -5.12f;                 // world x of column 0
    static constexpr float dieY = -2.52f;                      // the water line
    static constexpr int frameRate = 45;
    static constexpr int startIndex = 2;  // the hero starts on column 2
};

// How a run ended in death.
enum DieType { DIE_COLLISION = 0, DIE_FALL = 1 };

}  // namespace floe
