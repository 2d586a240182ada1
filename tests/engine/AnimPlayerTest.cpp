/*
 * Drives the Animation component through engine frames and checks what plays, when it ends and
 * what pose it leaves. The tests start clips with Play, advance with Step and read the result from
 * the object's transform and the clip's AnimationState. The frame after Play shows the starting
 * time and movement begins with the next one, so Step(n) right after Play advances a clip by n - 1
 * frames. A frame is 1/45 s, which is where the step counts come from.
 */
#include <gtest/gtest.h>

#include "AnimFixture.h"
#include "engine/anim/Animation.h"

namespace floe::test {
namespace {

class AnimPlayerTest : public AnimFixture {
protected:
    // Gives a player with four clips added and none playing. Clips go by the last part of their
    // path, and the Arm/Hand children are there for the tracks that Slide has on them.
    Animation* MakePlayer(const std::string& name = "Mover") {
        GameObject* object = MakeObject(name, "Arm/Hand");
        auto* player = object->AddComponent<Animation>();
        for (const char* clip : {"clips/Test/Slide", "clips/Test/Spin", "clips/Test/Sway", "clips/Test/Hold"})
            EXPECT_TRUE(player->AddClip(clip));
        return player;
    }
    // Slide moves x from 0 to 2 in one second, so with it this is twice the clip's time.
    static float X(Animation* a) { return a->Object().GetTransform().localPosition.x; }
};

TEST_F(AnimPlayerTest, PlayAdvancesWithGameTimeFromTheFrameItStarts) {
    Animation* player = MakePlayer();
    ASSERT_TRUE(player->Play("Slide"));
    EXPECT_TRUE(player->IsPlaying("Slide"));
    Step();
    EXPECT_FLOAT_EQ(X(player), 0) << "the first frame shows the clip's start";
    Step(9);
    AnimationState* state = player->GetClip("Slide");
    ASSERT_NE(state, nullptr);
    EXPECT_NEAR(state->Time(), 9 * GameClock::FRAME_TIME, 1e-5);
    EXPECT_NEAR(X(player), 2 * 9 * GameClock::FRAME_TIME, 1e-4);
    // 9 of 45 frames in a clip one second long: 0.2.
    EXPECT_NEAR(state->NormalizedTime(), 0.2f, 1e-4);
    EXPECT_FLOAT_EQ(state->Length(), 1);
}

// Covers the order at the end of a clip: the last pose is applied and the clip stopped before the
// callback runs, and the rewind does not move the object back.
TEST_F(AnimPlayerTest, OnceClipStopsRewoundAfterPosingItsEndAndCallsBackOnce) {
    Animation* player = MakePlayer();
    int completions = 0;
    bool stoppedWhenCalled = false;
    player->Play("Slide", TimeBase::GAME, [&] {
        ++completions;
        // Read inside the callback, since afterwards it would no longer show which came first.
        stoppedWhenCalled = !player->IsPlaying("Slide");
    });
    Step(45);  // 44 frames of movement: 0.978 s
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(completions, 0);
    // Brings the movement to 46 frames, 1.022 s, just past the end.
    Step(2);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(stoppedWhenCalled);
    EXPECT_FLOAT_EQ(X(player), 2) << "the end is posed exactly";
    EXPECT_FLOAT_EQ(player->GetClip("Slide")->Time(), 0) << "a finished clip is rewound";
    Step(45);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(X(player), 2) << "and leaves the object where it ended";
}

TEST_F(AnimPlayerTest, LoopsAndPingPongNeverCompleteClampCompletesOnceAndHolds) {
    Animation* player = MakePlayer();
    int spinDone = 0;
    player->Play("Spin", TimeBase::GAME, [&] { ++spinDone; });
    // 89 frames are 1.978 s, so the half-second loop has wrapped three times and stands near 0.478
    // s.
    Step(90);
    EXPECT_TRUE(player->IsPlaying("Spin"));
    EXPECT_EQ(spinDone, 0);
    float t = player->GetClip("Spin")->Time();
    EXPECT_GE(t, 0);
    EXPECT_LT(t, 0.5f) << "a loop's time wraps";
    EXPECT_NEAR(player->Object().GetTransform().localRotation, t / 0.5f * 360, 1e-2);

    player->Play("Sway");
    EXPECT_FALSE(player->IsPlaying("Spin")) << "playing a clip stops the others";
    Step(1 + 54);  // 1.2 s into a 1 s ping-pong: on its way back
    // 1.2 s is 0.2 s past the turning point, which puts the clip back at 0.8 s; Sway moves one
    // unit per second.
    EXPECT_NEAR(X(player), 0.8f, 1e-3);
    EXPECT_TRUE(player->IsPlaying("Sway"));

    int holdDone = 0;
    player->Play("Hold", TimeBase::GAME, [&] { ++holdDone; });
    Step(30);
    // The callback ran although the clip still counts as playing, so for a clampForever clip
    // completion doesn't mean that it stopped.
    EXPECT_EQ(holdDone, 1);
    EXPECT_TRUE(player->IsPlaying("Hold")) << "clampForever keeps playing on its last frame";
    EXPECT_FLOAT_EQ(player->Object().GetTransform().localScale.x, 2);
}

// Tells apart three things that are easy to confuse: Stop resets the time but leaves the pose,
// Play does nothing to a clip that is playing, and Rewind starts a playing clip over.
TEST_F(AnimPlayerTest, StopRewindAndPlayingAgain) {
    Animation* player = MakePlayer();
    player->Play("Slide");
    Step(23);  // 22 frames moved
    // About 0.978 after 22 frames; clearly not 0, so a start pose applied by Stop would be
    // noticed.
    float x = X(player);
    player->Stop("Slide");
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FLOAT_EQ(player->GetClip("Slide")->Time(), 0) << "stopping rewinds";
    Step(5);
    EXPECT_FLOAT_EQ(X(player), x) << "but does not pose the start";

    player->Play("Slide");
    Step();
    EXPECT_FLOAT_EQ(X(player), 0) << "so playing again starts over";
    Step(10);
    player->Play("Slide");
    // 10 frames moved before the second Play and one after it make 11; a restart would give 0.
    Step();
    EXPECT_NEAR(player->GetClip("Slide")->Time(), 11 * GameClock::FRAME_TIME, 1e-5)
        << "playing a clip that already plays does not restart it";
    player->Rewind("Slide");
    Step();
    EXPECT_FLOAT_EQ(X(player), 0) << "rewinding a playing clip shows its start next frame";
}

TEST_F(AnimPlayerTest, SetTimeAndNormalizedTimeThenSampleOrPlay) {
    Animation* player = MakePlayer();
    AnimationState* slide = player->GetClip("Slide");
    slide->SetNormalizedTime(0.25f);
    EXPECT_FLOAT_EQ(slide->Time(), 0.25f);
    // No clip is playing yet, so this poses nothing, while sampling the state itself applies its
    // time: 2 * 0.25 = 0.5.
    player->Sample();
    EXPECT_FLOAT_EQ(X(player), 0) << "Sample poses playing clips only";
    slide->Sample();
    EXPECT_FLOAT_EQ(X(player), 0.5f);

    // Set a time, play, and the first frame shows exactly that time (then it moves on).
    slide->SetTime(0.75f);
    player->Play("Slide");
    Step();
    EXPECT_FLOAT_EQ(slide->Time(), 0.75f);
    EXPECT_FLOAT_EQ(X(player), 1.5f);
    Step();
    EXPECT_GT(slide->Time(), 0.75f);

    slide->SetSpeed(-1);
    // One frame forward had brought the time to about 0.772; three frames back leave about 0.706.
    Step(3);
    EXPECT_LT(slide->Time(), 0.76f) << "a negative speed plays backwards";
    EXPECT_EQ(player->GetClip("NoSuchClip"), nullptr);
}

// Two players hold the same clip on different clocks, so with the time scale at 0 only the one on
// real time may move.
TEST_F(AnimPlayerTest, RealTimeClipsRunWhileTheTimeScaleIsZero) {
    Animation* player = MakePlayer();
    GameObject* other = MakeObject("Other", "Arm/Hand");
    auto* gamePlayer = other->AddComponent<Animation>();
    gamePlayer->AddClip("clips/Test/Slide");

    engine.Clock().SetTimeScale(0);
    bool done = false;
    player->Play("Slide", TimeBase::REAL, [&] { done = true; });
    gamePlayer->Play("Slide");
    Step(23);
    EXPECT_NEAR(X(player), 2 * 22 * GameClock::FRAME_TIME, 1e-4);
    EXPECT_FLOAT_EQ(other->GetTransform().localPosition.x, 0) << "game-time clips wait for time";
    // 47 frames after the first one pass the clip's end at 45, so the real-time clip completes.
    Step(25);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(X(player), 2);
    EXPECT_TRUE(gamePlayer->IsPlaying("Slide"));

    auto* frozenByDefault = MakeObject("Third")->AddComponent<Animation>();
    frozenByDefault->realTime = true;
    frozenByDefault->AddClip("clips/Test/Slide");
    // No clock is given here, so the component's own `realTime` decides.
    frozenByDefault->Play("Slide");
    Step(3);
    EXPECT_GT(frozenByDefault->Object().GetTransform().localPosition.x, 0) << "\"realTime\" sets the default clock";
}

// Hiding an object stops its clips, and this clip hides its own object with its last key. The stop
// must not swallow the completion callback, nor the end pose of the clip's other tracks.
TEST_F(AnimPlayerTest, HidingTheObjectStopsItsClipsAndACallbackMayHideIt) {
    GameObject* object = MakeObject("Fader");
    auto* player = object->AddComponent<Animation>();
    player->AddClip("clips/Test/Hide");
    bool called = false;
    player->Play("Hide", TimeBase::GAME, [&] { called = true; });
    Step(6);  // the last key hides the object itself
    EXPECT_TRUE(called) << "the completion still runs when the clip's end hides its object";
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_FLOAT_EQ(object->GetTransform().localPosition.z, -1) << "the end is posed before hiding";
    EXPECT_FALSE(player->IsPlaying());

    Animation* slide = MakePlayer("Slider");
    slide->Play("Slide");
    Step(5);
    slide->Object().SetActive(false);
    EXPECT_FALSE(slide->IsPlaying()) << "a hidden object's clips stop";
}

// A clip that can't be loaded is only logged and left out, and the scene still builds, as
// LoadSceneText expects; a list of the wrong shape fails the scene in the next test.
TEST_F(AnimPlayerTest, SceneDataListsClipsAndPlaysTheDefaultWhenShown) {
    LogCapture log;
    LoadSceneText(R"({"objects": [
        {"name": "Caption", "components": [
            {"type": "Animation", "clip": "clips/Test/Slide", "clips": ["clips/Test/Spin", {"name": "Turn", "clip": "clips/Test/Spin"}]}]},
        {"name": "Quiet", "components": [
            {"type": "Animation", "clip": "clips/Test/Slide", "playAutomatically": false}]},
        {"name": "Broken", "components": [
            {"type": "Animation", "clips": ["clips/Test/Slide", "clips/Bad/UnknownProperty"]}]}
    ]})");
    auto* caption = GameObject::Find("Caption")->GetComponent<Animation>();
    auto* quiet = GameObject::Find("Quiet")->GetComponent<Animation>();
    auto* broken = GameObject::Find("Broken")->GetComponent<Animation>();
    ASSERT_TRUE(caption && quiet && broken);
    // The listed clips come first and the default "clip" last. The same file may be added twice
    // under different names.
    EXPECT_EQ(caption->ClipNames(), (std::vector<std::string>{"Spin", "Turn", "Slide"}));
    EXPECT_EQ(caption->DefaultClip(), "Slide");
    EXPECT_TRUE(caption->IsPlaying("Slide")) << "plays automatically when it goes live";
    EXPECT_FALSE(quiet->IsPlaying());

    EXPECT_TRUE(log.Contains("Animation on \"Broken\": clip \"clips/Bad/UnknownProperty\""));
    EXPECT_TRUE(log.Contains("unknown property \"positon.x\""));
    EXPECT_EQ(broken->ClipNames(), (std::vector<std::string>{"Slide"})) << "the good clips are kept";

    caption->Object().SetActive(false);
    caption->Object().SetActive(true);
    Step();
    EXPECT_TRUE(caption->IsPlaying("Slide")) << "shown again: the default clip plays from the start";
    // Still 0 after a step, because the first frame after starting shows the start.
    EXPECT_FLOAT_EQ(caption->GetClip("Slide")->Time(), 0);

    // "Rewind, play, show": a clip played while hidden is not overridden by the default.
    caption->Object().SetActive(false);
    caption->Play("Spin");
    caption->Object().SetActive(true);
    // Needs more than one frame: the first shows Spin's start, where the rotation is still 0.
    Step(3);
    EXPECT_TRUE(caption->IsPlaying("Spin"));
    EXPECT_FALSE(caption->IsPlaying("Slide"));
    EXPECT_GT(caption->Object().GetTransform().localRotation, 0);

    EXPECT_FALSE(quiet->Play("Nope"));
    EXPECT_TRUE(log.Contains("Animation on \"Quiet\": no clip named \"Nope\""));
}

// One component holds two mistakes and both must be in the text, so building can't stop at the
// first. Queueing still succeeds; the errors come up while the objects are built and make Finish
// return false.
TEST_F(AnimPlayerTest, AWrongClipListIsASceneFileError) {
    auto document = std::make_shared<const nlohmann::json>(nlohmann::json::parse(
        R"({"objects": [{"name": "A", "components": [{"type": "Animation", "clips": [3], "speed": 2}]}]})"));
    Scene scene("Bad");
    SceneBuilder builder("scenes/Bad.json", document, scene);
    ASSERT_TRUE(builder.QueueSceneObjects());
    builder.BuildSome(100);
    EXPECT_FALSE(builder.Finish());
    std::string errors = builder.ErrorText();
    EXPECT_NE(errors.find("\"clips\": item 0: expected a clip path"), std::string::npos) << errors;
    EXPECT_NE(errors.find("\"speed\": unknown field"), std::string::npos) << errors;
}

}  // namespace
}  // namespace floe::test
