// One finished run that the server has not accepted yet; one JSON item of the stored list.
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "common/RecordMember.h"

namespace floe {

struct LocalEnergy {
    std::string timeStamp;  // seconds since 1970 UTC, decimal
    int gainNumber = 0;
    int position = 0;
    bool isSend = false;
    std::optional<std::string> uid;  // absent when nobody was signed in; stored as null
    std::string config;              // level file name, or "guide"
    std::string energyPosition;
    std::string op;
    std::string md5;
    std::string prefix;
    std::string version;

    // MD5 of gainNumber, config, energyPosition, op and prefix: what the server checks.
    std::string CheckValue() const;

    static constexpr auto Members() {
        return std::tuple{RecordMember{"timeStamp", &LocalEnergy::timeStamp},
                          RecordMember{"gainNumber", &LocalEnergy::gainNumber},
                          RecordMember{"position", &LocalEnergy::position},
                          RecordMember{"isSend", &LocalEnergy::isSend},
                          RecordMember{"uid", &LocalEnergy::uid},
                          RecordMember{"config", &LocalEnergy::config},
                          RecordMember{"energyPosition", &LocalEnergy::energyPosition},
                          RecordMember{"op", &LocalEnergy::op},
                          RecordMember{"md5", &LocalEnergy::md5},
                          RecordMember{"prefix", &LocalEnergy::prefix},
                          RecordMember{"version", &LocalEnergy::version}};
    }
};

}  // namespace floe
