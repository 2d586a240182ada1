#include "AppData.h"

#include "PrefsManager.h"

namespace floe {

AppData& AppData::Instance() {
    static AppData data;
    return data;
}

AppData::AppData() : isMusicOff(PrefsManager::GetSettingMusicOff()) {}

void AppData::SetUserModel(floe::UserModel user) {
    userModel = std::move(user);
    isLogin = true;
}

std::optional<std::string> AppData::CurrentUid() const {
    if (!userModel) return std::nullopt;
    return userModel->uid;
}

}  // namespace floe
