// The reveal of a won stamp in the game scene: the result screen shows it a second after the
// result, and two taps play it out on the game clock; then it hides, set back for the next
// stamp, and the won stamp is on the share card.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "StampSceneFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/UiRect.h"
#include "game/audio/AudioManager.h"
#include "game/screens/GainStampUI.h"

namespace floe::test {
namespace {

constexpr int FRAMES_PER_SECOND = 45;

class StampRevealTest : public StampSceneFixture {
protected:
    GameObject* Reveal() { return GameObject::FindPath("Main Camera/BackGround/Stamp"); }
    GameObject* Part(const char* path) { return Reveal()->FindChild(path); }
    bool Shown(GameObject* o) { return o && o->ActiveInHierarchy(); }
    GameObject* IceBreak() { return GameObject::FindPath("Main Camera/BackGround/Stamp/Show/IceBreak"); }
    GainStampUI& Ui() { return *Reveal()->GetComponent<GainStampUI>(); }
    // Steps until `done` holds; the number of frames it took, or -1.
    int FramesUntil(const std::function<bool()>& done, int most) {
        for (int n = 0; n <= most; ++n) {
            if (done()) return n;
            Step();
        }
        return -1;
    }
    // A press (seen in its frame) and its release: two frames.
    void Tap() { session->Tap(Key::RIGHT); }
    std::shared_ptr<Bitmap> Shot() {
        auto frame = session->GetRenderer()->CaptureFrame();
        EXPECT_TRUE(frame.Ok()) << (frame.Ok() ? "" : frame.ErrorMessage());
        return frame.Ok() ? *frame : nullptr;
    }
};

// The ice's break starts as the block it replaces, in the reveal's canvas over the result
// panel: in its first frames the shards and the frozen stamp cover the ice's 560x600 place.
TEST_F(StampRevealTest, TheBreakingIceStartsWhereAndAsTheIceWas) {
    ASSERT_TRUE(LoadWithPages(StampPages()));
    StampsManager::Instance().UpdateStamps({WonStamp(1, 1)});
    Result().ShowResult(50);
    ASSERT_GE(FramesUntil([&] { return Ui().isClickIce; }, 3 * FRAMES_PER_SECOND), 0);
    Part("Show/Light")->SetActive(false);  // the break hides the light; compare the ice alone
    auto ice = Shot();
    Tap();
    ASSERT_FALSE(Shown(Part("Show/Ice")));
    auto breaking = Shot();
    ASSERT_TRUE(ice && breaking);

    // A grid over the block (reference pixels from the centre, a third of that on screen).
    const float perPixel = float(ice->Height()) / 1080;
    double difference = 0;
    int samples = 0;
    for (float x = -270; x <= 270; x += 30)
        for (float y = -290; y <= 290; y += 29) {
            int sx = int(ice->Width() / 2 + x * perPixel), sy = int(ice->Height() / 2 - y * perPixel);
            Rgba8 a = ice->Pixel(sx, sy), b = breaking->Pixel(sx, sy);
            difference += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
            ++samples;
        }
    // Behind the canvas or at the skeleton's own 420 px it differs by 150 to 200 a sample; the
    // shards' seams and first cracks by about 15.
    EXPECT_LT(difference / samples, 40) << "the break does not take the ice's place";
}

TEST_F(StampRevealTest, TwoWonStampsRevealOnlyTheFirstAndItEndsOnTheCard) {
    ASSERT_TRUE(LoadWithPages(StampPages({5})));
    ASSERT_NE(Reveal(), nullptr);
    EXPECT_FALSE(Shown(Reveal())) << "hidden until a stamp is won";

    StampsManager::Instance().UpdateStamps({WonStamp(2, 6), WonStamp(3, 9)});
    EXPECT_TRUE(Result().isShowStamp);
    ASSERT_TRUE(Result().gainStamp.has_value());
    EXPECT_EQ(Result().gainStamp->number, 6);
    EXPECT_EQ(StampsManager::Instance().StampList().size(), 3u) << "both merged";

    Result().ShowResult(50);
    ASSERT_GE(FramesUntil([&] { return Shown(Reveal()); }, FRAMES_PER_SECOND + 2), FRAMES_PER_SECOND - 2)
        << "the reveal follows the result by a second";
    EXPECT_TRUE(Shown(Part("BG")));
    ASSERT_GE(FramesUntil([&] { return Ui().isClickIce; }, FRAMES_PER_SECOND + 2), 0);
    Tap();
    ASSERT_GE(FramesUntil([&] { return Ui().isClickStamp; }, FRAMES_PER_SECOND), 0);
    Tap();
    ASSERT_GE(FramesUntil([&] { return !Shown(Reveal()); }, 2 * FRAMES_PER_SECOND), 0);
    EXPECT_EQ(PrefsManager::GetStampIndex(), 6) << "the card took the first won stamp";
}

TEST_F(StampRevealTest, EachTapCountsOnlyOnceItsMomentHasCome) {
    ASSERT_TRUE(LoadWithPages(StampPages({1, 2})));
    StampsManager::Instance().UpdateStamps({WonStamp(1, 3)});
    AudioManager::Existing()->getStampClip->Wait();
    Result().ShowResult(50);
    ASSERT_GE(FramesUntil([&] { return Shown(Reveal()); }, 2 * FRAMES_PER_SECOND), 0);
    ASSERT_NE(IceBreak(), nullptr);

    // Within the first second: nothing.
    Step(FRAMES_PER_SECOND / 2);
    Tap();
    EXPECT_TRUE(Shown(Part("Show/Ice")));
    EXPECT_FALSE(Shown(IceBreak()));
    int wait = FramesUntil([&] { return Ui().isClickIce; }, FRAMES_PER_SECOND);
    ASSERT_GE(wait, 0);
    EXPECT_NEAR(FRAMES_PER_SECOND / 2 + 2 + wait, FRAMES_PER_SECOND, 1) << "the first tap is allowed after 1 s";

    // The first tap after it breaks the ice.
    Tap();
    EXPECT_FALSE(Ui().isClickIce);
    EXPECT_FALSE(Shown(Part("Show/Ice")));
    EXPECT_FALSE(Shown(Part("Show/Light")));
    EXPECT_TRUE(Shown(IceBreak()));

    // During the following 0.55 s: nothing.
    Step(FRAMES_PER_SECOND / 5);
    Tap();
    EXPECT_FALSE(Ui().isClickStamp);
    wait = FramesUntil([&] { return Ui().isClickStamp; }, FRAMES_PER_SECOND);
    ASSERT_GE(wait, 0);
    EXPECT_NEAR(2 + FRAMES_PER_SECOND / 5 + 2 + wait, GainStampUI::ICE_BREAK_TIME * FRAMES_PER_SECOND, 1.5);
    ASSERT_GE(FramesUntil([&] { return Shown(Part("Show/Stamp/StampRay")); }, FRAMES_PER_SECOND), 0)
        << "the ray starts after the stamp";
    EXPECT_TRUE(Shown(Part("Show/StarShine")));
    AudioSource* sound = AudioManager::Existing()->mAudioEffectMgr.Get();
    ASSERT_NE(sound, nullptr) << "the stamp sound starts with the star shine";
    EXPECT_EQ(sound->Object().Name(), "Audio:stamp");

    // The next tap sends the stamp to the card; 1.1 s later all is set back.
    Tap();
    EXPECT_FALSE(Ui().isClickStamp);
    EXPECT_TRUE(Shown(Reveal()));
    wait = FramesUntil([&] { return !Shown(Reveal()); }, 2 * FRAMES_PER_SECOND);
    ASSERT_GE(wait, 0);
    EXPECT_NEAR(2 + wait, GainStampUI::SEND_TIME * FRAMES_PER_SECOND, 1.5);
    EXPECT_TRUE(Part("Show/Ice")->ActiveSelf());
    EXPECT_TRUE(Part("Show/Light")->ActiveSelf());
    EXPECT_FALSE(Part("Show/Stamp/StampRay")->ActiveSelf());
    EXPECT_FALSE(Part("BG")->ActiveSelf());
    EXPECT_FALSE(IceBreak()->ActiveSelf());
    const Transform& stamp = Part("Show/Stamp")->GetTransform();
    EXPECT_NEAR(stamp.localPosition.x, 0.2f, 1e-5);
    EXPECT_NEAR(stamp.localPosition.z, -1.0f, 1e-5);
    EXPECT_NEAR(stamp.localRotation, -16.0f, 1e-5);
    EXPECT_EQ(PrefsManager::GetStampIndex(), 3);
    Tap();
    EXPECT_FALSE(Ui().isClickIce || Ui().isClickStamp) << "hidden, it takes no taps";
}

// The second tap flies the stamp onto the share card's stamp, shrunk to about its size.
TEST_F(StampRevealTest, TheSentStampLandsOnTheCardsStamp) {
    ASSERT_TRUE(LoadWithPages(StampPages()));
    StampsManager::Instance().UpdateStamps({WonStamp(1, 1)});
    Result().ShowResult(50);
    ASSERT_GE(FramesUntil([&] { return Ui().isClickIce; }, 3 * FRAMES_PER_SECOND), 0);
    Tap();
    ASSERT_GE(FramesUntil([&] { return Ui().isClickStamp; }, FRAMES_PER_SECOND), 0);
    Tap();
    Step(int(0.95f * FRAMES_PER_SECOND) - 2);  // landed at 0.9 s; set back at 1.1 s
    ASSERT_TRUE(Shown(Part("Show/Stamp")));
    auto* card = GameObject::FindPath("Canvas/Pause/PauseView/ShareContent/Bg/Stamp")->GetComponent<UiRect>();
    auto* stamp = Part("Show/Stamp")->GetComponent<UiRect>();
    Vec2 landed = stamp->LocalToScreen({0, 0}), target = card->LocalToScreen({0, 0});
    const float perPixel = float(Screen::Height()) / 1080;
    EXPECT_NEAR(landed.x, target.x, 8 * perPixel);
    EXPECT_NEAR(landed.y, target.y, 8 * perPixel);
    EXPECT_NEAR(stamp->Size().x * stamp->GetTransform().localScale.x, card->Size().x, 10);
}

// The ray fades by 0.01 of alpha a step (one a frame) after the second tap, and the fade ends
// at the step that finds a part already down to 0.01 or less.
TEST_F(StampRevealTest, TheRayFadesInStepsUntilAPartIsAlmostClear) {
    ASSERT_TRUE(LoadWithPages(StampPages()));
    StampsManager::Instance().UpdateStamps({WonStamp(1, 1)});
    Result().ShowResult(50);
    ASSERT_GE(FramesUntil([&] { return Shown(Reveal()); }, 2 * FRAMES_PER_SECOND), 0);
    GameObject* ray = Part("Show/Stamp/StampRay");
    Image* part = GameObject::Create("Glow", &ray->GetTransform())->AddComponent<Image>();
    ASSERT_GE(FramesUntil([&] { return Ui().isClickIce; }, 2 * FRAMES_PER_SECOND), 0);
    Tap();
    ASSERT_GE(FramesUntil([&] { return Shown(ray); }, 2 * FRAMES_PER_SECOND), 0);
    EXPECT_FLOAT_EQ(part->GetColor().a, 1) << "no fade before the second tap";

    Tap();  // the first step comes in the frame after the press
    Step(9);
    EXPECT_NEAR(part->GetColor().a, 0.9f, 1e-4);
    part->SetColor({1, 1, 1, 0.015f});
    Step(3);
    EXPECT_NEAR(part->GetColor().a, 0.005f, 1e-4);
    part->SetColor({1, 1, 1, 0.5f});
    Step(3);
    EXPECT_FLOAT_EQ(part->GetColor().a, 0.5f) << "the fade has ended";
}
}  // namespace
}  // namespace floe::test
