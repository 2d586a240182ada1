// A page of the personal or the country ranking: the rows in rank order and the caller's own
// row (the player's, or the player's country's).
#pragma once

#include <tuple>
#include <vector>

#include "RecordWriter.h"
#include "User.h"

namespace floe::Http {

struct RankingModel {
    int totalPages = 0;
    int page = 0;
    User user;
    std::vector<User> list;

    static constexpr auto Members() {
        return std::tuple{RecordMember{"totalPages", &RankingModel::totalPages},
                          RecordMember{"page", &RankingModel::page}, RecordMember{"user", &RankingModel::user},
                          RecordMember{"list", &RankingModel::list}};
    }
};

using PersonRankingModel = RankingModel;
using CountryRankingModel = RankingModel;

}  // namespace floe::Http
