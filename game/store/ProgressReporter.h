// Where the results of saved runs are reported for achievements and leaderboards. The game
// service layer registers one; with none registered nothing is reported.
#pragma once

#include <string>

namespace floe {

class ProgressReporter {
public:
    virtual ~ProgressReporter() = default;

    virtual void ReportLevelArchievementsProgress(const std::string& levelName, float progress) = 0;
    virtual void TryLeaderboard(int tries) = 0;
    virtual void DieLeaderboard(int deaths) = 0;
    virtual void StarLeaderboard(int energy) = 0;
    virtual void SuccessAchievements(int clears) = 0;

    // The registered reporter, or nullptr. The caller keeps it alive while registered.
    static ProgressReporter* Current();
    static void Register(ProgressReporter* reporter);
};

}  // namespace floe
