/*
 * Sends one achievement request and one request per leaderboard, and gathers their replies into a
 * single JSON report. The handlers share one Pending, which counts the replies down and hands the
 * report over at the last one. A refused part becomes an error entry and still counts, so it does
 * not hold up the rest.
 */
#include "GameServiceReport.h"

#include <memory>
#include <string>

#include "HttpAchievementList.h"
#include "HttpLeaderboardTop.h"
#include "common/GameServiceKeys.h"

namespace floe {

namespace {

struct Pending {
    nlohmann::json report;
    std::function<void(nlohmann::json)> done;
    // Replies still due. Each handler must call Arrived once, after storing its part, since the
    // last call moves the report away.
    size_t waiting = 0;

    void Arrived() {
        if (--waiting == 0) done(std::move(report));
    }
};

nlohmann::json Refusal(const std::string& what, const std::string& code) {
    return {{"error", code.empty() ? "no reply to the " + what : "the " + what + " was refused: code " + code}};
}

}  // namespace

void GameServiceReport::Read(nlohmann::json report, std::function<void(nlohmann::json report)> done) {
    auto pending = std::make_shared<Pending>();
    pending->report = std::move(report);
    pending->report["leaderboards"] = nlohmann::json::object();
    pending->done = std::move(done);
    // Set in full before the first request goes out, so an early reply cannot bring the count to
    // zero.
    pending->waiting = 1 + GameServiceKeys::LEADERBOARDS.size();

    HttpAchievementList().Request({}, [pending](const Http::AchievementListResult& result) {
        nlohmann::json& out = pending->report["achievements"];
        if (!result.status || !result.data) {
            out = Refusal("achievement list", result.code);
        } else {
            // Starts as an array so that an empty list is reported as [] and not null.
            out = nlohmann::json::array();
            for (const auto& a : result.data->achievements)
                out.push_back({{"key", a.key}, {"progress", a.progress}, {"reached", a.reached}});
        }
        pending->Arrived();
    });
    for (const char* board : GameServiceKeys::LEADERBOARDS) {
        HttpLeaderboardTop().Request({{"board", board}}, [pending, board](const Http::LeaderboardResult& result) {
            pending->report["leaderboards"][board] =
                result.status && result.data
                    ? nlohmann::json{{"score", result.data->user.score}, {"rank", result.data->user.rank}}
                    : Refusal(std::string("leaderboard ") + board, result.code);
            pending->Arrived();
        });
    }
}

}  // namespace floe
