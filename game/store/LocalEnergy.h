// One finished run that the server has not accepted yet; one JSON item of the stored list.
#pragma once

#include <optional>
#include <string>

#include "RecordJson.h"

namespace floe {

struct LocalEnergy {
    std::string timeStamp;  // seconds since 1970 UTC, decimal
    int gainNumber = 0;
    int position = 0;
    bool isSend = false;
    std::optional<std::string> uid;  // absent when nobody was signed in
    std::string config;              // level file name, or "guide"
    std::string energyPosition;
    std::string op;
    std::string md5;
    std::string prefix;
    std::string version;

    // MD5 of gainNumber, config, energyPosition, op and prefix: what the server checks.
    std::string CheckValue() const;

    RecordJson::Json ToJson() const;
    static std::optional<LocalEnergy> FromJson(const RecordJson::Json& object);
};

}  // namespace floe
