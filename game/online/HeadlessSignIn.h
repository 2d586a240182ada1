// The sign-in of a headless run (floe --headless --signin ...): starts the boot scene's
// account work, stands in for the loading page while it waits, confirms an account-switch
// box as a player would, and ends on a signed-in account or the network error box. Its
// report: {"uid", "name", "energy"} (texts, as the client keeps them), "switched" when the
// install changed accounts, "ranking": the player's row of the personal ranking {"sort"
// (0: not ranked), "energy"} or {"error"}, "achievements" and "leaderboards" as the server
// keeps them (GameServiceReport); or {"error"} when no account was reached.
// Before a headless run it reports the account alone, and a failed sign-in puts its error
// box away and lets time run again, so the run plays offline.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/SingleInstance.h"

namespace floe {

class HeadlessSignIn : public SingleInstance<HeadlessSignIn> {
public:
    static constexpr const char* INSTANCE_NAME = "HeadlessSignIn";

    void Awake() override;
    void Start() override;
    void Update() override;

    // A run follows the sign-in, whatever it comes to.
    void SetRunFollows(bool follows) { runFollows = follows; }
    bool Done() const { return report.has_value(); }
    bool Failed() const { return report && report->contains("error"); }
    // Nothing until done.
    const std::optional<nlohmann::json>& Report() const { return report; }
    // Writes the report to `target` ("-" for standard output); false when it cannot.
    bool Write(const std::string& target) const;

private:
    // The account reached: the report, but for the ranking and the game service when they are asked for.
    void Finish(nlohmann::json account);

    std::optional<nlohmann::json> report;
    bool switched = false;
    bool rankingAsked = false;
    bool runFollows = false;
};

}  // namespace floe
