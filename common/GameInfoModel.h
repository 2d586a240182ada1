// The game information the server sends: the update notice, store links, the world-wide
// energy goal with its stages, and the countries the start screen and country list use.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "RecordWriter.h"
#include "StageGoal.h"

namespace floe::Http {

struct GameInfoModel {
    bool update = false;
    bool force = false;
    std::string uploadUrl;
    std::string storeAndroid;
    std::string storeIos;
    bool uploadTip = false;
    std::string goalEnergy;     // 64-bit decimal
    std::string currentEnergy;  // 64-bit decimal
    std::string ipCountryCode;
    std::string rankCountryCode;
    std::vector<StageGoal> stageGoal;

    static constexpr auto Members() {
        return std::tuple{RecordMember{"update", &GameInfoModel::update},
                          RecordMember{"force", &GameInfoModel::force},
                          RecordMember{"uploadUrl", &GameInfoModel::uploadUrl},
                          RecordMember{"storeAndroid", &GameInfoModel::storeAndroid},
                          RecordMember{"storeIos", &GameInfoModel::storeIos},
                          RecordMember{"uploadTip", &GameInfoModel::uploadTip},
                          RecordMember{"goalEnergy", &GameInfoModel::goalEnergy},
                          RecordMember{"currentEnergy", &GameInfoModel::currentEnergy},
                          RecordMember{"ipCountryCode", &GameInfoModel::ipCountryCode},
                          RecordMember{"rankCountryCode", &GameInfoModel::rankCountryCode},
                          RecordMember{"stageGoal", &GameInfoModel::stageGoal}};
    }
};

}  // namespace floe::Http
