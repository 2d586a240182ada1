// Decides what the game reports to the game service: the ice-cube, death and success bands,
// each level's progress, and the three leaderboards, each report handed to
// GooglePlayGameManager. Nothing is stored here; every report is made again from counts held
// elsewhere (levels, stored energy, server replies). One object, made on first use.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/GameServiceKeys.h"

namespace floe {

class AchievementManager {
public:
    static AchievementManager& Instance();  // logs "Init AchievementManager" when it is made
    // Saved runs report here: registers the game store's ProgressReporter.
    static void Link();

    // Every band reached and the ice-cube leaderboard with `starNum`.
    void StarAchievements(int64_t starNum);
    void DieAchievements(int64_t dieNum);
    void SuccessAchievements(int64_t successNum);
    // `progress` in percent, reported truncated (99.8 reports 99); a level without an
    // achievement reports nothing.
    void ReportLevelArchievementsProgress(const std::string& levelName, double progress);
    void TryLeaderboard(int64_t tries);
    // Also reports the death bands of `deaths`.
    void DieLeaderboard(int64_t deaths);
    void StarLeaderboard(int64_t stars);

    void ShowAchievements();
    void ShowLeaderboard();

    // arrchiveNamesAndroid: the level's Google Play key, nothing for a name without one.
    static std::optional<std::string> LevelNameAchievements(const std::string& levelName);
    // Every band at or below `count`, lowest first. A count may jump over bands (a first
    // share of 150 ice cubes), so each is reported; unlocking again changes nothing.
    static std::vector<const char*> BandsReached(std::span<const GameServiceKeys::Band> bands, int64_t count);

private:
    AchievementManager();
    void ReportBands(std::span<const GameServiceKeys::Band> bands, int64_t count);
};

}  // namespace floe
