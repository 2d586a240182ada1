// The typed result of each request of the server's API.
#pragma once

#include "HttpAuthModel.h"
#include "HttpModel.h"
#include "HttpRankingModel.h"
#include "HttpRenameModel.h"
#include "HttpShareModel.h"
#include "HttpStampRewardModel.h"
#include "HttpUploadDataModel.h"
#include "game/store/GameInfoModel.h"

namespace floe::Http {

using AuthResult = HttpResult<AuthModel>;
using GameInfoResult = HttpResult<GameInfoModel>;
using PersonRankingResult = HttpResult<PersonRankingModel>;
using CountryRankingResult = HttpResult<CountryRankingModel>;
using RenameResult = HttpResult<RenameModel>;
using UploadDataResult = HttpResult<UploadDataModel>;
using ShareResult = HttpResult<ShareModel>;
using StampRewardResult = HttpResult<StampRewardModel>;

}  // namespace floe::Http
