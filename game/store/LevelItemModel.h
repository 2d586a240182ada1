// Progress of one level (the easy or the hard one of a track), nested in LevelModel.
#pragma once

#include <optional>
#include <string>

#include "RecordJson.h"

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

    RecordJson::Json ToJson() const;
    static std::optional<LevelItemModel> FromJson(const RecordJson::Json& object);
};

}  // namespace floe
