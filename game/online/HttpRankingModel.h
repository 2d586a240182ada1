// A page of the personal or the country ranking: the rows in rank order and the caller's own
// row (the player's, or the player's country's).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace floe::Http {

struct User {
    int sort = 0;  // rank from 1; 0 = not ranked
    std::string countryCode;
    std::string energy;  // 64-bit decimal
    double percent = 0;  // country rows: share of the world-wide energy
    int64_t uid = 0;
    std::string name;  // personal rows
};

struct RankingModel {
    int totalPages = 0;
    int page = 0;
    User user;
    std::vector<User> list;
};

using PersonRankingModel = RankingModel;
using CountryRankingModel = RankingModel;

}  // namespace floe::Http
