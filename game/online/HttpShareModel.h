// The share report's reply data: the energy granted, the player's and the world's energy after
// it, and the stamps newly won. Energies are read as 64-bit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/store/StampModel.h"

namespace floe::Http {

struct ShareModel {
    int64_t energy = 0;  // granted for this share
    int64_t energyTotal = 0;
    std::string energyGlobal;  // 64-bit decimal
    std::vector<StampModel> stamps;
};

}  // namespace floe::Http
