// One stage of the world-wide energy goal, as the game information sends it (bounds as
// decimal texts), with the bounds the client parses when the game information arrives.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "RecordWriter.h"

namespace floe::Http {

struct StageGoal {
    int stage = 0;
    std::string start;
    std::string end;
    int64_t startNumber = 0;  // the client's own, never sent
    int64_t endNumber = 0;    // the client's own, never sent

    static constexpr auto Members() {
        return std::tuple{RecordMember{"stage", &StageGoal::stage}, RecordMember{"start", &StageGoal::start},
                          RecordMember{"end", &StageGoal::end}};
    }
};

}  // namespace floe::Http
