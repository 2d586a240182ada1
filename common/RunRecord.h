// One run as the upload request sends it (a JSON list of these is its "data"): the energy the
// run gained, how far it got, the level file, where the energy was taken, the actions, the
// build's version, when it ended and the role played.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "RecordMember.h"

namespace floe::Http {

struct RunRecord {
    std::int64_t energy = 0;
    std::int64_t position = 0;
    std::string config;
    std::string energyPosition;
    std::string op;
    std::string version;
    std::string timeStamp;  // decimal seconds since 1970
    std::int64_t roleId = 0;

    static constexpr auto Members() {
        return std::tuple{RecordMember{"energy", &RunRecord::energy},
                          RecordMember{"position", &RunRecord::position},
                          RecordMember{"config", &RunRecord::config},
                          RecordMember{"energyPosition", &RunRecord::energyPosition},
                          RecordMember{"op", &RunRecord::op},
                          RecordMember{"version", &RunRecord::version},
                          RecordMember{"timeStamp", &RunRecord::timeStamp},
                          RecordMember{"roleId", &RunRecord::roleId}};
    }
};

}  // namespace floe::Http
