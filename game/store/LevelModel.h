// Progress of one track: its easy and hard level. One JSON item of the stored progress list.
#pragma once

#include <optional>

#include "LevelItemModel.h"
#include "RecordJson.h"

namespace floe {

struct LevelModel {
    int index = 0;  // the track's number in the catalogue
    bool isEasySelected = true;
    LevelItemModel LevelItemModelA;  // easy
    LevelItemModel LevelItemModelB;  // hard

    RecordJson::Json ToJson() const;
    static std::optional<LevelModel> FromJson(const RecordJson::Json& object);
};

}  // namespace floe
