// The boot scene's page: the studio logos (and the notices of the editions that show them)
// while the player is signed in, then the start screen. The start screen is loaded from the
// first logo on with its activation held, and activates once the logos have faded out and the
// sign-in has succeeded, whichever comes later. With no game server configured nobody signs
// in, so the page goes on as soon as the logos are done.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Scheduler.h"
#include "engine/core/SingleInstance.h"

namespace floe {

class Animation;
class AsyncLoad;
class GameObject;

class LoadingPage : public SingleInstance<LoadingPage> {
public:
    static constexpr const char* INSTANCE_NAME = "LoadingPage";
    static constexpr const char* BOOT_SCENE = "Boot";   // the scene the game opens with
    static constexpr float ZEPHON_NOTICE_DELAY = 2.5f;  // the publisher's logo, then the notice
    static constexpr float ZEPHON_STUDIO_DELAY = 5.0f;
    static constexpr float CHINA_STUDIO_DELAY = 3.0f;  // the notice, then the studio logo
    static constexpr float FADE_IN_HOLD = 8.0f;        // the studio logo, before it may fade
    static constexpr float FADE_OUT_TIME = 2.0f;

    // The scene the page leads to ("Start").
    std::string next = "Start";

    void Load(FieldReader& fields) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    // (Re)starts the logo sequence (also after a sign-in error that asks for it again).
    void PlayLoadingAnimation();

    bool AnimCanFadeOut() const { return animCanFadeOut; }
    bool AnimFadeOuted() const { return animFadeOuted; }
    bool Account() const { return account; }
    const AsyncLoad* PendingLoad() const { return load.get(); }

private:
    void ShowNotice();
    void PlayAnimation();
    void CheckUnload();
    // Whether the sign-in has succeeded; true at once for an offline game.
    static bool SignedIn();
    static bool SigningIn();

    bool animCanFadeOut = false;
    bool animFadeOuted = false;
    bool account = false;
    GameObject* loadingTip = nullptr;
    GameObject* page = nullptr;
    Animation* anim = nullptr;
    std::shared_ptr<AsyncLoad> load;
    CallId fadeCall = 0;
};

}  // namespace floe
