/*
 * Turns one track's progress into a JSON object and back. Reading gives nothing when a part cannot
 * be read, so a half-filled record is not returned.
 */
#include "LevelModel.h"

namespace floe {

RecordJson::Json LevelModel::ToJson() const {
    RecordJson::Json j;
    j["index"] = index;
    j["isEasySelected"] = isEasySelected;
    j["LevelItemModelA"] = LevelItemModelA.ToJson();
    j["LevelItemModelB"] = LevelItemModelB.ToJson();
    return j;
}

std::optional<LevelModel> LevelModel::FromJson(const RecordJson::Json& j) {
    if (!j.is_object()) return std::nullopt;
    LevelModel r;
    if (!RecordJson::Read(j, "index", r.index) || !RecordJson::Read(j, "isEasySelected", r.isEasySelected))
        return std::nullopt;
    for (auto [name, slot] :
         {std::pair{"LevelItemModelA", &r.LevelItemModelA}, std::pair{"LevelItemModelB", &r.LevelItemModelB}}) {
        auto it = j.find(name);
        // A missing or null level keeps its defaults, whereas one that is present but unreadable
        // rejects the whole track.
        if (it == j.end() || it->is_null()) continue;
        auto item = LevelItemModel::FromJson(*it);
        if (!item) return std::nullopt;
        *slot = *item;
    }
    return r;
}

}  // namespace floe
