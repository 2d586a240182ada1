// Finished runs on their way to the server. The run's end hands its record here (after the
// best distance, the energy totals and the record itself are done): it is stored at once,
// whatever it gathered, and the stored runs are sent with the stored user's id and token.
// A refusal is retried after 2 s; three in a row stop the retries and show the network
// error box, whose button sends again. An accepted reply takes the energy totals and removes
// the runs it accepted (and those that can never be sent); runs stored meanwhile stay.
// Lives on the kept object "RunUpload", so an upload finishes whatever scene comes next.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "HttpResults.h"
#include "engine/core/Scheduler.h"
#include "engine/core/SingleInstance.h"
#include "game/store/LocalEnergy.h"

namespace floe {

class RunUpload : public SingleInstance<RunUpload> {
public:
    static constexpr const char* INSTANCE_NAME = "RunUpload";
    static constexpr float RETRY_DELAY = 2;  // seconds of game time
    static constexpr int MAX_TRIES = 3;      // refusals in a row before the error box

    void Awake() override;

    // Makes the upload the RecordLink of the run's end; the kept object is made at the first
    // record.
    static void Link();

    // A run has ended: store its record with the others and send them all.
    void SaveData(const LocalEnergy& record);
    // Sends the sendable records of `list` unless an upload is under way or no user is stored.
    void UploadData(const std::vector<LocalEnergy>& list);
    void UploadDataCallBack(const Http::UploadDataResult& result);
    // Sends the stored records again.
    void ReUploadData();

    bool IsUploading() const { return isUploading; }
    int UploadDataTimes() const { return uploadDataTimes; }
    const std::optional<LocalEnergy>& LocalEnergyRecord() const { return localenergy; }
    const std::optional<Http::UploadDataModel>& UploadDataModel() const { return uploadDataModel; }
    // What tells one stored run from another: its check value, time stamp and prefix.
    static std::string Identity(const LocalEnergy& record);

private:
    // Whether a record may go to the server for the signed-in user.
    static bool Sendable(const LocalEnergy& record);
    // The accepted batch leaves the store; with the reply's data the totals are taken over.
    void SafeToLocal(const Http::UploadDataModel* model);

    std::optional<LocalEnergy> localenergy;
    std::optional<Http::UploadDataModel> uploadDataModel;
    std::set<std::string> sentBatch;  // identities of the records of the upload under way
    int uploadDataTimes = 0;
    bool isUploading = false;
    CallId retry = 0;
};

}  // namespace floe
