// One achievement as floe-server keeps it for a player: its key, the best progress reported (a
// percent, 0 to 100), whether it is unlocked (progress 100) and when ("yyyy-MM-dd HH:mm:ss"
// UTC, "" while locked). The reply of an achievement report and the rows of the list.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "RecordWriter.h"

namespace floe::Http {

struct AchievementModel {
    std::string key;
    int progress = 0;
    bool reached = false;
    std::string unlockTime;

    static constexpr auto Members() {
        return std::tuple{RecordMember{"key", &AchievementModel::key},
                          RecordMember{"progress", &AchievementModel::progress},
                          RecordMember{"reached", &AchievementModel::reached},
                          RecordMember{"unlockTime", &AchievementModel::unlockTime}};
    }
};

// Every achievement the server knows, reached or not, in the key table's order.
struct AchievementListModel {
    std::vector<AchievementModel> achievements;

    static constexpr auto Members() {
        return std::tuple{RecordMember{"achievements", &AchievementListModel::achievements}};
    }
};

}  // namespace floe::Http
