// Wall-clock seconds since 1970 (UTC) and the texts the API writes them as.
#pragma once

#include <cstdint>
#include <string>

namespace floe {

class UtcTime {
public:
    static std::int64_t Now();
    // "yyyy-MM-dd HH:mm:ss", 24-hour clock, UTC.
    static std::string DateTime(std::int64_t epochSeconds);
    // "yyyy-MM-dd", UTC.
    static std::string Date(std::int64_t epochSeconds);
};

}  // namespace floe
