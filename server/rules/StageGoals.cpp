/*
 * Reads the list of energy stages from JSON and finds the stage that holds a given total; Current
 * relies on the gapless order that Parse enforces.
 */
#include "StageGoals.h"

#include <charconv>

namespace floe {

namespace {

bool ParseEnergy(const nlohmann::json& value, std::int64_t& out) {
    if (!value.is_string()) {
        return false;
    }
    const auto& text = value.get_ref<const std::string&>();
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // Reading stops at the first character that is not part of the number, so the ptr test refuses
    // "12a". A number too large for 64 bits sets ec.
    return ec == std::errc() && ptr == text.data() + text.size() && !text.empty() && out >= 0;
}

}  // namespace

Result<std::vector<StageGoal>> StageGoals::Parse(const nlohmann::json& stages) {
    if (!stages.is_array() || stages.empty()) {
        return Error{"stageGoals must be a non-empty list"};
    }
    std::vector<StageGoal> parsed;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        const auto& entry = stages[i];
        StageGoal goal;
        const std::string where = "stage goal " + std::to_string(i + 1) + ": ";
        if (!entry.is_object() || !entry.contains("stage") || !entry.at("stage").is_number_integer() ||
            entry.at("stage").get<std::int64_t>() != static_cast<std::int64_t>(i) + 1) {
            return Error{where + "stages are numbered 1, 2, ... in order"};
        }
        goal.stage = static_cast<int>(i) + 1;
        // An absent member becomes a JSON null, which ParseEnergy refuses because it is not a
        // text.
        if (!ParseEnergy(entry.value("start", nlohmann::json()), goal.start) ||
            !ParseEnergy(entry.value("end", nlohmann::json()), goal.end) || goal.end < goal.start) {
            return Error{where + "start and end are decimal texts with start <= end"};
        }
        // Both ends belong to a stage, hence the + 1: if stage 1 ends at 999, stage 2 must start
        // at 1000.
        const std::int64_t expectedStart = parsed.empty() ? 0 : parsed.back().end + 1;
        if (goal.start != expectedStart) {
            return Error{where + "must start at " + std::to_string(expectedStart)};
        }
        parsed.push_back(goal);
    }
    return parsed;
}

const StageGoal& StageGoals::Current(const std::vector<StageGoal>& stages, std::int64_t total) {
    for (const auto& stage : stages) {
        if (stage.start <= total && total <= stage.end) {
            return stage;
        }
    }
    // The ranges cover everything from 0 to the last end, so a total of 0 or more gets here only
    // when it is past that end. The list must not be empty.
    return stages.back();
}

}  // namespace floe
