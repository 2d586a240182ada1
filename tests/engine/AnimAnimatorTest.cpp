/*
 * Drives an Animator through its state machine frame by frame and checks the current state after
 * each change of a parameter. The tests share the controller "clips/Test/Bear": a bool moves Idle
 * to Hop and Hop to Land, an exit time ends Land, and the triggers ReStart and Win cut in. Setting
 * a parameter shows no effect on the state until the next Step, while Play jumps at once. Wrong
 * names and broken controller files are checked through the log.
 */
#include <gtest/gtest.h>

#include "AnimFixture.h"
#include "engine/anim/Animator.h"

namespace floe::test {
namespace {

class AnimAnimatorTest : public AnimFixture {
protected:
    Animator* MakeBear() {
        auto* animator = MakeObject("Bear")->AddComponent<Animator>();
        EXPECT_TRUE(animator->SetController("clips/Test/Bear").Ok());
        return animator;
    }
};

TEST_F(AnimAnimatorTest, BoolsMoveBetweenStatesAndExitTimeReturnsToIdle) {
    Animator* bear = MakeBear();
    EXPECT_EQ(bear->CurrentState(), "Idle");
    EXPECT_FALSE(bear->GetBool("Trigger"));
    Step(3);
    EXPECT_EQ(bear->CurrentState(), "Idle");

    bear->SetBool("Trigger", true);
    EXPECT_TRUE(bear->GetBool("Trigger"));
    Step();
    EXPECT_EQ(bear->CurrentState(), "Hop");
    // 5 frames of about 0.022 s make the 0.11 s.
    Step(5);  // 0.11 s into the hop: rising
    EXPECT_GT(bear->Object().GetTransform().localPosition.y, 0.4f);
    EXPECT_EQ(bear->CurrentState(), "Hop") << "a looping state stays while its condition holds";

    bear->SetBool("Trigger", false);
    Step();
    EXPECT_EQ(bear->CurrentState(), "Land");
    EXPECT_FLOAT_EQ(bear->Object().GetTransform().localScale.y, 0.8f) << "a new state starts at its clip's start";
    Step(9);  // 0.2 s clip: 8 frames in, not yet through
    EXPECT_EQ(bear->CurrentState(), "Land");
    Step(2);
    EXPECT_EQ(bear->CurrentState(), "Idle") << "leaves after its exit time (one play)";
}

TEST_F(AnimAnimatorTest, TriggersAreUsedUpByTheTransitionThatTakesThem) {
    Animator* bear = MakeBear();
    bear->SetTrigger("ReStart");
    Step(2);
    EXPECT_EQ(bear->CurrentState(), "Idle");
    EXPECT_TRUE(bear->GetTrigger("ReStart")) << "no transition from Idle uses it, so it stays set";
    bear->ResetTrigger("ReStart");
    EXPECT_FALSE(bear->GetTrigger("ReStart"));

    bear->SetBool("Trigger", true);
    Step(3);
    ASSERT_EQ(bear->CurrentState(), "Hop");
    // The bool is still true here. One Step takes one transition, so the bear is seen in Idle for
    // a frame before the next Step sends it back to Hop.
    bear->SetTrigger("ReStart");
    Step();
    EXPECT_EQ(bear->CurrentState(), "Idle");
    EXPECT_FALSE(bear->GetTrigger("ReStart")) << "taken, so cleared";
    Step();
    EXPECT_EQ(bear->CurrentState(), "Hop") << "the bool still holds, so Idle moves on";

    bear->SetTrigger("Win");
    Step();
    EXPECT_EQ(bear->CurrentState(), "Cheer") << "an any-state transition";
    // Set while already in Cheer: the trigger finds no transition to take it and stays set, unlike
    // ReStart above, which was cleared on use.
    bear->SetTrigger("Win");
    Step(3);
    EXPECT_EQ(bear->CurrentState(), "Cheer");
    EXPECT_TRUE(bear->GetTrigger("Win")) << "any-state transitions do not re-enter the current state";
}

TEST_F(AnimAnimatorTest, PlayJumpsToAStateAndTheRestartSequenceOfTheHeroWorks) {
    Animator* bear = MakeBear();
    bear->SetBool("Trigger", true);
    Step(4);
    ASSERT_EQ(bear->CurrentState(), "Hop");
    // What a restart does: bool off, straight to Idle, trigger ReStart.
    bear->SetBool("Trigger", false);
    EXPECT_TRUE(bear->Play("Idle"));
    // Idle does not react to ReStart, and with the bool off nothing else leads out of it, so the
    // bear stays there for all ten frames.
    bear->SetTrigger("ReStart");
    Step(10);
    EXPECT_EQ(bear->CurrentState(), "Idle");
    // The first frame after Play shows time 0, so ten steps advance nine frames, about 0.2 s.
    // Seconds and normalised time agree because the Idle clip lasts 1 s.
    EXPECT_NEAR(bear->NormalizedTime(), 9 * GameClock::FRAME_TIME, 1e-4);

    LogCapture log;
    EXPECT_FALSE(bear->Play("Swim"));
    bear->SetBool("Speed", true);
    // "Trigger" is the name of a bool parameter, so setting it as a trigger is refused with a log
    // line and the bear stays in Idle.
    bear->SetTrigger("Trigger");
    EXPECT_TRUE(log.Contains("Animator on \"Bear\": no state \"Swim\""));
    EXPECT_TRUE(log.Contains("Animator on \"Bear\": no parameter \"Speed\""));
    EXPECT_TRUE(log.Contains("\"Trigger\" is a bool"));
    EXPECT_EQ(bear->CurrentState(), "Idle");
}

TEST_F(AnimAnimatorTest, BrokenControllersAreClearErrors) {
    auto* animator = MakeObject("Broken")->AddComponent<Animator>();
    LogCapture log;
    struct Case {
        const char* path;
        const char* fragment;
    };
    const Case cases[] = {
        {"clips/Bad/NoSuchController", "animator controller \"clips/Bad/NoSuchController\": no such file"},
        {"clips/Bad/BadController", "transitions[0]: \"to\": no state \"Run\""},
        {"clips/Bad/MissingClipController", "states[0]: clip \"clips/Test/NoSuchClip\": no such file"},
    };
    for (const Case& c : cases) {
        Status status = animator->SetController(c.path);
        // Must stop the test here on an unexpected success, since the lines below read the error
        // message.
        ASSERT_FALSE(status.Ok()) << c.path;
        EXPECT_NE(status.ErrorMessage().find(c.fragment), std::string::npos) << status.ErrorMessage();
        EXPECT_TRUE(log.Contains(std::string("Animator on \"Broken\": ") + status.ErrorMessage()));
    }
    // Checked after all three failures on the same animator: none of them left a controller
    // behind.
    EXPECT_FALSE(animator->HasController());
    EXPECT_EQ(animator->CurrentState(), "");
    Step(2);  // an animator without a controller does nothing, quietly
}

}  // namespace
}  // namespace floe::test
