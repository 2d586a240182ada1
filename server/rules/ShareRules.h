// When a reported share earns the share reward: a full result (percent
// "100") of a real level, at most once per UTC day.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace floe {

class ShareRules {
public:
    static constexpr std::string_view FULL_PERCENT = "100";
    static constexpr std::string_view TUTORIAL_CONFIG = "guide";

    static bool QualifiesForReward(std::string_view config, std::string_view percent);

    // No rewarded share yet on the UTC day of `now`.
    static bool RewardDue(std::optional<std::int64_t> lastRewardAt, std::int64_t now);

    static std::int64_t UtcDayStart(std::int64_t epochSeconds);
};

}  // namespace floe
