// Picks how the player signs in and remembers the identity obtained, so a repeated sign-in
// does not ask the game service again: the game service on the store build (unless this
// install has moved to the device identifier for good), the device identifier on the other
// channels. Each identity carries the secret that proves it to the server. One per run.
#pragma once

#include <optional>
#include <string>

namespace floe {

class LoginManager {
public:
    static constexpr const char* OAUTH_TYPE_PLAY_SERVICE = "1";
    static constexpr const char* OAUTH_TYPE_IOS = "2";
    static constexpr const char* OAUTH_TYPE_LOCAL_USER = "3";

    static LoginManager& Instance();

    // Hands a known identity to the sign-in at once, else starts obtaining one.
    void Login();
    // The device identifier as identity.
    void LoginDevice();
    void SetOauthInfo(std::string displayName, std::string oauthId, std::string oauthType, std::string accessToken);
    // The player confirmed a country: kept, stored for the signed-in user, sent with the
    // identity (through the boot scene's account work while it exists).
    void SetCountryCode(const std::string& code);
    const std::string& CountryCode() const { return countryCode; }

    const std::optional<std::string>& DisplayName() const { return displayName; }
    const std::string& OauthId() const { return oauthId; }
    const std::string& OauthType() const { return oauthType; }

private:
    void LoginGameService();

    std::string countryCode;
    std::optional<std::string> displayName;
    std::string oauthId, oauthType, accessToken;
};

}  // namespace floe
