// One page of the stamp book as the server sends it (locked 1 = every stamp collected,
// receive 1 = its reward claimed), with the effect text the client fills in (`buff`).
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "RecordWriter.h"
#include "StampModel.h"

namespace floe::Http {

struct PageModel {
    int modeNumber = 0;  // page number, from 1
    int reward = 0;
    int locked = 0;
    int receive = 0;
    int stampNum = 0;
    std::vector<StampModel> stamps;
    std::string buff;  // the client's own, never sent

    static constexpr auto Members() {
        return std::tuple{
            RecordMember{"modeNumber", &PageModel::modeNumber}, RecordMember{"reward", &PageModel::reward},
            RecordMember{"locked", &PageModel::locked},         RecordMember{"receive", &PageModel::receive},
            RecordMember{"stampNum", &PageModel::stampNum},     RecordMember{"stamps", &PageModel::stamps}};
    }
};

}  // namespace floe::Http
