// The game information the server sends: the update notice, store links, the world-wide
// energy goal with its stages, and the countries the start screen and country list use.
#pragma once

#include <string>
#include <vector>

#include "StageGoal.h"

namespace floe::Http {

struct GameInfoModel {
    bool update = false;
    bool force = false;
    std::string uploadUrl;
    std::string storeAndroid;
    std::string storeIos;
    bool uploadTip = false;
    std::string goalEnergy;
    std::string currentEnergy;
    std::string ipCountryCode;
    std::string rankCountryCode;
    std::vector<StageGoal> stageGoal;
};

}  // namespace floe::Http
