// The game record of one launch: the signed-in user, the game information with its stage
// goals, the stamp pages, the start screen's energy figures, the music switch, the
// request-debug switch and the flag that reopens the level selection.
// Made on first use; what must outlive the launch goes through PrefsManager.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "UserModel.h"
#include "common/GameInfoModel.h"
#include "common/PageModel.h"
#include "common/StageGoal.h"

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
    // The sign-in: holds the user and stores what the store keeps of them under their id
    // (country, rename flag, energy, tutorial flag, last rewarded share day); a user with
    // energy, or who finished the tutorial before, does not get the tutorial.
    void SignIn(floe::UserModel user);
    bool ISLogin() const { return isLogin; }
    // The signed-in user's id, or nothing.
    std::optional<std::string> CurrentUid() const;

    const std::optional<Http::GameInfoModel>& GameInfo() const { return gameInfo; }
    // Holds the game information: the Android store page becomes the update link, and the
    // stage bounds are parsed. A bound that is not a decimal number leaves its stage empty
    // (it never matches) and logs a warning.
    void SetGameInfo(Http::GameInfoModel info);
    // The stage the world-wide energy stands in: the first whose bounds hold it, else the last
    // one; with no stages, the one found before (nothing before any game information).
    std::optional<Http::StageGoal> Stage();

    bool IsMusicOff() const { return isMusicOff; }
    void SetIsMusicOff(bool off) { isMusicOff = off; }
    // Diagnostic logs; on until the run-time switches hand over the build's choice.
    bool RequestDebug() const { return requestDebug; }
    void SetRequestDebug(bool on) { requestDebug = on; }

    std::vector<Http::PageModel> pageModels;  // the signed-in user's stamp pages
    int64_t goalEnergy = 0;
    int64_t currentEnergy = 0;
    bool isSetGoalEnergy = false;
    bool isFromMain = false;

private:
    std::optional<floe::UserModel> userModel;
    bool isLogin = false;
    std::optional<Http::GameInfoModel> gameInfo;
    std::optional<Http::StageGoal> stage;
    bool isMusicOff = false;
    bool requestDebug = true;
};

}  // namespace floe
