// A page of the personal or the country ranking: the rows in rank order and the caller's own
// row (the player's, or the player's country's).
#pragma once

#include <vector>

#include "HttpUser.h"

namespace floe::Http {

struct RankingModel {
    int totalPages = 0;
    int page = 0;
    User user;
    std::vector<User> list;
};

using PersonRankingModel = RankingModel;
using CountryRankingModel = RankingModel;

}  // namespace floe::Http
