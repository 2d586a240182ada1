// The report of one run played headless (floe --level ... --report FILE): counts the run's
// distance and stars as the counters would, and writes the outcome as JSON once the run ends.
// Registered as the counters for the session that prints it.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CounterLink.h"

namespace floe {

class RunReport : public CounterLink {
public:
    explicit RunReport(std::string levelName);
    ~RunReport() override;
    RunReport(const RunReport&) = delete;
    RunReport& operator=(const RunReport&) = delete;

    void InceDistance(int step) override { distance += step; }
    void SetDistance(int number) override { distance = number; }
    void LightEnergy(int column) override;
    void ResetEnergy() override;

    int Distance() const { return distance; }
    int Energy() const { return int(positions.size()); }
    // The run has ended (the hero is over), so the report is final.
    static bool RunEnded();
    // {"level", "result" ("success", "death", or "unfinished"), "dieType" (deaths only),
    //  "progress", "distance", "energy", "columns", "actions", "positions"}.
    nlohmann::json Json() const;
    // Writes the report to `target` ("-" for standard output); false when it cannot be written.
    bool Write(const std::string& target) const;

private:
    std::string level;
    int distance = 0;
    std::vector<int> positions;
};

}  // namespace floe
