/*
 * Stores finished runs and sends them to the server until it accepts them. SaveData and
 * ReUploadData both lead to UploadData, which builds one batch and remembers its identities in
 * sentBatch. UploadDataCallBack then either schedules another try or lets SafeToLocal take the
 * batch out of the store. isUploading admits one upload at a time, which keeps sentBatch matched
 * to the reply awaited.
 */
#include "RunUpload.h"

#include <nlohmann/json.hpp>

#include "HttpUploadDataNew.h"
#include "RunUploadLink.h"
#include "common/RecordWriter.h"
#include "common/RunRecord.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/RecordLink.h"
#include "game/store/AppData.h"
#include "game/store/PrefsManager.h"

namespace floe {

namespace {
class RecordRoute final : public RecordLink {
public:
    void SaveData(const LocalEnergy& record) override { RunUpload::Instance()->SaveData(record); }
    void ReUploadData() override { RunUpload::Instance()->ReUploadData(); }
};
}  // namespace

// The route is static and so outlives its registration, which is why no owner is given.
void RunUpload::Link() {
    static RecordRoute route;
    RecordLink::Register(&route, nullptr);
}

void RunUpload::Awake() {
    if (!Object().Parent()) GameObject::KeepAcrossLoads(&Object());
}

std::string RunUpload::Identity(const LocalEnergy& r) { return r.md5 + "|" + r.timeStamp + "|" + r.prefix; }

// A record with an empty uid may go out under whoever is signed in; one with no uid at all may
// not. The check value is computed afresh, so a record whose content no longer matches its md5 is
// held back.
bool RunUpload::Sendable(const LocalEnergy& r) {
    auto uid = AppData::Instance().ISLogin() ? AppData::Instance().CurrentUid() : std::nullopt;
    return !r.isSend && uid && r.uid && (r.uid->empty() || *r.uid == *uid) && r.md5 == r.CheckValue();
}

void RunUpload::SaveData(const LocalEnergy& record) {
    localenergy = record;
    // Every finished run stays until the server has it, energy or not: the server's progress
    // replaces the local one at the next sign-in, so an unsent run would be lost.
    std::vector<LocalEnergy> stored = PrefsManager::GetEnergyLocal();
    // Stored before sending: if an upload is already under way, UploadData returns at once and the
    // run waits in the store for a later call.
    stored.push_back(record);
    PrefsManager::SetEnergyLocal(stored);
    UploadData(stored);
}

void RunUpload::ReUploadData() { UploadData(PrefsManager::GetEnergyLocal()); }

void RunUpload::UploadData(const std::vector<LocalEnergy>& list) {
    if (isUploading) return;
    const UserModel user = PrefsManager::GetUerInfo();
    // Tested before isUploading is set; otherwise the flag would stay on with no reply to clear
    // it.
    if (user.uid.empty()) return;
    isUploading = true;

    const int roleId = PrefsManager::GetCharacter();
    nlohmann::ordered_json runs = nlohmann::ordered_json::array();
    sentBatch.clear();
    for (const LocalEnergy& r : list) {
        if (!Sendable(r)) continue;
        const Http::RunRecord run{r.gainNumber, r.position, r.config,    r.energyPosition,
                                  r.op,         r.version,  r.timeStamp, roleId};
        runs.push_back(RecordWriter<nlohmann::ordered_json>::Object(run));
        sentBatch.insert(Identity(r));
    }
    // With no sendable run, "data" is an empty text, not "[]", and the request still goes out.
    HttpFields dic{{"uid", user.uid}, {"token", user.token}, {"data", runs.empty() ? std::string() : runs.dump()}};
    // The handle lets a reply that arrives after this component is gone be dropped.
    Handle<RunUpload> self(this);
    HttpUploadDataNew().Request(std::move(dic), [self](const Http::UploadDataResult& result) {
        if (RunUpload* u = self.Get()) u->UploadDataCallBack(result);
    });
    if (RunUploadLink* link = RunUploadLink::Current()) link->SetUploading(true);
    ++uploadDataTimes;
}

void RunUpload::UploadDataCallBack(const Http::UploadDataResult& result) {
    // Cleared for either outcome, since a retry would otherwise be turned away at the start of
    // UploadData.
    isUploading = false;
    RunUploadLink* link = RunUploadLink::Current();
    if (!result.status) {
        Log::Warning(result.code.empty() ? std::string("run upload: no reply from the server")
                                         : "run upload refused: code " + result.code + " " + result.message);
        Scheduler& calls = Engine::Current().Calls();
        retry = calls.Delay(
            RETRY_DELAY, [this] { ReUploadData(); }, this);
        Log::Info("ReUploadData");
        // uploadDataTimes counts sends since the last accepted one. Refusals 1 and 2 leave the
        // retry just scheduled in place; the third cancels it. The count is not reset here, so a
        // refused send from the error box shows the box again at once.
        if (uploadDataTimes >= MAX_TRIES) {
            calls.Cancel(retry);
            if (link) link->ShowNetError();
        }
        return;
    }
    // Accepted, with or without data: the wait is over.
    if (result.data && link) link->UpdateStamps(result.data->stamps);
    if (link) link->CloseTips();
    if (result.data) {
        uploadDataModel = *result.data;
        if (link) link->SetEnergyExtra(result.data->energyExtra);
    }
    if (link) link->SetUploading(false);
    uploadDataTimes = 0;
    SafeToLocal(result.data ? &*result.data : nullptr);
    if (result.data) {
        if (link) link->StarAchievements(result.data->energy);
    }
}

// Without a model the totals stay as they are, but the accepted batch still leaves the store.
void RunUpload::SafeToLocal(const Http::UploadDataModel* model) {
    if (model) {
        if (auto total = PrefsManager::ParseLong(model->totalEnergy))
            PrefsManager::SetEnergyGlobal(*total);
        else
            Log::Warning("the upload reply's world-wide energy \"" + model->totalEnergy + "\" is not a number");
        PrefsManager::SetEnergyMe(model->energy);
    }
    // The store is read again because runs may have been added since the send. With A and B sent
    // and C saved meanwhile, A and B go and C stays if it is Sendable.
    std::vector<LocalEnergy> kept;
    for (const LocalEnergy& r : PrefsManager::GetEnergyLocal())
        if (!sentBatch.count(Identity(r)) && Sendable(r)) kept.push_back(r);
    sentBatch.clear();
    PrefsManager::SetEnergyLocal(kept);
}

}  // namespace floe
