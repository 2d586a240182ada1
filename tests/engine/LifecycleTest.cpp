/*
 * Checks when component hooks run: their order within a frame, how physics steps follow game time,
 * and what spawning, hiding and showing objects do in the middle of a frame. Recorder components
 * write "label:hook" lines to the shared Journal, and the tests step the engine and then compare
 * or count those lines. Clearing the Journal between steps limits a check to what happened since.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"

namespace floe::test {
namespace {

class LifecycleTest : public EngineFixture {
protected:
    // Picks the journal lines of one label and strips the prefix, so "a:awake" gives "awake" for
    // label "a". The colon is part of the match, which keeps "a" from also taking lines of a label
    // such as "ab". The result is a copy and outlives a later Journal().clear().
    std::vector<std::string> For(const std::string& label) {
        std::vector<std::string> mine;
        for (const auto& e : Journal())
            if (e.rfind(label + ":", 0) == 0) mine.push_back(e.substr(label.size() + 1));
        return mine;
    }
};

TEST_F(LifecycleTest, HooksRunInFrameOrder) {
    GameObject* object = GameObject::Create("A");
    object->AddComponent<Recorder>("a");
    // Added to a live scene: awake and enable at once, the rest in the next frame.
    Step();
    std::vector<std::string> expected = {"awake", "enable", "start", "fixed", "update", "late", "end"};
    EXPECT_EQ(For("a"), expected);

    Journal().clear();
    // The first frame left about 0.002 s over after its one step. Adding 0.044 s makes about 0.047
    // s, enough for two steps but not for three.
    Step(2);  // 2/45 s holds two physics steps of 0.02 s in all
    int fixed = int(std::count(Journal().begin(), Journal().end(), "a:fixed"));
    int updates = int(std::count(Journal().begin(), Journal().end(), "a:update"));
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(fixed, 2);
}

TEST_F(LifecycleTest, PhysicsStepsFollowGameTimeAtTheFixedRate) {
    GameObject::Create("A")->AddComponent<Recorder>("a");
    // 45 frames of 1/45 s make one second, and 1 / 0.02 gives 50 steps. Time left over in one
    // frame has to carry into the next for the count to come out.
    Step(45);  // one second
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "a:fixed"), 50);
    Journal().clear();
    engine.Clock().SetTimeScale(0);
    Step(10);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "a:fixed"), 0);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "a:update"), 10) << "frames go on at time scale 0";
}

TEST_F(LifecycleTest, ALongFrameRunsAtMostEightStepsAndGameTimeStaysThePhysicsTime) {
    GameObject::Create("A")->AddComponent<Recorder>("a");
    Step();
    Journal().clear();
    // One second would need 50 steps. Eight of them cover 0.16 s, and the rest is dropped from
    // game time, so Time stays within one step of FixedTime instead of leaving a backlog for later
    // frames.
    engine.Frame(1.0f);  // a frame the system held up for a second
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "a:fixed"), 8) << "a stall must not snowball";
    const GameClock& clock = engine.Clock();
    EXPECT_GE(clock.Time() - clock.FixedTime(), 0);
    EXPECT_LE(clock.Time() - clock.FixedTime(), GameClock::FIXED_STEP + 1e-6)
        << "what the steps could not take is not game time either";
    EXPECT_NEAR(clock.DeltaTime(), 8 * GameClock::FIXED_STEP, GameClock::FIXED_STEP) << "the frame's advance says so";
}

// Spawns one child under its own object, from inside the update pass. The flag keeps later frames
// from adding more Recorders with the same label, which would mix their lines.
class SpawnsInUpdate : public Component {
public:
    bool spawned = false;
    void Update() override {
        if (spawned) return;
        spawned = true;
        GameObject::Create("Child", &GetTransform())->AddComponent<Recorder>("late-comer");
    }
};

TEST_F(LifecycleTest, AComponentMadeDuringAFrameWakesAtOnceAndStartsInTheNextFrame) {
    GameObject::Create("Parent")->AddComponent<SpawnsInUpdate>();
    Step();
    EXPECT_EQ(For("late-comer"), (std::vector<std::string>{"awake", "enable"}))
        << "made during Update: no per-frame hook before its Start";
    Journal().clear();
    Step();
    auto log = For("late-comer");
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "start");
    EXPECT_NE(std::find(log.begin(), log.end(), "update"), log.end());
}

TEST_F(LifecycleTest, InactiveObjectsSleepUntilShownAndDisableWhenHidden) {
    GameObject* parent = GameObject::Create("P");
    // The parent is hidden before the child exists, so the child's Recorder has no chance to wake
    // when it is added.
    parent->SetActive(false);
    GameObject::Create("C", &parent->GetTransform())->AddComponent<Recorder>("c");
    Step();
    EXPECT_TRUE(For("c").empty());
    // No Step comes between these calls and their checks: awake, enable and disable run inside
    // SetActive itself.
    parent->SetActive(true);
    EXPECT_EQ(For("c"), (std::vector<std::string>{"awake", "enable"}));
    Journal().clear();
    parent->SetActive(false);
    EXPECT_EQ(For("c"), (std::vector<std::string>{"disable"}));
    Journal().clear();
    Step();
    EXPECT_TRUE(For("c").empty());
}

}  // namespace
}  // namespace floe::test

namespace floe::test {
namespace {

// Hides its targets again in each Update, so a target can only stay visible once it has been taken
// off the list.
class HidesOthers : public Component {
public:
    std::vector<GameObject*> targets;
    void Update() override {
        for (GameObject* t : targets) t->SetActive(false);
    }
};

TEST_F(LifecycleTest, AnObjectHiddenDuringUpdateMissesTheRestOfThatFrame) {
    // Hider is made before Later, and the test relies on its Update coming first, even though its
    // component is added after the Recorder.
    GameObject* hider = GameObject::Create("Hider");
    GameObject* later = GameObject::Create("Later");
    later->AddComponent<Recorder>("later");
    auto* hides = hider->AddComponent<HidesOthers>();
    Step();  // both started
    hides->targets = {later};
    Journal().clear();
    Step();
    auto log = For("later");
    EXPECT_EQ(std::count(log.begin(), log.end(), "update"), 0) << "hidden before its turn in the same pass";
    EXPECT_EQ(std::count(log.begin(), log.end(), "late"), 0);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "fixed") << "physics steps ran before the hider's Update";
    Journal().clear();
    // Without this the hider would hide the object again in the next Step, before its Update.
    hides->targets.clear();
    later->SetActive(true);
    Step();
    auto shown = For("later");
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "update"), 1);
}

}  // namespace
}  // namespace floe::test
