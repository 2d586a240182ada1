// The report of one run played headless (floe --level ... --report FILE): the outcome as
// JSON once the run ends, from the hero and the scene's counters.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace floe {

class RunReport {
public:
    explicit RunReport(std::string levelName) : level(std::move(levelName)) {}

    // The run has ended (the hero is over), so the report is final.
    static bool RunEnded();
    // {"level", "result" ("success", "death", or "unfinished"), "dieType" (deaths only),
    //  "progress", "distance", "energy", "columns", "actions", "positions"}.
    nlohmann::json Json() const;
    // The report of a run that never started because its level was refused:
    // {"level", "result": "refused", "error"}.
    static nlohmann::json Refused(const std::string& levelName, const std::string& error);
    // Writes the report to `target` ("-" for standard output); false when it cannot be written.
    bool Write(const std::string& target) const;

private:
    std::string level;
};

}  // namespace floe
