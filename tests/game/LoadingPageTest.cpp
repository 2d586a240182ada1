// The boot scene as the game ships it (data/scenes/Boot.json): the logos, then the next
// scene, never before the logos have faded; an offline game goes on without a sign-in.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/app/AppSession.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Text.h"
#include "game/GameComponents.h"
#include "game/screens/LoadingPage.h"

namespace floe::test {
namespace {

// Time here is counted in steps, 45 to the second, so the measured waits do not depend on how fast
// the machine runs the test.
class LoadingPageTest : public GameFixture {
protected:
    LoadingPageTest() {
        Resources::SetRoot(FLOE_SOURCE_DATA);
        RegisterGameComponents(ComponentRegistry::Global());
    }
    // The build is selected before the session loads the scene, so the page starts under the right
    // edition. A failed ASSERT leaves only this helper, not the calling test.
    void Boot(const char* build) {
        ASSERT_TRUE(RunTimeControl::SelectBuild(build).Ok());
        session = std::make_unique<AppSession>(640, 360);
        ASSERT_TRUE(session->LoadScene("Boot").Ok());
        session->Step();
    }
    bool Running(const std::string& name) {
        for (Scene* scene : Engine::Current().RunningScenes())
            if (scene->Name() == name) return true;
        return false;
    }
    // Seconds of play until `name` runs, at most `limit`.
    float SecondsUntil(const std::string& name, float limit) {
        int frames = 0;
        // The cap turns a scene that never comes into a failed comparison instead of an endless
        // loop: a limit of 20 gives up after 900 steps and returns 20.
        while (!Running(name) && frames < int(limit * 45)) {
            session->Step();
            ++frames;
        }
        return float(frames) / 45.0f;
    }
    std::unique_ptr<AppSession> session;
};

TEST_F(LoadingPageTest, AnOfflineGameGoesOnOnceTheStudioLogoHasFadedInAndOut) {
    Boot("store");
    LoadingPage* page = LoadingPage::Existing();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->Object().FindChild("LoadingPage/StudioLogo")->ActiveSelf()) << "the studio logo at once";
    EXPECT_FALSE(page->Object().FindChild("LoadingPage/Text")->GetComponent<Text>()->GetText().empty());
    // Copied before stepping, because the name is still read while Boot and its page give way to
    // the next scene.
    const std::string next = page->next;
    const float seconds = SecondsUntil(next, 20);
    // The tolerance of 0.2 s is nine frames, which leaves room for the uncounted step in Boot and
    // for the scene change.
    EXPECT_NEAR(seconds, LoadingPage::FADE_IN_HOLD + LoadingPage::FADE_OUT_TIME, 0.2f);
    EXPECT_FALSE(Running("Boot"));
}

TEST_F(LoadingPageTest, TheChinaEditionShowsItsNoticeFirst) {
    Boot("taptap");
    LoadingPage* page = LoadingPage::Existing();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->Object().FindChild("LoadingPage/StudioLogoAdvices")->ActiveSelf());
    const float seconds = SecondsUntil(page->next, 25);
    EXPECT_NEAR(seconds, LoadingPage::CHINA_STUDIO_DELAY + LoadingPage::FADE_IN_HOLD + LoadingPage::FADE_OUT_TIME,
                0.2f);
}

}  // namespace
}  // namespace floe::test
