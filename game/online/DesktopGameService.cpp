/*
 * Supplies the desktop's player identity and holds the process-wide choice between it and a
 * registered service. Authenticate remembers the install's secret and derives the player id from
 * it; IsAuthenticated compares the remembered secret with the current one, so the sign-in lapses
 * once the secret differs or cannot be read.
 */
#include "DesktopGameService.h"

#include <pwd.h>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "game/store/MD51.h"

namespace floe {

namespace {
GameService*& Registered() {
    static GameService* service = nullptr;
    return service;
}
}  // namespace

GameService& GameService::Current() {
    static DesktopGameService desktop;
    return Registered() ? *Registered() : desktop;
}

void GameService::Register(GameService* service) { Registered() = service; }

std::string DesktopGameService::LoginName() {
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_name && *user->pw_name) return user->pw_name;
    return DEFAULT_NAME;
}

std::string DesktopGameService::AccessToken() const {
    auto secret = Device::InstallSecret();
    return secret ? *secret : std::string();
}

bool DesktopGameService::IsAuthenticated() const {
    auto secret = Device::InstallSecret();
    return secret && !secretUsed.empty() && *secret == secretUsed;
}

void DesktopGameService::Authenticate(std::function<void(bool success)> done) {
    // The frame's wait keeps `done` from running inside this call. The step captures `this`, so
    // the service must still exist when it runs.
    Sequence later;
    later.WaitFrames(1).Then([this, done = std::move(done)] {
        auto secret = Device::InstallSecret();
        if (!secret) {
            Log::Error("the local player cannot be signed in: " + secret.ErrorMessage());
            secretUsed.clear();
        } else {
            secretUsed = *secret;
            playerId = ID_PREFIX + MD51::MD5String("local player#" + *secret);
            displayName = LoginName();
        }
        done(!secretUsed.empty());
    });
    Engine::Current().Calls().Run(std::move(later), nullptr, TimeBase::REAL);
}

}  // namespace floe
