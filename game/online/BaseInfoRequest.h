// The boot scene's account work: fetches the game information and signs the player in while
// the loading page plays, with their retries, the identity check that moves a first-time
// player to the device identifier, the network error box and the account-switch box (both
// copies of the `Tips` template under "Canvas"). AccountOK turns true when both replies are
// in and, after an account switch, the player has confirmed.
#pragma once

#include <optional>
#include <string>

#include "HttpResults.h"
#include "engine/core/Prefab.h"
#include "engine/core/SingleInstance.h"
#include "game/store/UserModel.h"

namespace floe {

class BaseInfoRequest : public SingleInstance<BaseInfoRequest> {
public:
    static constexpr const char* INSTANCE_NAME = "BaseInfoRequest";
    static constexpr const char* DEFAULT_TIPS = "Tips";  // data/prefabs/Tips.json
    static constexpr const char* CANVAS = "Canvas";
    static constexpr const char* TIPS_MESSAGE = "Background/UpdateText";
    static constexpr const char* TIPS_BUTTON = "Background/Ensure";
    static constexpr const char* TIPS_BUTTON_TEXT = "Background/Ensure/Text";
    static constexpr int MAX_LOGIN_TIMES = 3;
    static constexpr float RETRY_DELAY = 3;     // seconds of game time
    static constexpr float AUTHORIZE_WAIT = 8;  // seconds of game time

    // Scene data: {"type": "BaseInfoRequest", "Tips": {"prefab": "Tips"}}.
    void Load(FieldReader& fields) override;
    void Start() override;

    bool AccountOK() const { return accountOK; }
    bool Loading() const { return loading; }
    int LoginTimes() const { return loginTimes; }
    int AuthTimes() const { return authTimes; }
    int GameInfoTimes() const { return gameInfoTimes; }
    bool SigninOK() const { return signinOK; }
    bool GameInfoOK() const { return gameInfoOK; }
    bool Authed() const { return authed; }
    // The network error box, once made; the last account-switch box.
    GameObject* NetErrorTips() const { return netErrorTips.Get() ? &netErrorTips.Get()->Object() : nullptr; }
    GameObject* SwitchTips() const { return switchTips.Get() ? &switchTips.Get()->Object() : nullptr; }

    // An identity (or a chosen country) to sign in with.
    void SignOauth(const std::string& displayName, const std::string& oauthId, const std::string& oauthType,
                   const std::string& accessToken, const std::string& countryCode);
    // After a box: time runs again, the loading page may animate again, both requests resume.
    void Reload(bool reShowAnim);
    // Asks for what has not arrived yet.
    void Init();

    Prefab Tips;

private:
    void RequestGameInfo();
    void GameInfoCallBack(const Http::GameInfoResult& result);
    void LoginRequest();
    void SignRequest();
    void AuthCallBack(const Http::AuthResult& result);
    // The store keeps one account: a different one erases everything first.
    void SwitchAccount(const UserModel& user);
    void CheckAuthorize();
    void ShowErrorTip(bool reShowAnim);
    // A copy of Tips under "Canvas" with its two texts and its button's action.
    Component* MakeBox(const std::string& buttonText, const std::string& message, std::function<void()> onEnsure);
    void StoreWorldEnergies();

    bool gameInfoOK = false;
    bool signinOK = false;
    bool accountOK = false;
    bool authed = false;
    bool loading = true;
    int loginTimes = 0;
    int authTimes = 0;
    int gameInfoTimes = 0;
    std::string countryCode, displayName, oauthId, oauthType, accessToken;
    // The boxes are known by a component of their root (their Transform's owner lives on).
    Handle<Component> netErrorTips;
    Handle<Component> switchTips;
    bool netErrorReShowAnim = false;
    bool switchPending = false;  // the account-switch box waits for the player
};

}  // namespace floe
