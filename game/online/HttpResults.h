// The typed result of each request of the server's API.
#pragma once

#include "HttpModel.h"
#include "common/AchievementModel.h"
#include "common/AuthModel.h"
#include "common/GameInfoModel.h"
#include "common/LeaderboardModel.h"
#include "common/RankingModel.h"
#include "common/RenameModel.h"
#include "common/ShareModel.h"
#include "common/StampRewardModel.h"
#include "common/UploadDataModel.h"

namespace floe::Http {

using AuthResult = HttpResult<AuthModel>;
using GameInfoResult = HttpResult<GameInfoModel>;
using PersonRankingResult = HttpResult<PersonRankingModel>;
using CountryRankingResult = HttpResult<CountryRankingModel>;
using RenameResult = HttpResult<RenameModel>;
using UploadDataResult = HttpResult<UploadDataModel>;
using ShareResult = HttpResult<ShareModel>;
using StampRewardResult = HttpResult<StampRewardModel>;
using AchievementResult = HttpResult<AchievementModel>;
using AchievementListResult = HttpResult<AchievementListModel>;
using LeaderboardScoreResult = HttpResult<LeaderboardScoreModel>;
using LeaderboardResult = HttpResult<LeaderboardModel>;

}  // namespace floe::Http
