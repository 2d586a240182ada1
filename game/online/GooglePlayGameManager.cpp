/*
 * Gates achievement and score reports, and the two views, behind a sign-in check, then sends the
 * reports over HTTP. Each report's reply handler carries a ticket that keeps the in-flight count
 * up until the handler is gone.
 */
#include "GooglePlayGameManager.h"

#include "GameService.h"
#include "GameServiceViewLink.h"
#include "HttpAchievementReport.h"
#include "HttpLeaderboardReport.h"
#include "engine/core/Log.h"
#include "game/store/AppData.h"

namespace floe {

GooglePlayGameManager& GooglePlayGameManager::Instance() {
    static GooglePlayGameManager manager;
    return manager;
}

GooglePlayGameManager::GooglePlayGameManager()
    : scoreReported([](bool) {}), achievementReported([](bool success) {
          if (success) Log::Info(ACHIEVEMENT_SENT);
      }) {}

// A shared_ptr runs its deleter even for a null pointer, once, when the last copy goes. Copies of
// a handler therefore count as one report, and a handler destroyed without being called still
// lowers the count.
std::shared_ptr<void> GooglePlayGameManager::Ticket() {
    ++inFlight;
    return std::shared_ptr<void>(nullptr, [this](void*) { --inFlight; });
}

// Both sides must agree: the game service's identity, and a stored account with a uid and a token.
bool GooglePlayGameManager::Authenticated() const {
    const auto& user = AppData::Instance().UserModel();
    return GameService::Current().IsAuthenticated() && AppData::Instance().ISLogin() && user && !user->uid.empty() &&
           !user->token.empty();
}

void GooglePlayGameManager::ReportArchieve(const std::string& id, int progress) {
    if (!Authenticated()) return;
    HttpAchievementReport().Request(
        {{"key", id}, {"progress", std::to_string(progress)}},
        [this, ticket = Ticket()](const Http::AchievementResult& result) { achievementReported(result.status); });
}

void GooglePlayGameManager::ReportLeaderboard(const std::string& id, int64_t score) {
    if (!Authenticated()) return;
    HttpLeaderboardReport().Request(
        {{"board", id}, {"score", std::to_string(score)}},
        [this, ticket = Ticket()](const Http::LeaderboardScoreResult& result) { scoreReported(result.status); });
}

void GooglePlayGameManager::Archievements() {
    // Views are looked up on each call, so they may be registered or removed at any time.
    if (GameServiceViewLink* views = GameServiceViewLink::Current(); views && Authenticated())
        views->OpenAchievements();
}

void GooglePlayGameManager::Leaderboard() {
    if (GameServiceViewLink* views = GameServiceViewLink::Current(); views && Authenticated())
        views->OpenLeaderboards();
}

}  // namespace floe
