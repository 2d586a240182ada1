// The game record of one launch: the signed-in user, the start screen's energy figures, the
// music switch, the request-debug switch and the flag that reopens the level selection.
// Made on first use; what must outlive the launch goes through PrefsManager.
// The game information, stage goals and stamp pages join it with the online parts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "UserModel.h"

namespace floe {

class AppData {
public:
    static constexpr const char* GUIDE = "guide";  // level name of tutorial runs
    static constexpr bool ISIPHONE = false;
    static constexpr bool ISANDROID = true;  // the sign-in family this build uses

    static AppData& Instance();
    AppData();  // reads the music switch from the store; use Instance()

    const std::optional<floe::UserModel>& UserModel() const { return userModel; }
    // Holds the user and marks the launch signed in.
    void SetUserModel(floe::UserModel user);
    bool ISLogin() const { return isLogin; }
    // The signed-in user's id, or nothing.
    std::optional<std::string> CurrentUid() const;

    bool IsMusicOff() const { return isMusicOff; }
    void SetIsMusicOff(bool off) { isMusicOff = off; }
    // Diagnostic logs; on until the run-time switches hand over the build's choice.
    bool RequestDebug() const { return requestDebug; }
    void SetRequestDebug(bool on) { requestDebug = on; }

    int64_t goalEnergy = 0;
    int64_t currentEnergy = 0;
    bool isSetGoalEnergy = false;
    bool isFromMain = false;

private:
    std::optional<floe::UserModel> userModel;
    bool isLogin = false;
    bool isMusicOff = false;
    bool requestDebug = true;
};

}  // namespace floe
