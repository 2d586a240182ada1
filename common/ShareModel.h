// The share report's reply data: the energy granted, the player's and the world's energy after
// it, and the stamps newly won. Energies are read as 64-bit.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "RecordWriter.h"
#include "StampModel.h"

namespace floe::Http {

struct ShareModel {
    int64_t energy = 0;  // granted for this share; the server caps it to 32 bits
    int64_t energyTotal = 0;
    std::string energyGlobal;  // 64-bit decimal
    std::vector<StampModel> stamps;

    static constexpr auto Members() {
        return std::tuple{
            RecordMember{"energy", &ShareModel::energy}, RecordMember{"energyTotal", &ShareModel::energyTotal},
            RecordMember{"energyGlobal", &ShareModel::energyGlobal}, RecordMember{"stamps", &ShareModel::stamps}};
    }
};

}  // namespace floe::Http
