/*
 * Loads small scenes by name and checks which ones run afterwards and which objects can be found.
 * A load asked for between frames takes effect before the call returns, one asked for inside an
 * update waits for a frame boundary, and an asynchronous one is built over several frames and can
 * be held back before it takes over. Objects in the kept scene outlive a replacement, and a scene
 * that fails to load leaves the running one as it was.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace floe::test {
namespace {

class SceneManagerTest : public EngineFixture {
protected:
    // Leaves out the kept scene, so a test can compare just the scenes it loaded. Names come in
    // the engine's order and the comparisons depend on it: Simple before Second when Second was
    // added on top.
    std::vector<std::string> RunningNames() {
        std::vector<std::string> names;
        for (Scene* s : engine.RunningScenes())
            if (s != &engine.KeptScene()) names.push_back(s->Name());
        return names;
    }
};

TEST_F(SceneManagerTest, ReplaceOnTopAndUnload) {
    ASSERT_TRUE(engine.Scenes().LoadScene("Simple").Ok());
    ASSERT_TRUE(engine.Scenes().LoadScene("Second", LoadMode::ADDITIVE).Ok());
    EXPECT_EQ(RunningNames(), (std::vector<std::string>{"Simple", "Second"}));
    EXPECT_NE(GameObject::Find("World"), nullptr);
    EXPECT_NE(GameObject::Find("Overlay"), nullptr);
    EXPECT_EQ(engine.ActiveScene()->Name(), "Simple") << "a scene on top does not take over";

    ASSERT_TRUE(engine.Scenes().UnloadScene("Second").Ok());
    EXPECT_EQ(RunningNames(), (std::vector<std::string>{"Simple"}));
    EXPECT_EQ(GameObject::Find("Overlay"), nullptr);

    ASSERT_TRUE(engine.Scenes().LoadScene("Second").Ok());
    EXPECT_EQ(RunningNames(), (std::vector<std::string>{"Second"}));
    EXPECT_EQ(GameObject::Find("World"), nullptr);
}

TEST_F(SceneManagerTest, ChangesAskedForDuringAFrameWaitForTheFrameBoundary) {
    ASSERT_TRUE(engine.Scenes().LoadScene("Simple").Ok());
    struct Switcher : Component {
        bool done = false;
        void Update() override {
            // Asks once; without the flag, another update before the switch would ask for the
            // scene again.
            if (done) return;
            done = true;
            Engine::Current().Scenes().LoadScene("Second");
            // Still the old scene for the rest of this frame.
            EXPECT_NE(GameObject::Find("World"), nullptr);
        }
    };
    GameObject::Find("World")->AddComponent<Switcher>();
    Step();
    // The request was made in this first frame and the old scene is still there after it; the
    // switch shows once the second frame has run.
    EXPECT_NE(GameObject::Find("World"), nullptr);
    Step();
    EXPECT_EQ(RunningNames(), (std::vector<std::string>{"Second"}));
}

TEST_F(SceneManagerTest, KeptObjectsSurviveOnceAndAreNotDuplicatedOnReload) {
    ASSERT_TRUE(engine.Scenes().LoadScene("Kept").Ok());
    ASSERT_TRUE(engine.Scenes().LoadScene("Second").Ok());
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);
    EXPECT_EQ(GameObject::Find("Local"), nullptr);
    // A marked value tells this very object apart from a copy built by the reload below.
    GameObject::Find("Keeper")->GetComponent<Counter>()->count = 41;

    ASSERT_TRUE(engine.Scenes().LoadScene("Kept").Ok());
    int keepers = 0;
    // The roots are counted because Find() gives a single object and would hide a duplicate.
    for (const auto& root : engine.KeptScene().Roots())
        if (root->Name() == "Keeper") ++keepers;
    EXPECT_EQ(keepers, 1);
    EXPECT_EQ(Counter::Instance()->count, 41) << "the kept one, not a fresh copy";
    EXPECT_NE(GameObject::Find("Local"), nullptr);
}

TEST_F(SceneManagerTest, AsyncLoadHoldsActivationAndReportsProgress) {
    ASSERT_TRUE(engine.Scenes().LoadScene("Simple").Ok());
    auto load = engine.Scenes().LoadSceneAsync("Big", LoadMode::SINGLE, false);
    ASSERT_FALSE(load->Failed());
    EXPECT_FLOAT_EQ(load->Progress(), 0.0f);
    Step();
    float first = load->Progress();
    EXPECT_GT(first, 0.0f);
    EXPECT_LT(first, 0.9f) << "201 objects take several frames at 64 a frame";
    // At 64 objects a frame, 201 need four frames (64 + 64 + 64 + 9), so ten are more than enough
    // to finish building. Progress then rests at 0.9, and the remaining tenth comes with
    // activation.
    Step(10);
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_NE(GameObject::Find("World"), nullptr) << "held back: the old scene still runs";
    EXPECT_EQ(GameObject::Find("Many"), nullptr);

    load->SetAllowActivation(true);
    Step();
    EXPECT_TRUE(load->IsDone());
    EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
    EXPECT_EQ(GameObject::Find("World"), nullptr);
    ASSERT_NE(GameObject::Find("Many"), nullptr);
    EXPECT_EQ(GameObject::Find("Many")->Children().size(), 200u);
}

TEST_F(SceneManagerTest, BadScenesAreReportedByFileObjectAndFieldAndChangeNothing) {
    ASSERT_TRUE(engine.Scenes().LoadScene("Simple").Ok());
    struct Case {
        const char* scene;
        std::vector<std::string> fragments;
    };
    const Case cases[] = {
        {"Missing", {"scene \"Missing\" not found", "scenes/Missing.json"}},
        {"Broken", {"scenes/Broken.json", "not valid JSON"}},
        {"BadField",
         {"scenes/BadField.json", "object \"Root/Child\"", "component \"Recorder\"", "field \"speed\"",
          "expected a number"}},
        {"BadRef", {"scenes/BadRef.json", "object \"Root\"", "field \"target\"", "Nowhere/Thing"}},
        {"UnknownType", {"scenes/UnknownType.json", "unknown component type \"NoSuchThing\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // A fresh capture for each case keeps an earlier scene's message from satisfying this one,
        // and the fragments are checked before the asynchronous load can log its own.
        LogCapture log;
        EXPECT_FALSE(engine.Scenes().LoadScene(c.scene).Ok());
        for (const auto& fragment : c.fragments) EXPECT_TRUE(log.Contains(fragment)) << fragment;
        EXPECT_EQ(RunningNames(), (std::vector<std::string>{"Simple"}));
        EXPECT_NE(GameObject::Find("World"), nullptr);

        // The asynchronous path hands back a load object even for a bad scene, and the failure is
        // read from it after some frames.
        auto load = engine.Scenes().LoadSceneAsync(c.scene);
        Step(3);
        EXPECT_TRUE(load->Failed());
        EXPECT_EQ(RunningNames(), (std::vector<std::string>{"Simple"}));
    }
}

}  // namespace
}  // namespace floe::test
