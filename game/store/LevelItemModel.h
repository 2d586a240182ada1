// Progress of one level (the easy or the hard one of a track), nested in LevelModel.
#pragma once

#include <string>
#include <tuple>

#include "common/RecordMember.h"

namespace floe {

struct LevelItemModel {
    int ID = 0;
    std::string name;  // also the level file's name: "10", "11", ...
    std::string musicName;
    int percent = 0;
    int tryTimes = 0;
    int successTimes = 0;
    bool isUnlock = false;
    bool isSelected = false;
    int hardLevel = 0;  // 0 easy, 1 hard

    static constexpr auto Members() {
        return std::tuple{RecordMember{"ID", &LevelItemModel::ID},
                          RecordMember{"name", &LevelItemModel::name},
                          RecordMember{"musicName", &LevelItemModel::musicName},
                          RecordMember{"percent", &LevelItemModel::percent},
                          RecordMember{"tryTimes", &LevelItemModel::tryTimes},
                          RecordMember{"successTimes", &LevelItemModel::successTimes},
                          RecordMember{"isUnlock", &LevelItemModel::isUnlock},
                          RecordMember{"isSelected", &LevelItemModel::isSelected},
                          RecordMember{"hardLevel", &LevelItemModel::hardLevel}};
    }
};

}  // namespace floe
