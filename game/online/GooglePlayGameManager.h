// The game service wrapper the achievements report through. On the desktop the player's
// identity is the desktop game service (GameService) and floe-server keeps the reports; the
// views are the game's own (GameServiceViewLink). A report made while the player is not
// signed in is dropped, never queued. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace floe {

class GooglePlayGameManager {
public:
    static constexpr const char* ACHIEVEMENT_SENT = "成就发送成功";  // logged by each accepted achievement

    static GooglePlayGameManager& Instance();

    // The game service signed the local player in and the game server's account is there.
    bool Authenticated() const;
    // `progress` is a whole percent (0 to 100).
    void ReportArchieve(const std::string& id, int progress);
    void ReportLeaderboard(const std::string& id, int64_t score);
    // Open the achievements or the leaderboards view; nothing while not signed in.
    void Archievements();
    void Leaderboard();

    // Reports sent whose reply has not come in yet (a headless run waits for them); a report
    // whose client went away before its reply counts no more.
    int ReportsInFlight() const { return inFlight; }

private:
    GooglePlayGameManager();
    // Counts a report in flight for as long as a copy of its reply handler lives.
    std::shared_ptr<void> Ticket();

    // Made once and kept for every report, as the platform's completion handlers are.
    std::function<void(bool success)> scoreReported;
    std::function<void(bool success)> achievementReported;
    int inFlight = 0;
};

}  // namespace floe
