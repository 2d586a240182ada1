/*
 * Turns a time point into decimal text of whole seconds.
 */
#include "TimeStamp.h"

#include <cstdint>

namespace floe {

std::string TimeStamp::TimeStampString() { return TimeStampString(std::chrono::system_clock::now()); }

std::string TimeStamp::TimeStampString(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    // Whole seconds and the remainder in nanoseconds, so halves are exact.
    auto since = duration_cast<nanoseconds>(time.time_since_epoch());
    // Rounds down even before 1970, so the remainder is not negative: -0.25 s gives -1 and
    // 750'000'000, which rounds to 0.
    auto whole = floor<seconds>(since);
    int64_t rest = (since - whole).count();  // 0 .. 999'999'999
    int64_t seconds = whole.count();
    constexpr int64_t HALF = 500'000'000;
    // 2.5 s stays 2; 3.5 s becomes 4.
    if (rest > HALF || (rest == HALF && seconds % 2 != 0)) ++seconds;
    return std::to_string(seconds);
}

}  // namespace floe
