// Progress of one track: its easy and hard level. One JSON item of the stored progress list.
#pragma once

#include <tuple>

#include "LevelItemModel.h"
#include "common/RecordMember.h"

namespace floe {

struct LevelModel {
    int index = 0;  // the track's number in the catalogue
    bool isEasySelected = true;
    LevelItemModel LevelItemModelA;  // easy
    LevelItemModel LevelItemModelB;  // hard

    static constexpr auto Members() {
        return std::tuple{RecordMember{"index", &LevelModel::index},
                          RecordMember{"isEasySelected", &LevelModel::isEasySelected},
                          RecordMember{"LevelItemModelA", &LevelModel::LevelItemModelA},
                          RecordMember{"LevelItemModelB", &LevelModel::LevelItemModelB}};
    }
};

}  // namespace floe
