// The boot scene against a real floe-server: the page signs the player in while the logos
// show, and goes on only once both are done.
#include <gtest/gtest.h>

#include "OnlineFixture.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/GameComponents.h"
#include "game/online/BaseInfoRequest.h"
#include "game/online/DesktopGameService.h"
#include "game/online/GameService.h"
#include "game/online/LoginManager.h"
#include "game/screens/LoadingPage.h"

namespace floe::test {
namespace {

// The desktop's game service, answering only when the test lets it.
class HeldGameService : public DesktopGameService {
public:
    // Keeps the callback without calling it, so a sign-in that asks this service stays pending
    // until Answer() is called.
    void Authenticate(std::function<void(bool)> done) override { held = std::move(done); }
    void Answer() {
        // The callback is moved out before the real desktop service gets it. With nothing held,
        // Answer() does nothing.
        if (auto done = std::move(held)) DesktopGameService::Authenticate(std::move(done));
    }
    std::function<void(bool)> held;
};

class BootTest : public OnlineFixture {
protected:
    // The login manager is shared by the whole process, so each test starts from a fresh one. The
    // game's components have to be registered before the boot scene is loaded.
    BootTest() {
        LoginManager::Instance() = LoginManager();
        RegisterGameComponents(ComponentRegistry::Global());
    }
    // A service registered by a test body is a local there and already gone by now. It is
    // unregistered here, before the base destructor steps one more frame to stop the server.
    ~BootTest() override { GameService::Register(nullptr); }
    bool Running(const std::string& name) {
        for (Scene* scene : engine.RunningScenes())
            if (scene->Name() == name) return true;
        return false;
    }
};

TEST_F(BootTest, ASignInDoneBeforeTheLogosHaveFadedGoesOnTenSecondsAfterTheLogo) {
    ASSERT_TRUE(engine.Scenes().LoadScene(LoadingPage::BOOT_SCENE).Ok());
    LoadingPage* page = LoadingPage::Existing();
    ASSERT_NE(page, nullptr);
    // Copied, so the check below does not read the page once its scene may have been replaced.
    const std::string next = page->next;
    int frames = 0;
    bool signedInEarly = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            // Counts checks, one before each step, so the total is one more than the frames
            // stepped; the 0.3 s tolerance below covers that.
            ++frames;
            // The limit of 45 * 8 = 360 frames is 8 seconds of game time. An account ready only
            // later leaves signedInEarly false, even if the next scene starts on time.
            if (BaseInfoRequest* account = BaseInfoRequest::Existing(); account && account->AccountOK())
                signedInEarly = signedInEarly || frames < 45 * 8;
            return Running(next);
        },
        45 * 20));
    EXPECT_TRUE(signedInEarly) << "the sign-in finished while the logo showed";
    EXPECT_NEAR(float(frames) / 45.0f, LoadingPage::FADE_IN_HOLD + LoadingPage::FADE_OUT_TIME, 0.3f);
    EXPECT_TRUE(AppData::Instance().ISLogin());
}

TEST_F(BootTest, ASignInDoneLongAfterTheLogosGoesOnAtOnceAndTheCoverWaitsMeanwhile) {
    HeldGameService service;
    // Registered before the scene loads, so the page's sign-in meets the held service and not the
    // usual one.
    GameService::Register(&service);
    ASSERT_TRUE(engine.Scenes().LoadScene(LoadingPage::BOOT_SCENE).Ok());
    LoadingPage* page = LoadingPage::Existing();
    ASSERT_NE(page, nullptr);
    const std::string next = page->next;
    GameObject* cover = page->Object().FindChild("Overlay");
    ASSERT_NE(cover, nullptr);
    // Thirty seconds of game time, long past the logos, so from here on the sign-in alone holds
    // the page back.
    Step(45 * 30);
    EXPECT_TRUE(Running(LoadingPage::BOOT_SCENE)) << "no start before the sign-in";
    EXPECT_TRUE(page->AnimFadeOuted());
    EXPECT_TRUE(cover->ActiveSelf()) << "the cover while the sign-in works";
    ASSERT_TRUE(service.held) << "the sign-in asked the game service";
    service.Answer();
    int frames = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            ++frames;
            return Running(next);
        },
        45 * 10));
    EXPECT_LT(frames, 45) << "at once, as soon as the sign-in succeeds";
}

}  // namespace
}  // namespace floe::test
