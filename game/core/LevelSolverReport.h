// The level solver's figures as text: the summary floe-levelcheck --solve prints for one level,
// and the per-level report (a Markdown table with its notes) that --report-all writes.
#pragma once

#include <string>
#include <vector>

#include "LevelSolverProof.h"

namespace floe {

class LevelSolverReport {
public:
    // The committed levels, in the order the report lists them.
    static const std::vector<std::string>& CommittedLevels();

    // "30: finished in the game; 26 actions needed (26 columns); 27 of 27 stars gathered ..."
    static std::string Summary(const LevelSolverFigures& figures);
    static std::string Markdown(const std::vector<LevelSolverFigures>& levels);
};

}  // namespace floe
