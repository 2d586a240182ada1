/*
 * Finds an identity for the player and hands it to BaseInfoRequest's SignOauth. Login reuses a
 * remembered identity; without one it picks the device or the game service by platform, channel
 * and a stored preference. Both ways end in SetOauthInfo, which remembers name, id, type and token
 * and signs in at once. SetCountryCode sends the remembered identity again with the country;
 * before an identity is known its fields go out empty.
 */
#include "LoginManager.h"

#include "common/AsciiCase.h"

#include <cctype>

#include "BaseInfoRequest.h"
#include "GameService.h"
#include "HttpAuth.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "game/store/AppData.h"
#include "game/store/PrefsManager.h"
#include "game/store/RunTimeControl.h"

namespace floe {
namespace {

bool Debugging() { return AppData::Instance().RequestDebug(); }
void DebugLog(const std::string& text) {
    if (Debugging()) Log::Debug(text);
}

}  // namespace

LoginManager& LoginManager::Instance() {
    static LoginManager manager;
    return manager;
}

void LoginManager::Login() {
    DebugLog("login");
    if (displayName && !oauthId.empty()) {
        BaseInfoRequest::Instance()->SignOauth(*displayName, oauthId, oauthType, accessToken, countryCode);
        return;
    }
    if (!AppData::ISANDROID) return;  // no other family signs in on this build
    const bool store = RunTimeControl::Instance()->BlAppStore();
    DebugLog(std::string("Android login") + (store ? "True" : "False"));
    if (!store) {
        DebugLog("Android login others like taptap,youpinwei etc .login with DeviceID");
        LoginDevice();
    } else if (!PrefsManager::GetIOSLoginDevice()) {
        LoginGameService();
    } else {
        DebugLog("Login Google Device ID");
        LoginDevice();
    }
}

void LoginManager::LoginDevice() {
    auto id = Device::DeviceId();
    auto secret = Device::InstallSecret();
    // Both parts are needed. When either fails, nothing is remembered or sent, and if both fail
    // the message is the id's.
    if (!id || !secret) {
        Log::Error("no device identity: " + (id ? secret.ErrorMessage() : id.ErrorMessage()));
        return;
    }
    // The device id serves as display name and id alike; the install secret takes the access
    // token's place.
    SetOauthInfo(*id, *id, OAUTH_TYPE_LOCAL_USER, *secret);
}

void LoginManager::LoginGameService() {
    GameService& service = GameService::Current();
    if (service.IsAuthenticated()) {
        // Signed in before: its identity is good now.
        SetOauthInfo(service.DisplayName(), service.PlayerId(), OAUTH_TYPE_PLAY_SERVICE, service.AccessToken());
    } else {
        // The callback captures nothing and looks both singletons up again when it runs. A failure
        // leaves the remembered identity as it was, so the next Login without one starts over.
        service.Authenticate([](bool success) {
            GameService& s = GameService::Current();
            if (success)
                LoginManager::Instance().SetOauthInfo(s.DisplayName(), s.PlayerId(), OAUTH_TYPE_PLAY_SERVICE,
                                                      s.AccessToken());
            else
                Log::Warning("提示重新登录");
        });
    }
    DebugLog("login with google");
}

void LoginManager::SetOauthInfo(std::string name, std::string id, std::string type, std::string token) {
    displayName = std::move(name);
    oauthId = std::move(id);
    oauthType = std::move(type);
    accessToken = std::move(token);
    BaseInfoRequest::Instance()->SignOauth(*displayName, oauthId, oauthType, accessToken, "");
    DebugLog("向服务器发送登陆授权请求");
}

void LoginManager::SetCountryCode(const std::string& code) {
    countryCode = code;
    // Only the stored copy is upper-cased: for "de" the preferences get "DE", while the member and
    // the request keep "de".
    if (AppData::Instance().ISLogin()) PrefsManager::SetCountryCode(AsciiUpper(code));
    if (BaseInfoRequest* account = BaseInfoRequest::Existing()) {
        account->SignOauth(displayName.value_or(""), oauthId, oauthType, accessToken, countryCode);
        return;
    }
    // The boot scene is gone with its account work: the server learns the country, and the
    // reply changes nothing, as it would not have there either.
    HttpAuth().Request({{"countryCode", countryCode},
                        {"displayName", displayName.value_or("")},
                        {"oauthId", oauthId},
                        {"oauthType", oauthType},
                        {"accessToken", accessToken}},
                       nullptr);
}

}  // namespace floe
