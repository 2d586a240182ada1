/*
 * Decides whether a share can earn a reward and whether one is due, measured from the last UTC
 * midnight.
 */
#include "ShareRules.h"

namespace floe {

namespace {
constexpr std::int64_t SECONDS_PER_DAY = 86400;
}

bool ShareRules::QualifiesForReward(std::string_view config, std::string_view percent) {
    return config != TUTORIAL_CONFIG && percent == FULL_PERCENT;
}

bool ShareRules::RewardDue(std::optional<std::int64_t> lastRewardAt, std::int64_t now) {
    return !lastRewardAt || *lastRewardAt < UtcDayStart(now);
}

std::int64_t ShareRules::UtcDayStart(std::int64_t epochSeconds) {
    std::int64_t rest = epochSeconds % SECONDS_PER_DAY;
    // The remainder keeps the sign: for -1 it is -1, raised to 86399, so the day starts at -86400.
    if (rest < 0) {
        rest += SECONDS_PER_DAY;
    }
    return epochSeconds - rest;
}

}  // namespace floe
