// A stamp page reward's reply data: the role it grants, the player's energy and share reward
// after it, and the stamps its energy won.
#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "RecordWriter.h"
#include "StampModel.h"

namespace floe::Http {

struct StampRewardModel {
    int roleId = 0;
    int64_t energy = 0;  // the player's energy after the claim; the server caps it to 32 bits
    int shareEnergy = 0;
    std::vector<StampModel> stamps;

    static constexpr auto Members() {
        return std::tuple{RecordMember{"roleId", &StampRewardModel::roleId},
                          RecordMember{"energy", &StampRewardModel::energy},
                          RecordMember{"shareEnergy", &StampRewardModel::shareEnergy},
                          RecordMember{"stamps", &StampRewardModel::stamps}};
    }
};

}  // namespace floe::Http
