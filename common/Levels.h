// One level of the server's copy of a user's progress, as the sign-in answer sends it
// ("levels" entries): the level's name ("21": track 2, hard), best percent, tries, clears.
#pragma once

#include <string>
#include <tuple>

#include "RecordWriter.h"

namespace floe::Http {

struct Levels {
    std::string level;
    int percent = 0;
    int attempt = 0;
    int clear = 0;

    static constexpr auto Members() {
        return std::tuple{RecordMember{"level", &Levels::level}, RecordMember{"percent", &Levels::percent},
                          RecordMember{"attempt", &Levels::attempt}, RecordMember{"clear", &Levels::clear}};
    }
};

}  // namespace floe::Http
