// The reply records of the game's API, member names and JSON types exactly
// as the client reads them: energies that can grow large are decimal texts,
// counters are 32-bit numbers, and the two totals the client reads as
// 64-bit numbers (UploadDataModel.energy, ShareModel.energyTotal) are JSON
// integers.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace floe {

namespace Http {

struct StampModel {
    std::int32_t modeNumber = 0;
    std::int32_t number = 0;
    std::int32_t locked = 0;  // 1 = collected
    std::int32_t value = 0;   // the figure the stamp's rule asks for
    std::string name;
    std::string time;  // "yyyy-MM-dd HH:mm:ss" UTC when collected, else ""
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(StampModel, modeNumber, number, locked, value, name, time)

struct PageModel {
    std::int32_t modeNumber = 0;
    std::int32_t reward = 0;
    std::int32_t locked = 0;   // 1 = every stamp collected
    std::int32_t receive = 0;  // 1 = reward claimed
    std::int32_t stampNum = 0;
    std::vector<StampModel> stamps;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PageModel, modeNumber, reward, locked, receive, stampNum, stamps)

struct Levels {
    std::string level;
    std::int32_t percent = 0;
    std::int32_t attempt = 0;
    std::int32_t clear = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Levels, level, percent, attempt, clear)

struct Role {
    std::int32_t id = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Role, id)

struct AuthModel {
    std::int32_t uid = 0;
    std::string username;
    std::string token;
    std::int32_t rename = 0;  // 0: no name chosen yet
    std::string countryCode;
    std::string energy;
    std::string lastShareDate;
    std::int32_t shareEnergy = 0;
    std::vector<Levels> levels;
    std::vector<PageModel> stamps;
    std::vector<Role> roles;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AuthModel, uid, username, token, rename, countryCode, energy, lastShareDate,
                                   shareEnergy, levels, stamps, roles)

struct StageGoal {
    std::int32_t stage = 0;
    std::string start;
    std::string end;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(StageGoal, stage, start, end)

struct GameInfoModel {
    bool update = false;
    bool force = false;
    std::string uploadUrl;
    std::string storeAndroid;
    std::string storeIos;
    bool uploadTip = false;
    std::string goalEnergy;
    std::string currentEnergy;
    std::string ipCountryCode;
    std::string rankCountryCode;
    std::vector<StageGoal> stageGoal;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GameInfoModel, update, force, uploadUrl, storeAndroid, storeIos, uploadTip,
                                   goalEnergy, currentEnergy, ipCountryCode, rankCountryCode, stageGoal)

struct User {
    std::int32_t sort = 0;  // rank from 1; 0 = not ranked
    std::string countryCode;
    std::string energy;
    double percent = 0.0;  // country rows: share of the world total in percent
    std::int32_t uid = 0;
    std::string name;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(User, sort, countryCode, energy, percent, uid, name)

struct RankingModel {
    std::int32_t totalPages = 0;
    std::int32_t page = 0;
    User user;
    std::vector<User> list;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(RankingModel, totalPages, page, user, list)

struct UploadDataModel {
    std::int64_t energy = 0;
    std::string totalEnergy;
    std::vector<StampModel> stamps;
    std::string tag;
    std::int32_t energyExtra = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(UploadDataModel, energy, totalEnergy, stamps, tag, energyExtra)

struct ShareModel {
    std::int32_t energy = 0;
    std::int64_t energyTotal = 0;
    std::string energyGlobal;
    std::vector<StampModel> stamps;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ShareModel, energy, energyTotal, energyGlobal, stamps)

struct StampRewardModel {
    std::int32_t roleId = 0;
    std::int32_t energy = 0;  // the player's energy after the claim, capped to 32 bits
    std::int32_t shareEnergy = 0;
    std::vector<StampModel> stamps;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(StampRewardModel, roleId, energy, shareEnergy, stamps)

}  // namespace Http

}  // namespace floe
