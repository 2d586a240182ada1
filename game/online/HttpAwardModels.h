// The replies that change the player's energy: a run upload, a share report and a stamp
// page's reward, each with the stamps newly won; and the rename reply, which has no members.
// Energies are read as 64-bit.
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

struct ShareModel {
    int64_t energy = 0;  // granted for this share
    int64_t energyTotal = 0;
    std::string energyGlobal;  // 64-bit decimal
    std::vector<StampModel> stamps;
};

struct StampRewardModel {
    int roleId = 0;
    int64_t energy = 0;
    int shareEnergy = 0;
    std::vector<StampModel> stamps;
};

struct RenameModel {};

}  // namespace floe::Http
