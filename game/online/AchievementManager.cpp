/*
 * Turns counts and percentages into calls on GooglePlayGameManager. Link puts an adapter behind
 * ProgressReporter, through which saved runs reach this singleton. Band counts go through
 * ReportBands and level names through LevelNameAchievements, while leaderboard values pass
 * straight on. Two calls fan out: StarAchievements also posts its leaderboard, and DieLeaderboard
 * also reports the death bands.
 */
#include "AchievementManager.h"

#include "game/store/ProgressReporter.h"

#include <cmath>

#include "GooglePlayGameManager.h"
#include "engine/core/Log.h"
#include "game/store/AppData.h"

namespace floe {

namespace {
bool Debugging() { return AppData::Instance().RequestDebug(); }
}  // namespace

namespace {

// What a saved run reports, in the order the level progress reports it.
class SavedRunReports : public ProgressReporter {
public:
    void ReportLevelArchievementsProgress(const std::string& levelName, float progress) override {
        AchievementManager::Instance().ReportLevelArchievementsProgress(levelName, progress);
    }
    void TryLeaderboard(int tries) override { AchievementManager::Instance().TryLeaderboard(tries); }
    void DieLeaderboard(int deaths) override { AchievementManager::Instance().DieLeaderboard(deaths); }
    // This route reports no star bands, whereas DieLeaderboard above brings the death bands along.
    void StarLeaderboard(int energy) override { AchievementManager::Instance().StarLeaderboard(energy); }
    void SuccessAchievements(int clears) override { AchievementManager::Instance().SuccessAchievements(clears); }
};

}  // namespace

void AchievementManager::Link() {
    // Static because Register is handed only the address, so the adapter has to outlive this call.
    // It holds no state, and a repeated Link registers the same object.
    static SavedRunReports reports;
    ProgressReporter::Register(&reports);
}

AchievementManager& AchievementManager::Instance() {
    static AchievementManager manager;
    return manager;
}

AchievementManager::AchievementManager() { Log::Info("Init AchievementManager"); }

std::vector<const char*> AchievementManager::BandsReached(std::span<const GameServiceKeys::Band> bands, int64_t count) {
    std::vector<const char*> reached;
    // The loop never ends early, so the result keeps the table's order. With bands at 10, 50 and
    // 100, a count of 50 gives the first two, as equality counts as reached. The pointers returned
    // are the table's own keys, not copies.
    for (const GameServiceKeys::Band& band : bands)
        if (count >= band.count) reached.push_back(band.key);
    return reached;
}

void AchievementManager::ReportBands(std::span<const GameServiceKeys::Band> bands, int64_t count) {
    for (const char* key : BandsReached(bands, count))
        GooglePlayGameManager::Instance().ReportArchieve(key, GameServiceKeys::FULL_PROGRESS);
}

void AchievementManager::StarAchievements(int64_t starNum) {
    if (Debugging()) Log::Info("starNum = " + std::to_string(starNum));
    ReportBands(GameServiceKeys::STAR_BANDS, starNum);
    StarLeaderboard(starNum);
}

void AchievementManager::DieAchievements(int64_t dieNum) { ReportBands(GameServiceKeys::DIE_BANDS, dieNum); }

void AchievementManager::SuccessAchievements(int64_t successNum) {
    // Views the single band as a one-element span, so it takes the same path as the band tables.
    ReportBands(std::span(&GameServiceKeys::SUCCESS_BAND, 1), successNum);
}

void AchievementManager::ReportLevelArchievementsProgress(const std::string& levelName, double progress) {
    const auto key = LevelNameAchievements(levelName);
    if (!key) return;
    if (Debugging()) Log::Info("achievementsName = " + *key);
    Log::Info("Android");
    // Rounding to nearest would turn 99.6 into 100 before the level is finished.
    GooglePlayGameManager::Instance().ReportArchieve(*key, static_cast<int>(std::trunc(progress)));
}

void AchievementManager::TryLeaderboard(int64_t tries) {
    GooglePlayGameManager::Instance().ReportLeaderboard(GameServiceKeys::LEADERBOARD_ATTEMPT, tries);
}

void AchievementManager::DieLeaderboard(int64_t deaths) {
    GooglePlayGameManager::Instance().ReportLeaderboard(GameServiceKeys::LEADERBOARD_DEATH, deaths);
    // The link goes one way: DieAchievements must not post the leaderboard through this method, or
    // the two would call each other without end.
    DieAchievements(deaths);
}

void AchievementManager::StarLeaderboard(int64_t stars) {
    GooglePlayGameManager::Instance().ReportLeaderboard(GameServiceKeys::LEADERBOARD_ICE_CUBE, stars);
}

void AchievementManager::ShowAchievements() { GooglePlayGameManager::Instance().Archievements(); }

void AchievementManager::ShowLeaderboard() { GooglePlayGameManager::Instance().Leaderboard(); }

std::optional<std::string> AchievementManager::LevelNameAchievements(const std::string& levelName) {
    // The match is exact and case-sensitive, and the first entry wins if a name occurs twice.
    for (const GameServiceKeys::LevelKey& level : GameServiceKeys::LEVEL_KEYS)
        if (levelName == level.level) return std::string(level.key);
    return std::nullopt;
}

}  // namespace floe
