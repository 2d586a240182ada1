/*
 * Keeps one launch's user and game information in a single object and hands what must last to
 * PrefsManager. SignIn replaces the held user first, then stores their values under their id,
 * settles the tutorial and records the last share day. SetGameInfo turns the stage bounds into
 * numbers, which Stage later compares with the stored global energy.
 */
#include "AppData.h"

#include <cstdio>

#include "PrefsManager.h"
#include "RunTimeControl.h"
#include "engine/core/Log.h"

namespace floe {
namespace {

// The day of a server date and time ("2024-05-01 13:45:00"), as share days are kept
// ("2024-05-01"); nothing when the text is not such a date.
std::optional<std::string> ShareDay(const std::string& dateTime) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, used = 0;
    // %n is reached only after all six numbers, so comparing it with the length refuses trailing
    // text: "2024-05-01 13:45:00Z" fails. One space or one T may part day and time.
    bool read = std::sscanf(dateTime.c_str(), "%4d-%2d-%2d%*1[ T]%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute,
                            &second, &used) == 6 &&
                size_t(used) == dateTime.size();
    if (!read || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60)
        return std::nullopt;
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return std::string(text);
}

}  // namespace

AppData& AppData::Instance() {
    static AppData data;
    return data;
}

AppData::AppData() : isMusicOff(PrefsManager::GetSettingMusicOff()) {}

void AppData::SetUserModel(floe::UserModel user) {
    userModel = std::move(user);
    isLogin = true;
}

void AppData::SignIn(floe::UserModel user) {
    SetUserModel(std::move(user));
    // Read from the held user, because `user` has been moved from.
    const floe::UserModel& u = *userModel;
    PrefsManager::SetCountryCode(u.countryCode, u.uid);
    PrefsManager::SetRename(u.rename, u.uid);

    auto energy = PrefsManager::ParseLong(u.energy);
    if (energy)
        PrefsManager::SetEnergyMe(*energy, u.uid);
    else
        Log::Warning("signed-in user's energy is not a decimal number; the stored energy is kept");
    // Energy that could not be parsed counts as 0 here, which leaves the tutorial to the stored
    // flag.
    if (energy.value_or(0) > 0) {
        PrefsManager::SetGuideFirst(1, u.uid);
        RunTimeControl::Instance()->SetGuide(false);
    } else if (!PrefsManager::GetGuideFirst(u.uid)) {
        RunTimeControl::Instance()->SetGuide(false);
    }

    std::string shareDay;
    if (!u.lastShareDate.empty()) {
        auto day = ShareDay(u.lastShareDate);
        if (day)
            shareDay = *day;
        else
            Log::Warning("signed-in user's last share date \"" + u.lastShareDate + "\" is not a date and time");
    }
    // An absent or unreadable date is passed on as an empty day.
    PrefsManager::SetLastShare(u.uid, shareDay);
}

std::optional<std::string> AppData::CurrentUid() const {
    if (!userModel) return std::nullopt;
    return userModel->uid;
}

void AppData::SetGameInfo(Http::GameInfoModel info) {
    if (!info.storeAndroid.empty()) info.uploadUrl = info.storeAndroid;
    for (Http::StageGoal& goal : info.stageGoal) {
        auto start = PrefsManager::ParseLong(goal.start);
        auto end = PrefsManager::ParseLong(goal.end);
        if (start && end) {
            goal.startNumber = *start;
            goal.endNumber = *end;
        } else {
            Log::Warning("stage " + std::to_string(goal.stage) +
                         " has bounds that are not decimal numbers; it is left out");
            // The range 1 to 0 holds no number, so Stage cannot match this goal.
            goal.startNumber = 1;
            goal.endNumber = 0;
        }
    }
    gameInfo = std::move(info);
}

std::optional<Http::StageGoal> AppData::Stage() {
    if (!gameInfo || gameInfo->stageGoal.empty()) return stage;
    const int64_t total = PrefsManager::GetEnergyGlobal();
    for (const Http::StageGoal& goal : gameInfo->stageGoal) {
        // Assigned before the test, so the last stage remains when none matches: with stages 0-100
        // and 101-200, a total of 250 gives the second.
        stage = goal;
        if (goal.startNumber <= total && total <= goal.endNumber) return stage;
    }
    return stage;
}

}  // namespace floe
