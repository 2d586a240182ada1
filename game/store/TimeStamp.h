// The time stamp of requests and run records: whole seconds since 1970-01-01 00:00 UTC in
// decimal, rounded to the nearest second (exact halves to the even one).
#pragma once

#include <chrono>
#include <string>

namespace floe {

class TimeStamp {
public:
    static std::string TimeStampString();
    static std::string TimeStampString(std::chrono::system_clock::time_point time);
};

}  // namespace floe
