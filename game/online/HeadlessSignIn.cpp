/*
 * Drives the account work without a player by polling it each frame until a report exists. Update
 * answers the account-switch box, turns the network error box into an error report, or passes a
 * reached account to Finish. Finish ends there when a run follows; otherwise it chains the ranking
 * request and then GameServiceReport, whose callback sets the report that marks the sign-in done.
 */
#include "HeadlessSignIn.h"

#include "BaseInfoRequest.h"
#include "GameServiceReport.h"
#include "HttpPersonRanking.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/core/ReportFile.h"
#include "game/store/AppData.h"
#include "game/store/PrefsManager.h"

namespace floe {

void HeadlessSignIn::Awake() {
    if (!Object().Parent()) GameObject::KeepAcrossLoads(&Object());
}

void HeadlessSignIn::Start() { BaseInfoRequest::Instance(); }

void HeadlessSignIn::Update() {
    // A set report is final: nothing below may run again and replace it.
    if (report) return;
    BaseInfoRequest* account = BaseInfoRequest::Existing();
    if (!account) return;
    // This box is handled first because the account is not OK until it is confirmed. The return
    // leaves the outcome to a later frame.
    if (GameObject* box = account->SwitchTips(); box && box->ActiveSelf()) {
        Log::Info("headless sign-in: this install changed accounts; confirming the box");
        switched = true;
        if (Button* button = box->ChildComponent<Button>(BaseInfoRequest::TIPS_BUTTON)) button->Click();
        return;
    }
    if (GameObject* box = account->NetErrorTips(); box && box->ActiveSelf()) {
        report = nlohmann::json{{"error",
                                 "no account: the game server could not be reached or refused the sign-in "
                                 "(the log says why)"}};
        if (runFollows) {
            box->SetActive(false);
            Engine::Current().Clock().SetTimeScale(1);
        }
        return;
    }
    // The report stays empty while the ranking and game service replies are out, so rankingAsked
    // is what stops a second round of requests.
    if (!account->AccountOK() || rankingAsked) return;
    // As the loading page does once it reaches a signed-in account.
    PrefsManager::SetISFIRSTINLoading(1);
    const auto& user = AppData::Instance().UserModel();
    nlohmann::json out{{"uid", user ? user->uid : ""},
                       {"name", user ? user->name : ""},
                       {"energy", std::to_string(PrefsManager::GetEnergyMe())}};
    if (switched) out["switched"] = true;
    Finish(std::move(out));
}

void HeadlessSignIn::Finish(nlohmann::json account) {
    if (runFollows) {
        report = std::move(account);
        return;
    }
    rankingAsked = true;
    // Replies can arrive after this component is gone, so both callbacks go through the handle and
    // give up when it is empty.
    Handle<HeadlessSignIn> self(this);
    HttpPersonRanking().Request({{"page", "1"}}, [self, account](const Http::PersonRankingResult& result) {
        HeadlessSignIn* signIn = self.Get();
        if (!signIn) return;
        nlohmann::json out = account;
        // A refused ranking puts its error inside "ranking", not at the top level, so Failed()
        // stays false for an account that was reached.
        if (result.status && result.data)
            out["ranking"] = {{"sort", result.data->user.sort}, {"energy", result.data->user.energy}};
        else
            out["ranking"] = {{"error", result.code.empty() ? std::string("no reply to the personal ranking")
                                                            : "the personal ranking was refused: code " + result.code}};
        GameServiceReport::Read(std::move(out), [self](nlohmann::json full) {
            if (HeadlessSignIn* done = self.Get()) done->report = std::move(full);
        });
    });
}

bool HeadlessSignIn::Write(const std::string& target) const {
    // Called before the sign-in is done, this writes an error report in its place.
    return ReportFile::Write(report ? *report : nlohmann::json{{"error", "the sign-in did not finish"}}, target,
                             "sign-in report");
}

}  // namespace floe
