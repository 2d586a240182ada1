// The stages of the world-wide energy goal: a non-empty list numbered from
// 1 whose ranges follow each other without gaps, from 0 upwards.
#pragma once

#include "Result.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace floe {

struct StageGoal {
    int stage = 0;
    std::int64_t start = 0;
    std::int64_t end = 0;
};

class StageGoals {
public:
    static Result<std::vector<StageGoal>> Parse(const nlohmann::json& stages);

    // The stage holding `total` (both ends inclusive); past the last stage, the last.
    static const StageGoal& Current(const std::vector<StageGoal>& stages, std::int64_t total);
};

}  // namespace floe
