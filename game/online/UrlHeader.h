// The server's endpoint paths; each is appended to the configured base address.
#pragma once

#include <string>

#include "OnlineSettings.h"

namespace floe {

struct UrlHeader {
    static constexpr const char* HTTP_AUTH_URL = "/api/sign-oauth.api";
    static constexpr const char* HTTP_GAME_INFO_URL = "/api/service-gameInfo.api";
    static constexpr const char* HTTP_PERSION_RANKING_URL = "/api/ranking-individual.api";
    static constexpr const char* HTTP_COUNTRY_RANKING_URL = "/api/ranking-country.api";
    static constexpr const char* HTTP_RENAME_URL = "/api/user-rename.api";
    static constexpr const char* HTTP_UPLOAD_DATA_DETAIL_URL = "/api/user-uploadDetail.api";
    static constexpr const char* HTTP_USER_SHARE_URL = "/api/user-share.api";
    static constexpr const char* HTTP_STAMP_REWARD_URL = "/api/stamp-reward.api";
    static constexpr const char* HTTP_SERVICE_STAT_URL = "/api/service-stat.api";
    // The desktop's game service, kept by floe-server.
    static constexpr const char* HTTP_ACHIEVEMENT_REPORT_URL = "/api/achievement-report.api";
    static constexpr const char* HTTP_ACHIEVEMENT_LIST_URL = "/api/achievement-list.api";
    static constexpr const char* HTTP_LEADERBOARD_REPORT_URL = "/api/leaderboard-report.api";
    static constexpr const char* HTTP_LEADERBOARD_TOP_URL = "/api/leaderboard-top.api";
    // Known to the server's address table; no request sends them.
    static constexpr const char* HTTP_UPLOAD_LEVELINFO_URL = "/api/user-uploadLevels.api";
    static constexpr const char* HTTP_UPDATE_DATA_URL = "/api/service-updateData.api";
    static constexpr const char* HTTP_UPDATE_URL = "/api/service-updates.api";
    static constexpr const char* HTTP_UPLOAD_DATA_URL = "/api/user-upload.api";
    static constexpr const char* HTTP_USER_INFO_URL = "/api/user-info.api";

    // The base address (a setting, OnlineSettings) followed by the path.
    static std::string Url(const char* path) { return OnlineSettings::Current().serverUrl + path; }
};

}  // namespace floe
