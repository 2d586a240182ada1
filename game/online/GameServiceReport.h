// The player's achievements and leaderboards as floe-server keeps them, read for a report
// (the headless sign-in's): "achievements" [{"key", "progress", "reached"}] in the game's
// order, and "leaderboards" {board: {"score", "rank"}} (rank 0: no score yet); a part the
// server did not give is {"error"}.
#pragma once

#include <functional>

#include <nlohmann/json.hpp>

namespace floe {

class GameServiceReport {
public:
    // Asks the server; `done` runs once every reply is in, with both parts added to `report`.
    static void Read(nlohmann::json report, std::function<void(nlohmann::json report)> done);
};

}  // namespace floe
