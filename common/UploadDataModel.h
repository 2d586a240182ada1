// The run upload's reply data: the player's energy after it, the world-wide energy, the
// stamps newly won and the bonus of this upload. Energies are read as 64-bit.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "RecordWriter.h"
#include "StampModel.h"

namespace floe::Http {

struct UploadDataModel {
    int64_t energy = 0;       // the player's energy after the upload
    std::string totalEnergy;  // world-wide, 64-bit decimal
    std::vector<StampModel> stamps;
    std::string tag;
    int64_t energyExtra = 0;  // bonus of this upload; the server caps it to 32 bits

    static constexpr auto Members() {
        return std::tuple{RecordMember{"energy", &UploadDataModel::energy},
                          RecordMember{"totalEnergy", &UploadDataModel::totalEnergy},
                          RecordMember{"stamps", &UploadDataModel::stamps}, RecordMember{"tag", &UploadDataModel::tag},
                          RecordMember{"energyExtra", &UploadDataModel::energyExtra}};
    }
};

}  // namespace floe::Http
