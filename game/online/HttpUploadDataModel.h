// The run upload's reply data: the player's energy after it, the world-wide energy, the
// stamps newly won and the bonus of this upload. Energies are read as 64-bit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/store/StampModel.h"

namespace floe::Http {

struct UploadDataModel {
    int64_t energy = 0;       // the player's energy after the upload
    std::string totalEnergy;  // world-wide, 64-bit decimal
    std::vector<StampModel> stamps;
    std::string tag;
    int64_t energyExtra = 0;  // bonus of this upload
};

}  // namespace floe::Http
