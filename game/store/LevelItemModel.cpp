/*
 * Converts one level's progress to a JSON object and back, with the same key names on both sides;
 * a key changed in only one of them would no longer match the stored lists.
 */
#include "LevelItemModel.h"

namespace floe {

RecordJson::Json LevelItemModel::ToJson() const {
    RecordJson::Json j;
    j["ID"] = ID;
    j["name"] = name;
    j["musicName"] = musicName;
    j["percent"] = percent;
    j["tryTimes"] = tryTimes;
    j["successTimes"] = successTimes;
    j["isUnlock"] = isUnlock;
    j["isSelected"] = isSelected;
    j["hardLevel"] = hardLevel;
    return j;
}

std::optional<LevelItemModel> LevelItemModel::FromJson(const RecordJson::Json& j) {
    if (!j.is_object()) return std::nullopt;
    LevelItemModel r;
    // The chain stops at the first read that fails, and the partly filled record is then discarded
    // instead of being returned.
    bool ok = RecordJson::Read(j, "ID", r.ID) && RecordJson::Read(j, "name", r.name) &&
              RecordJson::Read(j, "musicName", r.musicName) && RecordJson::Read(j, "percent", r.percent) &&
              RecordJson::Read(j, "tryTimes", r.tryTimes) && RecordJson::Read(j, "successTimes", r.successTimes) &&
              RecordJson::Read(j, "isUnlock", r.isUnlock) && RecordJson::Read(j, "isSelected", r.isSelected) &&
              RecordJson::Read(j, "hardLevel", r.hardLevel);
    if (!ok) return std::nullopt;
    return r;
}

}  // namespace floe
