/*
 * Checks delayed, repeating and sequenced calls by stepping the engine a known number of frames
 * and looking at what has run. A default step is 1/45 s, so the expected counts follow from
 * dividing a call's time by that. Calls go by game time unless told otherwise, which is why a time
 * scale of zero holds them.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"

namespace floe::test {
namespace {

class SchedulerTest : public EngineFixture {
protected:
    // Frames until the flag rises (or -1 within the limit).
    int FramesUntil(const bool& flag, int limit = 200) {
        // The flag comes in by reference, so a call that sets it during Step() is seen right
        // after. Counting starts at 1: a flag raised in the first frame gives 1.
        for (int i = 1; i <= limit; ++i) {
            Step();
            if (flag) return i;
        }
        return -1;
    }
};

TEST_F(SchedulerTest, DelayedCallRunsOnceAfterItsTime) {
    int runs = 0;
    engine.Calls().Delay(0.5f, [&] { ++runs; });
    Step(22);  // 0.489 s
    EXPECT_EQ(runs, 0);
    Step(1);
    EXPECT_EQ(runs, 1);
    Step(50);
    EXPECT_EQ(runs, 1);
}

TEST_F(SchedulerTest, TimeScaleZeroHoldsCallsMadeBeforeAndDuringTheFreeze) {
    int before = 0, during = 0;
    engine.Calls().Delay(0.1f, [&] { ++before; });
    engine.Clock().SetTimeScale(0);
    engine.Calls().Delay(0, [&] { ++during; });
    Step(100);
    EXPECT_EQ(before, 0);
    EXPECT_EQ(during, 0) << "a call made while frozen neither runs nor expires";
    engine.Clock().SetTimeScale(1);
    Step(1);
    EXPECT_EQ(during, 1);
    EXPECT_EQ(before, 0) << "it resumes where it was: 0.1 s of game time still to go";
    // With the frame above this makes six, 0.133 s of game time; 0.1 s is passed on the fifth.
    Step(5);
    EXPECT_EQ(before, 1);
}

TEST_F(SchedulerTest, RealTimeCallsRunWhileFrozen) {
    bool ran = false;
    engine.Clock().SetTimeScale(0);
    engine.Calls().Delay(
        0.2f, [&] { ran = true; }, nullptr, TimeBase::REAL);
    // Nine frames of 1/45 s make 0.2 s; eight make 0.178 s, which is too early.
    EXPECT_EQ(FramesUntil(ran), 9);
}

TEST_F(SchedulerTest, RepeatingCallsAndCancel) {
    int ticks = 0;
    CallId id = engine.Calls().Repeat(0.1f, 0.2f, [&] { ++ticks; });
    Step(45);  // 1 s: at 0.1, 0.3, 0.5, 0.7, 0.9
    EXPECT_EQ(ticks, 5);
    engine.Calls().Cancel(id);
    Step(45);
    EXPECT_EQ(ticks, 5);
    EXPECT_FALSE(engine.Calls().IsPending(id));
}

TEST_F(SchedulerTest, CallsOfADestroyedOwnerAreDropped) {
    GameObject* object = GameObject::Create("Owner");
    auto* owner = object->AddComponent<Recorder>();
    int runs = 0;
    engine.Calls().Delay(
        0.1f, [&] { ++runs; }, owner);
    // The call is still pending when its owner goes, and the 20 frames are 0.444 s, well past its
    // 0.1 s.
    GameObject::Destroy(object);
    Step(20);
    EXPECT_EQ(runs, 0);
}

TEST_F(SchedulerTest, SequenceRunsStepsInOrderAndCanBeCancelled) {
    std::vector<std::string> steps;
    bool gate = false;
    engine.Calls().Run(Sequence()
                           .Then([&] { steps.push_back("a"); })
                           .Wait(0.1f)
                           .Then([&] { steps.push_back("b"); })
                           .WaitUntil([&] { return gate; })
                           .Then([&] { steps.push_back("c"); })
                           .WaitFrames(2)
                           .Then([&] { steps.push_back("d"); }));
    Step(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"a"}));
    // Five frames are 0.111 s, enough for the wait; the sequence then stops at the closed gate.
    Step(5);
    EXPECT_EQ(steps, (std::vector<std::string>{"a", "b"}));
    gate = true;
    Step(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"a", "b", "c"}));
    Step(2);
    EXPECT_EQ(steps, (std::vector<std::string>{"a", "b", "c", "d"}));

    std::vector<int> cancelled;
    CallId id = engine.Calls().Run(Sequence().Wait(0.1f).Then([&] { cancelled.push_back(1); }));
    // Two frames are 0.044 s, so the cancel comes in the middle of the wait.
    Step(2);
    engine.Calls().Cancel(id);
    Step(10);
    EXPECT_TRUE(cancelled.empty());
}

}  // namespace
}  // namespace floe::test
