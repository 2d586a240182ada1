// A run's end in the game scene: the death object and the splash after a collision or a fall,
// the win animation and its result, what is handed to the result screen (a recording link
// stands in for it), and the restart onto the start pillar.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/anim/Armature.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/BearDie.h"
#include "game/core/Distance.h"
#include "game/core/LevelManager.h"
#include "game/core/RunLink.h"
#include "game/core/ShuiHua.h"
#include "game/screens/Relive.h"

namespace floe::test {
namespace {

// Records what the run hands over to the result screen, and each time the run's end is
// stored (a level file's run says so in the log instead of storing), in order.
class RecordingRunLink : public RunLink {
public:
    // The link registers itself for its own lifetime and withdraws in the destructor, so a test
    // only has to declare it before the run whose calls it wants.
    RecordingRunLink() { RunLink::Register(this, nullptr); }
    ~RecordingRunLink() override { RunLink::Unregister(this); }

    bool Paused() const override { return false; }
    void GameOver(bool success) override { Add(success ? "over:success" : "over:death"); }
    void ShowResult(float p) override {
        Add("result");
        progress = p;
    }
    // The calls so far, with "save" where a run end was stored and "relive" where the offer opened.
    const std::vector<std::string>& Calls() {
        // The empty call adds nothing itself but makes Add look for saves and an offer that came
        // after the last real call, so the list is up to date when read.
        Add("");
        return calls;
    }

    // -1 means that no result has been shown yet; a handed over progress replaces it.
    float progress = -1;

private:
    // Saves and offers are found by polling and go into the list before the call that triggered
    // the poll, which keeps them ahead of it. Between two polls the order is fixed as save, then
    // relive, and an offer that opens and closes unseen is not recorded. Tests that expect
    // "relive" therefore poll with Calls() while stepping.
    void Add(const std::string& call) {
        // One "save" is added for each new log line, so a run end stored twice appears twice in
        // the list.
        for (size_t n = log.Count("run end:"); saves < n; ++saves) calls.push_back("save");
        bool offering = Relive::Existing() && Relive::Existing()->Offering();
        // Only the change from closed to open is recorded; without the offered flag each poll
        // during the 5 s would add another "relive".
        if (offering && !offered) calls.push_back("relive");
        offered = offering;
        if (!call.empty()) calls.push_back(call);
    }

    LogCapture log;
    std::vector<std::string> calls;
    size_t saves = 0;
    bool offered = false;
};

class RunLifecycleTest : public GameSceneFixture {
protected:
    BearDie* Death() const { return TheHero()->Death(); }
    bool Shown(const char* child) const {
        GameObject* o = TheHero()->Object().FindChild(child);
        return o && o->ActiveInHierarchy();
    }
    std::string DeathPicture() const { return Death()->Object().GetComponent<SpriteRenderer>()->picture.Ref().path; }
    // Steps until the splash has run and handed on (the relive offer or the result).
    bool SplashDone(RecordingRunLink& link) {
        return StepUntil(
            [&] {
                return !link.Calls().empty() && (link.Calls().back() == "result" || link.Calls().back() == "relive");
            },
            45 * 10);
    }
};

TEST_F(RunLifecycleTest, TheChosenRoleIsTheBearOnThePillarAndInTheWater) {
    SignIn("77");
    PrefsManager::SetCharacter(2);
    ASSERT_TRUE(Play(Course({{Entry{IDS::BINGMIAN, 2}}})));
    EXPECT_EQ(TheHero()->RoleId(), 2);
    ASSERT_NE(TheHero()->RoleModel(), nullptr);
    EXPECT_EQ(TheHero()->RoleModel()->GetComponent<SpriteRenderer>()->picture.Ref().path, "Pictures/Game/Bear/2/idle");
    EXPECT_EQ(TheHero()->Object().FindChild("FallDownDie")->GetComponent<SpriteRenderer>()->picture.Ref().path,
              "Pictures/Game/Bear/2/fall");
    ASSERT_TRUE(StartRun());
    ASSERT_TRUE(RunToEnd(60));
    // The role number must reach three separate pictures: the one on the pillar, the one for a
    // fall and the first death picture.
    EXPECT_EQ(DeathPicture(), "BearDie/2/siwang01");
}

TEST_F(RunLifecycleTest, ACollisionLiftsTheBearTurnsItAndGivesItsGravityBackAfterTheHang) {
    ASSERT_TRUE(Play(Course({{Entry{IDS::BINGMIAN, 2}}})));  // a wall of two: met flat, a side hit
    RecordingRunLink link;                                   // after the scene, whose result screen it stands in for
    ASSERT_NE(Death(), nullptr);
    EXPECT_FALSE(Death()->Object().ActiveInHierarchy()) << "hidden until a death";
    ASSERT_TRUE(StartRun());
    ASSERT_TRUE(RunToEnd(60));
    ASSERT_EQ(TheHero()->EndedBy(), DIE_COLLISION);
    EXPECT_EQ(link.Calls(), (std::vector<std::string>{"over:death", "save"})) << "no relive pillar: stored at once";

    float diedAt = HeroY();
    EXPECT_TRUE(Death()->Object().ActiveInHierarchy());
    EXPECT_FALSE(TheHero()->RoleModel()->ActiveInHierarchy());
    EXPECT_EQ(DeathPicture(), "BearDie/1/siwang01");
    EXPECT_EQ(TheHero()->Body()->GravityScale(), 0);
    ASSERT_TRUE(StepUntil([&] { return !Death()->Lifting(); }, 10));
    EXPECT_NEAR(HeroY() - diedAt, 1.0f, 1e-4) << "lifted by 0.5 in each of two physics steps";
    EXPECT_EQ(DeathPicture(), "BearDie/1/siwang02");

    // It hangs 0.4 s, then falls with its own gravity and splashes at the water line.
    Step(15);
    EXPECT_NEAR(HeroY() - diedAt, 1.0f, 1e-4) << "still hanging";
    ASSERT_TRUE(StepUntil([&] { return TheHero()->Body()->GravityScale() > 0; }, 10));
    EXPECT_EQ(TheHero()->Body()->GravityScale(), 4) << "its own gravity back";
    ASSERT_TRUE(StepUntil([&] { return HeroY() < -2.52f; }, 90)) << "falls into the water";
    ASSERT_TRUE(StepUntil([&] { return link.Calls().back() == "result"; }, 90)) << "the splash hands on to the result";
}

TEST_F(RunLifecycleTest, ASplashShowsEachFrameForOneAndAHalfPhysicsStepsThenHandsOn) {
    ASSERT_TRUE(Play(Course(Plain(2))));
    GameObject* copy = Death()->shuiHua.Instantiate(nullptr);
    ASSERT_NE(copy, nullptr);
    auto* splash = copy->GetComponent<ShuiHua>();
    ASSERT_NE(splash, nullptr);
    ASSERT_EQ(splash->spriteArray.size(), 10u);
    splash->Play({1, 2, 3});
    // The splash is placed one unit above the position it is given: y = 2 becomes 3, while x and z
    // stay.
    EXPECT_EQ(copy->GetTransform().Position(), (Vec3{1, 3, 3}));
    std::vector<std::string> shown;
    for (int step = 0; step < 15; ++step) {
        // FixedUpdate is called by hand, so exactly one physics step passes for each recorded
        // picture, whatever the engine's frame rate.
        splash->FixedUpdate();
        shown.push_back(copy->GetComponent<SpriteRenderer>()->picture.Ref().path);
    }
    // Frames floor(n / 1.5): 0 1 1 2 3 3 4 5 5 6 7 7 8 9 9.
    const int expected[] = {0, 0, 1, 2, 2, 3, 4, 4, 5, 6, 6, 7, 8, 8, 9};
    for (int step = 0; step < 15; ++step) {
        char name[64];
        // Frame indices start at 0 and picture names at 01. Step 4 is frame floor(4 / 1.5) = 2 and
        // shows shuihua_03; step 14 is frame 9 and shows shuihua_10.
        std::snprintf(name, sizeof name, "Pictures/Game/Splash/shuihua_%02d", expected[step] + 1);
        EXPECT_EQ(shown[size_t(step)], name) << "step " << step;
    }
    EXPECT_TRUE(splash->Playing());
    // Here n = 15, and 15 / 1.5 = 10 is one past the last index of the ten sprites.
    splash->FixedUpdate();
    EXPECT_FALSE(splash->Playing()) << "the 16th step is past the last frame";
    // The handle is made while the splash still exists. After the step the raw pointer may dangle,
    // and only the handle can tell that the object is gone.
    Handle<ShuiHua> gone(splash);
    Step();
    EXPECT_EQ(gone.Get(), nullptr) << "destroyed once played";
}

TEST_F(RunLifecycleTest, AFallShowsTheFallPictureAndSplashesAtOnce) {
    LevelManager::Instance().SetStarsTimes(4);
    std::vector<Entry> sky = {Entry{IDS::ENERGY, 5}};
    ASSERT_TRUE(Play(Course({Plain(1)[0], sky, sky, sky, sky})));
    RecordingRunLink link;  // after the scene, whose result screen it stands in for
    ASSERT_TRUE(StartRun());
    ASSERT_TRUE(RunToEnd(200));
    ASSERT_EQ(TheHero()->EndedBy(), DIE_FALL);
    EXPECT_LT(HeroY(), -2.52f);
    EXPECT_TRUE(Shown("FallDownDie"));
    EXPECT_FALSE(TheHero()->RoleModel()->ActiveInHierarchy());
    EXPECT_NE(Death()->Splash(), nullptr) << "no lift, no wait";
    EXPECT_FALSE(Death()->Lifting());
    ASSERT_TRUE(SplashDone(link));
    EXPECT_EQ(link.Calls(), (std::vector<std::string>{"over:death", "save", "result"}));
}

TEST_F(RunLifecycleTest, ADeathPastARelivePillarOffersAReliveAndStoresOnlyWhenItRunsOut) {
    // Column 3 is a relive pillar; the wall of two after it kills.
    ASSERT_TRUE(Play(Course({{Entry{IDS::BINGMIAN, 0, 0, "Relive"}}, Plain(1)[0], {Entry{IDS::BINGMIAN, 2}}})));
    RecordingRunLink link;  // after the scene, whose result screen it stands in for
    ASSERT_TRUE(StartRun());
    ASSERT_TRUE(RunToEnd(120));
    ASSERT_TRUE(Pool()->CanRelive());
    EXPECT_EQ(link.Calls(), (std::vector<std::string>{"over:death"})) << "not stored while a relive may follow";
    ASSERT_TRUE(SplashDone(link));
    EXPECT_EQ(link.Calls().back(), "relive");
    Step(45 * 5 - 2);
    EXPECT_EQ(link.Calls().back(), "relive") << "the offer lasts 5 s";
    ASSERT_TRUE(StepUntil([&] { return link.Calls().back() == "result"; }, 4));
    EXPECT_EQ(link.Calls(), (std::vector<std::string>{"over:death", "relive", "save", "result"}));
    EXPECT_FALSE(Relive::Existing()->Showing());
    EXPECT_FLOAT_EQ(link.progress, Hero::Progress(Distance::Existing()->Number(), Pool()->PlatLength()));
}

TEST_F(RunLifecycleTest, SuccessPlaysTheWinAnimationAndShowsTheResultTwoSecondsLater) {
    ASSERT_TRUE(Play(Course(Plain(2))));
    RecordingRunLink link;  // after the scene, whose result screen it stands in for
    ASSERT_TRUE(StartRun());
    ASSERT_TRUE(RunToEnd(300));
    ASSERT_TRUE(TheHero()->Succeeded());
    EXPECT_EQ(link.Calls(), (std::vector<std::string>{"save", "over:success"}));
    EXPECT_FALSE(TheHero()->RoleModel()->ActiveInHierarchy());
    EXPECT_FALSE(Death()->Object().ActiveInHierarchy());
    if (Armature* win = TheHero()->Win()) {
        EXPECT_TRUE(Shown("Win"));
        EXPECT_EQ(win->CurrentClip(), "Play");
        EXPECT_TRUE(win->IsPlaying());
    } else {
        ADD_FAILURE() << "no win animation for role 1 (data/Skeletal/win1)";
    }
    Step(44);
    EXPECT_EQ(link.Calls().size(), 2u) << "not before 2 s";
    ASSERT_TRUE(StepUntil([&] { return link.Calls().size() == 3; }, 60));
    EXPECT_EQ(link.Calls().back(), "result");
    EXPECT_EQ(TheHero()->Body()->Type(), BodyType::STATIC);
}

TEST_F(RunLifecycleTest, ProgressIsTheDistanceOverTheColumnsLessThree) {
    // The result is a percentage: 100 / (103 - 3) x 100 = 100, and a distance of 50 gives 50. A
    // length of 3 would leave a divisor of 0, which is the case handled last.
    EXPECT_FLOAT_EQ(Hero::Progress(100, 103), 100);
    EXPECT_FLOAT_EQ(Hero::Progress(50, 103), 50);
    EXPECT_FLOAT_EQ(Hero::Progress(5, 3), 0) << "no columns to go: nothing, not a division by zero";
}

TEST_F(RunLifecycleTest, RestartPutsTheHeroBackOnTheStartPillarWithTheRecordCleared) {
    ASSERT_TRUE(Play(
        Course({Plain(1)[0], Plain(1)[0], {Entry{IDS::VARY_BINGMIAN, 0}}, Plain(1)[0], {Entry{IDS::BINGMIAN, 2}}})));
    Vec3 start = TheHero()->GetTransform().Position();
    TheHero()->RestartGame();
    EXPECT_EQ(TheHero()->GetTransform().Position(), start) << "nothing to restart before the run began";
    ASSERT_TRUE(StartRun());
    ASSERT_TRUE(WalkTo(3));
    TheHero()->PlatformPositionUP(true);
    EXPECT_FALSE(TheHero()->Operation().empty());
    ASSERT_TRUE(RunToEnd(200));
    ASSERT_EQ(TheHero()->EndedBy(), DIE_COLLISION);
    ASSERT_TRUE(StepUntil([&] { return !Death()->Lifting(); }, 10));

    TheHero()->RestartGame();  // while the death is still under way
    EXPECT_FALSE(TheHero()->IsGameOver());
    EXPECT_FALSE(TheHero()->IsGameBegin());
    EXPECT_EQ(TheHero()->GetTransform().Position(), start);
    EXPECT_EQ(TheHero()->CurrentIndex(), 2);
    EXPECT_TRUE(TheHero()->Operation().empty());
    EXPECT_FALSE(Death()->Object().ActiveInHierarchy());
    EXPECT_TRUE(TheHero()->RoleModel()->ActiveInHierarchy());
    EXPECT_EQ(TheHero()->Body()->Type(), BodyType::DYNAMIC);
    Step(45);
    EXPECT_EQ(TheHero()->Body()->GravityScale(), 4) << "the death's hold on gravity is undone";
    EXPECT_EQ(Death()->Splash(), nullptr) << "no late splash on the new run";
    EXPECT_NEAR(HeroX(), start.x, 1e-3);
    EXPECT_TRUE(TheHero()->BlInit()) << "stands on the start pillar";
    ASSERT_TRUE(StartRun());
    EXPECT_TRUE(WalkTo(4)) << "the rebuilt level is played again";
}

}  // namespace
}  // namespace floe::test
