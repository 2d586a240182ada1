// A stamp page reward's reply data: the role it grants, the player's energy and share reward
// after it, and the stamps its energy won.
#pragma once

#include <cstdint>
#include <vector>

#include "game/store/StampModel.h"

namespace floe::Http {

struct StampRewardModel {
    int roleId = 0;
    int64_t energy = 0;
    int shareEnergy = 0;
    std::vector<StampModel> stamps;
};

}  // namespace floe::Http
