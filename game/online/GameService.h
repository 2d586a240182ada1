// The player-identity service the store build signs in with (oauth type "1"). On the desktop
// it is DesktopGameService; tests register others. Main thread only.
#pragma once

#include <functional>
#include <string>

namespace floe {

class GameService {
public:
    virtual ~GameService() = default;

    virtual bool IsAuthenticated() const = 0;
    // Signs the local player in; `done` runs later on the main thread with the outcome.
    virtual void Authenticate(std::function<void(bool success)> done) = 0;
    // Valid once authenticated.
    virtual std::string PlayerId() const = 0;
    virtual std::string DisplayName() const = 0;
    // The secret that proves the identity to the game server; never logged.
    virtual std::string AccessToken() const = 0;

    // The registered service, else the desktop one.
    static GameService& Current();
    // nullptr goes back to the desktop service. The caller keeps it alive while registered.
    static void Register(GameService* service);
};

}  // namespace floe
