// What the upload of a headless run came to (floe --headless --level ... --server ...): asked
// once a frame after the run's end, it waits for the run's record to reach the upload and for
// the upload to settle: accepted (and its game service reports answered), refused until the retries gave up, or not
// sent because nobody is signed in. Both waits are bounded on the unscaled clock, so an error box that stops time
// cannot keep the program from ending.
#pragma once

#include <optional>

#include <nlohmann/json.hpp>

namespace floe {

class HeadlessUpload {
public:
    static constexpr double RECORD_WAIT = 10;  // seconds from the run's end until its record is handed over
    // Seconds from the run's end until the upload must have settled: three attempts of the
    // 15 s time-out and the two retry delays fit.
    static constexpr double SETTLE_WAIT = 60;

    // Call once a frame from the run's end on; true once nothing more will change.
    bool Settled();
    // {"upload": "accepted", "serverEnergy": the player's total on the server (when the reply
    // carried it)}, {"upload": "failed" | "none", "uploadError": why}, "none" for a run that
    // keeps no record (a level file's run); "unfinished" before it settled.
    nlohmann::json Report() const;
    // The run was to be sent and the server does not have it ("failed"; a session that ended
    // before the run did is "unfinished", not a failure).
    bool Failed() const;

private:
    std::optional<double> endedAt;
    std::optional<nlohmann::json> outcome;
};

}  // namespace floe
