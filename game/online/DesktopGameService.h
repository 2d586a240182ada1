// The desktop's game service: the local player of this install, with a stable id made from
// the install's secret (so it never changes for a data folder and says nothing about it) and
// the user's login name as display name. Signing in succeeds whenever the install's secret
// can be read, one frame after it is asked for.
#pragma once

#include <optional>
#include <string>

#include "GameService.h"

namespace floe {

class DesktopGameService : public GameService {
public:
    static constexpr const char* ID_PREFIX = "desktop-";
    static constexpr const char* DEFAULT_NAME = "Player";

    // Signed in with this data folder's secret.
    bool IsAuthenticated() const override;
    void Authenticate(std::function<void(bool success)> done) override;
    std::string PlayerId() const override { return playerId; }
    std::string DisplayName() const override { return displayName; }
    std::string AccessToken() const override;

    // The login name of the user running the game, else DEFAULT_NAME.
    static std::string LoginName();

private:
    std::string secretUsed;  // the secret of the folder signed in with
    std::string playerId;
    std::string displayName;
};

}  // namespace floe
