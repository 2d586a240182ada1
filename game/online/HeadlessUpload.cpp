/*
 * Judges the fate of one run's upload by polling. Each Settled call reads the upload object and
 * the local store afresh and either returns false to wait another frame or fixes the outcome,
 * which Report and Failed then read. The proof of acceptance is indirect: the run's record is gone
 * from the store while no upload is running.
 */
#include "HeadlessUpload.h"

#include <algorithm>
#include <string>
#include <vector>

#include "GooglePlayGameManager.h"
#include "RunUpload.h"
#include "engine/core/Engine.h"
#include "game/store/AppData.h"
#include "game/store/PrefsManager.h"

namespace floe {
namespace {

nlohmann::json Outcome(const char* upload, const std::string& why) {
    return {{"upload", upload}, {"uploadError", why}};
}

bool StillStored(const LocalEnergy& record) {
    const std::vector<LocalEnergy> stored = PrefsManager::GetEnergyLocal();
    const std::string identity = RunUpload::Identity(record);
    return std::any_of(stored.begin(), stored.end(),
                       [&](const LocalEnergy& r) { return RunUpload::Identity(r) == identity; });
}

}  // namespace

bool HeadlessUpload::Settled() {
    // Once set, the outcome is final, so later changes in the upload or the sign-in cannot alter
    // the report.
    if (outcome) return true;
    const double now = Engine::Current().Clock().RealTime();
    // Both waits count from the first call, so calling before the run's end would eat into them.
    if (!endedAt) endedAt = now;
    const double waited = now - *endedAt;

    const RunUpload* upload = RunUpload::Existing();
    if (!upload || !upload->LocalEnergyRecord()) {
        if (waited < RECORD_WAIT) return false;
        outcome = Outcome("none", "the run left no record to send (runs of a level file are not kept)");
        return true;
    }
    const LocalEnergy& record = *upload->LocalEnergyRecord();
    // Only an accepted reply takes records out of the store: this one's if it was sent, and
    // also if it never could be (nobody signed in at the run's end).
    if (!upload->IsUploading() && !StillStored(record)) {
        // A missing record counts as sent only if it carries the uid of the user signed in now; a
        // record without that uid was dropped unsent.
        const auto uid = AppData::Instance().ISLogin() ? AppData::Instance().CurrentUid() : std::nullopt;
        if (!uid || record.uid != uid) {
            outcome = Outcome("failed", "nobody was signed in when the run ended, so it could not be sent");
            return true;
        }
        // The accepted reply's achievement reports go out before the program ends.
        if (GooglePlayGameManager::Instance().ReportsInFlight() > 0 && waited < SETTLE_WAIT) return false;
        // Achievement reports still in flight after SETTLE_WAIT do not turn an accepted upload
        // into a failure.
        outcome = nlohmann::json{{"upload", "accepted"}};
        if (const auto& model = upload->UploadDataModel()) (*outcome)["serverEnergy"] = model->energy;
        return true;
    }
    // Tested after the store check, so a record accepted on the last permitted try is not reported
    // as refused.
    if (!upload->IsUploading() && upload->UploadDataTimes() >= RunUpload::MAX_TRIES) {
        outcome = Outcome("failed", "the server refused the upload " + std::to_string(upload->UploadDataTimes()) +
                                        " times (the log says why); the run stays stored for the next upload");
        return true;
    }
    // No try made and none running means that sending never began, so waiting longer would bring
    // nothing.
    if (!upload->IsUploading() && upload->UploadDataTimes() == 0) {
        outcome = Outcome("failed", AppData::Instance().ISLogin()
                                        ? "the run was not sent while another upload was under way; it stays stored"
                                        : "nobody is signed in, so the run could not be sent");
        return true;
    }
    // Under way, or a retry is due.
    if (waited < SETTLE_WAIT) return false;
    outcome = Outcome("failed", "the upload did not settle within " + std::to_string(int(SETTLE_WAIT)) +
                                    " s; the run stays stored for the next upload");
    return true;
}

nlohmann::json HeadlessUpload::Report() const {
    return outcome ? *outcome : Outcome("unfinished", "the session ended before the run and its upload were over");
}

// False for "none" and also while no outcome is set.
bool HeadlessUpload::Failed() const { return outcome && outcome->value("upload", "") == "failed"; }

}  // namespace floe
