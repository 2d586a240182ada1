// One page of the stamp book as the server sends it (locked 1 = every stamp collected,
// receive 1 = its reward claimed), with the effect text the client fills in (`buff`).
#pragma once

#include <string>
#include <vector>

#include "StampModel.h"

namespace floe::Http {

struct PageModel {
    int modeNumber = 0;  // page number, from 1
    int reward = 0;
    int locked = 0;
    int receive = 0;
    int stampNum = 0;
    std::vector<StampModel> stamps;
    std::string buff;
};

}  // namespace floe::Http
