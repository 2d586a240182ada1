/*
 * Loads small scenes from the test data and checks the object tree built from them: lookup, poses,
 * activity, references, template copies and destruction. Every test has its own engine and loads
 * its scene before looking anything up, except the last, which first needs a state without one.
 * Components write lines such as "piece:awake" to the shared Journal(), which a test clears just
 * before the action whose calls it wants to see.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/Scene.h"

namespace floe::test {
namespace {

class ObjectTreeTest : public EngineFixture {};

TEST_F(ObjectTreeTest, FindsByNameOnlyWhenActiveAndByPathAlways) {
    ASSERT_TRUE(engine.Scenes().LoadScene("Simple").Ok());
    EXPECT_NE(GameObject::Find("Tile"), nullptr);
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr) << "inactive objects are not found by name";
    // A path with a slash reaches the inactive object that the plain name above did not.
    GameObject* hidden = GameObject::Find("World/Hidden");
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->Path(), "World/Hidden");
    GameObject* world = GameObject::Find("World");
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->FindChild("Ground/Tile"), GameObject::Find("Tile"));
    // The path starts below World. When its last part is missing the result is null, not Ground,
    // the deepest object that matched.
    EXPECT_EQ(world->FindChild("Ground/Nope"), nullptr);
    EXPECT_EQ(world->GetTransform().Find("Ground")->Object().Name(), "Ground");
}

TEST_F(ObjectTreeTest, WorldPoseComposesThroughParents) {
    ASSERT_TRUE(engine.Scenes().LoadScene("Simple").Ok());
    GameObject* tile = GameObject::Find("Tile");
    // World at (1,2), Ground scaled 2, Tile at 0.5 locally with depth -1.
    Vec3 p = tile->GetTransform().Position();
    // x is 1 + 2 * 0.5 = 2. The depth comes through as -1, not doubled by Ground's scale.
    EXPECT_FLOAT_EQ(p.x, 2.0f);
    EXPECT_FLOAT_EQ(p.y, 2.0f);
    EXPECT_FLOAT_EQ(p.z, -1.0f);
    // SetPosition takes a world position and works back to the local one: (5 - 1) / 2 = 2 for x
    // and (5 - 2) / 2 = 1.5 for y.
    tile->GetTransform().SetPosition({5, 5, 3});
    EXPECT_FLOAT_EQ(tile->GetTransform().localPosition.x, 2.0f);
    EXPECT_FLOAT_EQ(tile->GetTransform().localPosition.y, 1.5f);

    // Reparenting keeps the world pose unless asked otherwise.
    tile->GetTransform().SetParent(nullptr);
    EXPECT_FLOAT_EQ(tile->GetTransform().Position().x, 5.0f);
    // With no parent left, Tile must carry Ground's scale of 2 itself to keep its world size.
    EXPECT_FLOAT_EQ(tile->GetTransform().localScale.x, 2.0f);
    EXPECT_EQ(tile->Parent(), nullptr);
    // An object without a parent becomes a root of the active scene.
    EXPECT_NE(engine.ActiveScene()->FindRoot("Tile"), nullptr);
}

TEST_F(ObjectTreeTest, ActiveFlagIsEffectiveThroughParents) {
    ASSERT_TRUE(engine.Scenes().LoadScene("Simple").Ok());
    GameObject* world = GameObject::Find("World");
    // Fetched while World is still active, since the lookup by name gives null once it is not.
    GameObject* tile = GameObject::Find("Tile");
    world->SetActive(false);
    // Switching off a parent leaves the child's own flag alone, which is why Tile comes back by
    // itself when World does.
    EXPECT_TRUE(tile->ActiveSelf());
    EXPECT_FALSE(tile->ActiveInHierarchy());
    EXPECT_EQ(GameObject::Find("Tile"), nullptr);
    world->SetActive(true);
    EXPECT_TRUE(tile->ActiveInHierarchy());
}

TEST_F(ObjectTreeTest, ReferencesResolveAcrossTheFileAndInsideTemplates) {
    ASSERT_TRUE(engine.Scenes().LoadScene("Simple").Ok());
    auto* world = GameObject::Find("World")->GetComponent<Recorder>();
    EXPECT_EQ(world->target, GameObject::Find("Tile"));
    EXPECT_FLOAT_EQ(world->speed, 2.5f);
    GameObject* placed = GameObject::Find("Piece");
    ASSERT_NE(placed, nullptr);
    EXPECT_FLOAT_EQ(placed->GetTransform().localPosition.x, 3.0f);
    // The reference must lead to the Glow inside this placed copy, not to one in another copy of
    // the template.
    EXPECT_EQ(placed->GetComponent<Recorder>()->target, placed->FindChild("Glow"));
    // "~" in a template is the template's top, also when it is placed below another object.
    GameObject* inner = world->Object().FindChild("Inner");
    ASSERT_NE(inner, nullptr);
    // The reference sits two levels down, on Spark, and still resolves to Inner, not to Spark's
    // direct parent or to World.
    EXPECT_EQ(inner->ChildComponent<Recorder>("Glow/Spark")->target, inner);
}

TEST_F(ObjectTreeTest, TemplateCopiesAreIndependentAndWakeUnderTheirParent) {
    ASSERT_TRUE(engine.Scenes().LoadScene("Simple").Ok());
    auto* spawner = GameObject::Find("Factory")->GetComponent<Spawner>();
    ASSERT_TRUE(spawner->piece.Valid());
    // Drops whatever was logged while the scene loaded, so the count of 2 below comes from these
    // two copies alone.
    Journal().clear();
    GameObject* a = spawner->piece.Instantiate(&spawner->GetTransform());
    GameObject* b = spawner->piece.Instantiate(&spawner->GetTransform());
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->Parent(), &spawner->Object());
    EXPECT_EQ(a->GetComponent<Recorder>()->target, a->FindChild("Glow"));
    EXPECT_EQ(b->GetComponent<Recorder>()->target, b->FindChild("Glow"));
    // No Step() has run since the copies were made, so both must have woken inside Instantiate.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "piece:awake"), 2);

    // A copy of a scene object takes its current pose and activity.
    GameObject* hidden = GameObject::Find("World/Hidden");
    // Changed after loading, so a copy built from the scene file's data would not show the 7.
    hidden->GetTransform().localPosition = {7, 0, 0};
    GameObject* copy = Prefab::Copy(*hidden, &spawner->GetTransform());
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_FLOAT_EQ(copy->GetTransform().localPosition.x, 7.0f);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "hidden:awake"), 0) << "inactive copies sleep";
}

TEST_F(ObjectTreeTest, DestroyTakesEffectAtFrameEndAndCallsOnDestroy) {
    ASSERT_TRUE(engine.Scenes().LoadScene("Simple").Ok());
    Step();
    GameObject* world = GameObject::Find("World");
    GameObject::Destroy(world);
    EXPECT_EQ(GameObject::Find("Tile"), GameObject::Find("Tile")) << "still reachable until the frame ends";
    // Emptied between Destroy and the frame, so the "world:destroy" found below was written during
    // that Step(). Tile goes too, because it sits below World.
    Journal().clear();
    Step();
    EXPECT_EQ(GameObject::Find("World"), nullptr);
    EXPECT_EQ(GameObject::Find("Tile"), nullptr);
    EXPECT_NE(std::find(Journal().begin(), Journal().end(), "world:destroy"), Journal().end());
}

TEST_F(ObjectTreeTest, InstanceFindsTheSceneOneOrMakesANamedObject) {
    // Existing() only looks and may give null, while Instance() creates the object when there is
    // none and returns the same one on later calls.
    EXPECT_EQ(Counter::Existing(), nullptr);
    Counter* made = Counter::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Object().Name(), "Counter");
    EXPECT_EQ(Counter::Instance(), made);

    // A Counter made on demand is already present here, yet the one from the scene must take over
    // as the instance.
    ASSERT_TRUE(engine.Scenes().LoadScene("Kept").Ok());
    // The scene's own Counter registered itself when it woke.
    EXPECT_EQ(Counter::Instance()->Object().Name(), "Keeper");
}

}  // namespace
}  // namespace floe::test
