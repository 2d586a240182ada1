// One stage of the world-wide energy goal, as the game information sends it (bounds as
// decimal texts), with the bounds parsed when the game information arrives.
#pragma once

#include <cstdint>
#include <string>

namespace floe::Http {

struct StageGoal {
    int stage = 0;
    std::string start;
    std::string end;
    int64_t startNumber = 0;
    int64_t endNumber = 0;
};

}  // namespace floe::Http
