// One row of a ranking: the player's or the country's rank, country, energy and share.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "RecordWriter.h"

namespace floe::Http {

struct User {
    int sort = 0;  // rank from 1; 0 = not ranked
    std::string countryCode;
    std::string energy;  // 64-bit decimal
    double percent = 0;  // country rows: share of the world-wide energy in percent
    int64_t uid = 0;
    std::string name;  // personal rows

    static constexpr auto Members() {
        return std::tuple{RecordMember{"sort", &User::sort},     RecordMember{"countryCode", &User::countryCode},
                          RecordMember{"energy", &User::energy}, RecordMember{"percent", &User::percent},
                          RecordMember{"uid", &User::uid},       RecordMember{"name", &User::name}};
    }
};

}  // namespace floe::Http
