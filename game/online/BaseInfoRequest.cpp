/*
 * Runs two requests side by side, one for the game information and one for the sign-in, and raises
 * accountOK only when both have succeeded and no account switch awaits confirmation. Init starts
 * whichever is still open. The sign-in first needs an identity: LoginManager is asked for one,
 * SignOauth takes it in and SignRequest sends it, while CheckAuthorize watches for its absence.
 * Failed requests are retried after a delay and end in a message box, which stops the game clock
 * until Reload sets it running again.
 */
#include "BaseInfoRequest.h"

#include <memory>

#include "HttpAuth.h"
#include "HttpCommon.h"
#include "HttpGameInfo.h"
#include "LoginManager.h"
#include "SignInLink.h"
#include "StatManager.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "game/store/AppData.h"
#include "game/store/LevelProgress.h"
#include "game/store/PrefsManager.h"
#include "game/store/RunTimeControl.h"
#include "game/text/Language.h"

namespace floe {
namespace {

void SetTimeScale(float scale) { Engine::Current().Clock().SetTimeScale(scale); }

void SetText(GameObject& box, const char* path, const std::string& text) {
    if (Text* label = box.ChildComponent<Text>(path))
        label->SetText(text);
    else
        Log::Error(std::string("the Tips template has no text at ") + path);
}

}  // namespace

void BaseInfoRequest::Load(FieldReader& fields) { fields.Read("Tips", Tips); }

void BaseInfoRequest::Start() {
    // A template set in the scene wins over the default. If neither can be had, MakeBox returns
    // null and the clock is not stopped.
    if (!Tips.Valid()) {
        auto tips = Prefab::Load(DEFAULT_TIPS);
        if (tips)
            Tips = *tips;
        else
            Log::Error(tips.ErrorMessage());
    }
    Init();
}

// May be called repeatedly: a part already done is skipped, so after one failure just the failed
// half runs again.
void BaseInfoRequest::Init() {
    if (!gameInfoOK) RequestGameInfo();
    if (!signinOK) LoginRequest();
}

// Sets the clock running first, since both boxes stop it. The attempt counters are not reset, so
// once a request has used up its limit, each confirmed box gives it a single new attempt.
void BaseInfoRequest::Reload(bool reShowAnim) {
    SetTimeScale(1);
    if (reShowAnim)
        if (SignInLink* link = SignInLink::Current()) link->PlayLoadingAnimation();
    loading = true;
    Init();
}

// ---- game information ----

void BaseInfoRequest::RequestGameInfo() {
    // The reply may arrive after this component is gone; the handle then yields null and the reply
    // is dropped.
    Handle<BaseInfoRequest> self(this);
    HttpGameInfo().Request({}, [self](const Http::GameInfoResult& result) {
        if (BaseInfoRequest* b = self.Get()) b->GameInfoCallBack(result);
    });
}

void BaseInfoRequest::GameInfoCallBack(const Http::GameInfoResult& result) {
    // Two requests can overlap, for example when a Reload comes while a delayed retry is pending.
    // The first success wins and later replies change nothing.
    if (gameInfoOK) return;
    if (result.status && result.data) {
        StatManager::Instance()->Stat(StatManager::STEP_GAMEINFO);
        AppData::Instance().SetGameInfo(*result.data);
        gameInfoOK = true;
        accountOK = signinOK && !switchPending;
        StoreWorldEnergies();
        return;
    }
    ++gameInfoTimes;
    // If MAX_LOGIN_TIMES were 3, counts of 1 and 2 would retry and a count of 3 would go on to the
    // box. Without a network there is no retry at all.
    if (gameInfoTimes <= MAX_LOGIN_TIMES - 1 && HttpCommon::ISNetworkReachable()) {
        Engine::Current().Calls().Delay(
            RETRY_DELAY, [this] { RequestGameInfo(); }, this);
    } else if (!authed || signinOK) {
        // With an identity out and the sign-in pending, the sign-in reports the error.
        ShowErrorTip(false);
    }
}

void BaseInfoRequest::StoreWorldEnergies() {
    const auto& info = AppData::Instance().GameInfo();
    if (!info) return;
    auto goal = PrefsManager::ParseLong(info->goalEnergy);
    auto current = PrefsManager::ParseLong(info->currentEnergy);
    // Both figures must parse before either is stored, so one bad figure leaves both old values in
    // place.
    if (!goal || !current) {
        Log::Warning("the game information's energy figures are not decimal numbers (\"" + info->goalEnergy + "\", \"" +
                     info->currentEnergy + "\")");
        return;
    }
    AppData& app = AppData::Instance();
    app.goalEnergy = *goal;
    app.currentEnergy = *current;
    // A figure of zero or less still updates AppData but leaves the stored preference as it was.
    if (*goal > 0) PrefsManager::SetEnergyGoal(*goal);
    if (*current > 0) PrefsManager::SetEnergyGlobal(*current);
}

// ---- sign-in ----

void BaseInfoRequest::LoginRequest() {
    if (signinOK) {
        accountOK = gameInfoOK && !switchPending;
        return;
    }
    if (authed) {
        SignRequest();
    } else {
        LoginManager::Instance().Login();
        CheckAuthorize();
    }
    ++loginTimes;
}

void BaseInfoRequest::SignOauth(const std::string& name, const std::string& id, const std::string& type,
                                const std::string& token, const std::string& country) {
    // A call that carries a country is a deliberate re-send and passes even with an identity out.
    // One without a country, such as the answer to a repeated Login, is dropped.
    if (country.empty() && authed) return;  // an identity is already out
    // Tested before authed is set, so a re-send does not count the step a second time.
    if (!authed) StatManager::Instance()->Stat(StatManager::STEP_OAUTH);
    authed = true;
    displayName = name;
    oauthId = id;
    oauthType = type;
    accessToken = token;
    countryCode = country;
    SignRequest();
}

void BaseInfoRequest::SignRequest() {
    HttpFields dic{{"countryCode", countryCode},
                   {"displayName", displayName},
                   {"oauthId", oauthId},
                   {"oauthType", oauthType},
                   {"accessToken", accessToken}};
    Handle<BaseInfoRequest> self(this);
    HttpAuth().Request(std::move(dic), [self](const Http::AuthResult& result) {
        if (BaseInfoRequest* b = self.Get()) b->AuthCallBack(result);
    });
}

void BaseInfoRequest::AuthCallBack(const Http::AuthResult& result) {
    if (signinOK) return;  // the re-send after a country choice
    if (!result.status || !result.data) {
        if (loginTimes <= MAX_LOGIN_TIMES - 1 && HttpCommon::ISNetworkReachable())
            Engine::Current().Calls().Delay(
                RETRY_DELAY, [this] { LoginRequest(); }, this);
        else
            ShowErrorTip(false);
        return;
    }
    const Http::AuthModel& data = *result.data;
    // Has to be set before SwitchAccount, which reads it to work out accountOK.
    signinOK = true;
    StatManager::Instance()->Stat(StatManager::STEP_SIGN);
    SignInLink* link = SignInLink::Current();
    const std::string uid = std::to_string(data.uid);
    if (link) link->SetAnalyticsUser(uid, data.username);
    RunTimeControl::Instance()->SetAuthMode(std::make_shared<const Http::AuthModel>(data));

    UserModel user;
    user.uid = uid;
    user.name = data.username;
    user.token = data.token;
    user.rename = data.rename;
    user.countryCode = data.countryCode;
    user.energy = data.energy;
    user.lastShareDate = data.lastShareDate;
    user.shareEnergy = data.shareEnergy;
    SwitchAccount(user);

    // Comes after SwitchAccount, so that the erase on an account change is over before the new
    // account's levels, stamps and roles are handed out.
    LevelProgress::Instance().InitLevels(data.levels);
    if (link) {
        link->InitStamps(data.stamps);
        link->InitRoles(data.roles);
    }
}

void BaseInfoRequest::SwitchAccount(const UserModel& user) {
    // Read before SetUerInfo below overwrites it. A stored "41" against a new "42" is a switch,
    // while a stored "" or "0" counts as no earlier account and erases nothing.
    const std::string storedUid = PrefsManager::GetUerInfo().uid;
    const bool switched = !storedUid.empty() && storedUid != "0" && storedUid != user.uid;
    if (switched) {
        Log::Warning("用户切换了账号");
        // Erase first, then write what belongs to the new account and to this build, so the
        // new player starts with their own energy, flags and country.
        PrefsManager::DeleteAll();
        if (auto market = RunTimeControl::ChannelMarket(RunTimeControl::Instance()->build))
            PrefsManager::SetMarket(*market);
        // The erase took the stored world figures too. They are written back if the game
        // information is already in; otherwise GameInfoCallBack stores them when it arrives.
        StoreWorldEnergies();
    }
    AppData::Instance().SignIn(user);
    PrefsManager::SetUerInfo(user);
    if (!switched) {
        accountOK = signinOK && gameInfoOK;
        return;
    }
    const LanguageConfig& texts = Language::Instance()->GetLanguageConfig();
    Handle<BaseInfoRequest> self(this);
    Component* box = MakeBox(texts.switch_ensure, texts.switch_account_tips, [self] {
        BaseInfoRequest* b = self.Get();
        if (!b) return;
        if (GameObject* shown = b->SwitchTips()) shown->SetActive(false);
        // Cleared before Reload, so that a game information reply still outstanding can raise
        // accountOK itself. If that information is already in, the line after Reload raises it.
        b->switchPending = false;
        b->Reload(true);
        b->accountOK = b->signinOK && b->gameInfoOK;
    });
    switchTips = box;
    if (!box) return;
    // Until the player confirms, no other reply may let the loading page go on.
    switchPending = true;
    SetTimeScale(0);
}

// Waits without blocking: each call arms one delayed check, which asks for the login again and
// arms the next while attempts and network allow. An identity that has come in meanwhile ends the
// chain at the check's first test.
void BaseInfoRequest::CheckAuthorize() {
    Engine::Current().Calls().Delay(
        AUTHORIZE_WAIT,
        [this] {
            if (authed) return;
            ++authTimes;
            Log::Info("authTimes: " + std::to_string(authTimes));
            if (authTimes <= MAX_LOGIN_TIMES - 1 && HttpCommon::ISNetworkReachable()) {
                Log::Info("re login iOS");
                LoginManager::Instance().Login();
                CheckAuthorize();
                return;
            }
            if (!gameInfoOK) return;  // its own failure shows the box
            // A player who never got through the loading page (the flag still 0) moves to the
            // device identifier for good; a returning one is asked to try again.
            if (PrefsManager::GetISFIRSTINLoading()) PrefsManager::SetIOSLoginDevice(1);
            if (PrefsManager::GetIOSLoginDevice()) {
                SetTimeScale(1);
                loading = true;
                // With no identity out, this leads through LoginRequest to another Login and a new
                // delayed check.
                Init();
            } else {
                ShowErrorTip(false);
            }
        },
        this);
}

// ---- boxes ----

Component* BaseInfoRequest::MakeBox(const std::string& buttonText, const std::string& message,
                                    std::function<void()> onEnsure) {
    GameObject* canvas = GameObject::Find(CANVAS);
    if (!canvas) {
        // A boot scene without its canvas still shows its boxes.
        canvas = GameObject::Create(CANVAS, nullptr, Object().OwnerScene());
        canvas->AddComponent<Canvas>();
    }
    GameObject* box = Tips.Valid() ? Tips.Instantiate(&canvas->GetTransform()) : nullptr;
    // The box is represented by its first component, so a template whose root has none is refused;
    // front() on an empty list is undefined.
    if (!box || box->Components().empty()) {
        Log::Error("no message box can be shown: the Tips template is missing");
        return nullptr;
    }
    SetText(*box, TIPS_BUTTON_TEXT, buttonText);
    SetText(*box, TIPS_MESSAGE, message);
    if (Button* button = box->ChildComponent<Button>(TIPS_BUTTON))
        button->onClick.AddListener(std::move(onEnsure));
    else
        Log::Error(std::string("the Tips template has no button at ") + TIPS_BUTTON);
    return box->Components().front().get();
}

void BaseInfoRequest::ShowErrorTip(bool reShowAnim) {
    loading = false;
    netErrorReShowAnim = reShowAnim;
    // An existing box is shown again rather than built anew, so its button keeps a single
    // listener.
    if (GameObject* shown = NetErrorTips()) {
        shown->SetActive(true);
    } else {
        const LanguageConfig& texts = Language::Instance()->GetLanguageConfig();
        Handle<BaseInfoRequest> self(this);
        netErrorTips = MakeBox(texts.confirm_ok, texts.network_error, [self] {
            BaseInfoRequest* b = self.Get();
            if (!b) return;
            if (GameObject* shown = b->NetErrorTips()) shown->SetActive(false);
            // Reads the field at the click, because the box is reused: a value captured when it
            // was built would stay that of the first error.
            b->Reload(b->netErrorReShowAnim);
        });
        // Without a box there is no button to call Reload, so the clock must be left running.
        if (!netErrorTips) return;
    }
    SetTimeScale(0);
}

}  // namespace floe
