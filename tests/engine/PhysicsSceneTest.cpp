// Physics set up from scene data: every field the loaders read, and clear errors for bad ones.
#include "PhysicsFixture.h"
#include "engine/physics/PhysicsSettings.h"

namespace floe::test {
namespace {

// Loads scenes from inline JSON and checks what the components hold, first through their getters
// and then, after physics steps, through the links and bodies in the simulation. Load hands back
// the error text, which the failing cases search for the quoted name of the bad field. The body
// count of the shared physics member shows how many bodies a scene led to: one per Rigidbody, plus
// one for a collider that has none above it. The last test also copies an object and lets the copy
// and the original fall side by side.
class PhysicsSceneTest : public PhysicsFixture {};

TEST_F(PhysicsSceneTest, ScenesSetBodiesCollidersTriggersAndSprings) {
    ASSERT_EQ(Load(R"({"objects": [
      {"name": "Settings", "components": [{"type": "PhysicsSettings", "gravity": [0, -10.2]}]},
      {"name": "Hero", "position": [0, 3, -1], "components": [
          {"type": "Rigidbody", "bodyType": "dynamic", "gravityScale": 1.5, "mass": 2,
           "fixedRotation": true, "linearDamping": 0.1, "velocity": [1, 0]},
          {"type": "BoxCollider", "size": [0.6, 0.7], "offset": [0, 0.35], "friction": 0, "bounciness": 0}],
        "children": [{"name": "blank_area", "position": [0.3, 0.3, 0],
          "components": [{"type": "BoxCollider", "size": [0.1, 0.4]}]}]},
      {"name": "Platform3", "position": [0, 0, 0], "components": [
          {"type": "Rigidbody", "bodyType": "kinematic"},
          {"type": "BoxCollider", "size": [1.28, 1], "offset": [0, -0.5]},
          {"type": "SpringJoint", "connectedBody": {"ref": "Anchor"}, "frequency": 3, "dampingRatio": 0.5,
           "distance": 4, "anchor": [0, 0.1], "connectedAnchor": [0, -0.1]}],
        "children": [
          {"name": "BlankArea", "components": [{"type": "BoxCollider", "size": [0.1, 8], "offset": [-0.6, -4]}]},
          {"name": "Star", "position": [0, 2, 0],
           "components": [{"type": "BoxCollider", "size": [1.28, 1], "offset": [0, -0.5], "isTrigger": true}]}]},
      {"name": "Anchor", "position": [0, 4, 0], "components": [{"type": "Rigidbody", "bodyType": "static"}]}
    ]})"),
              "");
    // Gravity is a component on an ordinary object, yet it sets the value for the whole physics
    // module.
    EXPECT_EQ(physics.Gravity(), Vec2(0, -10.2f));

    GameObject* hero = GameObject::Find("Hero");
    auto* heroBody = hero->GetComponent<Rigidbody>();
    EXPECT_EQ(heroBody->Type(), BodyType::DYNAMIC);
    EXPECT_EQ(heroBody->GravityScale(), 1.5f);
    EXPECT_EQ(heroBody->Mass(), 2);
    EXPECT_TRUE(heroBody->FixedRotation());
    EXPECT_FLOAT_EQ(heroBody->LinearDamping(), 0.1f);
    EXPECT_EQ(heroBody->Velocity(), Vec2(1, 0));
    auto* heroBox = hero->GetComponent<BoxCollider>();
    EXPECT_EQ(heroBox->Size(), Vec2(0.6f, 0.7f));
    EXPECT_EQ(heroBox->Offset(), Vec2(0, 0.35f));
    EXPECT_EQ(heroBox->Friction(), 0);

    GameObject* piece = GameObject::Find("Platform3");
    EXPECT_EQ(piece->GetComponent<Rigidbody>()->Type(), BodyType::KINEMATIC);
    auto* spring = piece->GetComponent<SpringJoint>();
    // Platform3 names "Anchor" before that object appears in the list, so references must be
    // resolved once the objects exist. Resolving them while reading would find nothing here.
    EXPECT_EQ(spring->ConnectedBody(), GameObject::Find("Anchor")->GetComponent<Rigidbody>());
    EXPECT_EQ(spring->Frequency(), 3);
    EXPECT_EQ(spring->DampingRatio(), 0.5f);
    EXPECT_EQ(spring->Distance(), 4);
    // A distance in the data turns automatic measuring off, so the 4 is kept. The two anchor
    // points are really 3.8 apart: 4 - 0.1 above, 0.1 below.
    EXPECT_FALSE(spring->AutoConfigureDistance());
    EXPECT_EQ(spring->Anchor(), Vec2(0, 0.1f));
    EXPECT_EQ(spring->ConnectedAnchor(), Vec2(0, -0.1f));
    auto* star = piece->FindChild("Star")->GetComponent<BoxCollider>();
    EXPECT_TRUE(star->IsTrigger());

    StepPhysics();
    // Star and BlankArea have no Rigidbody of their own, so their colliders attach to the one on
    // the parent, trigger or not.
    EXPECT_EQ(star->AttachedRigidbody(), piece->GetComponent<Rigidbody>());
    EXPECT_EQ(piece->FindChild("BlankArea")->GetComponent<BoxCollider>()->AttachedRigidbody(),
              piece->GetComponent<Rigidbody>());
    EXPECT_TRUE(spring->Connected());
    // Hero, Platform3 and Anchor make three; the child colliders join their parent's body and add
    // none.
    EXPECT_EQ(physics.BodyCount(), 3);
}

TEST_F(PhysicsSceneTest, BadFieldsAreReportedByName) {
    struct Case {
        const char* component;
        const char* field;
    };
    // The rows cover wrong types, a short array, values out of range, an unknown enum word, an
    // unknown key and a reference to an object that isn't there.
    const Case cases[] = {
        {R"({"type": "Rigidbody", "bodyType": "floating"})", "bodyType"},
        {R"({"type": "Rigidbody", "mass": 0})", "mass"},
        {R"({"type": "Rigidbody", "gravityScale": "high"})", "gravityScale"},
        {R"({"type": "BoxCollider", "size": [0, 1]})", "size"},
        {R"({"type": "BoxCollider", "offset": [1]})", "offset"},
        {R"({"type": "BoxCollider", "isTrigger": 1})", "isTrigger"},
        {R"({"type": "BoxCollider", "bounciness": 2})", "bounciness"},
        {R"({"type": "BoxCollider", "trigger": true})", "trigger"},
        {R"({"type": "SpringJoint", "frequency": -1})", "frequency"},
        {R"({"type": "SpringJoint", "connectedBody": {"ref": "Nowhere"}})", "connectedBody"},
        {R"({"type": "PhysicsSettings", "gravity": "down"})", "gravity"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        std::string errors =
            Load(std::string(R"({"objects": [{"name": "Thing", "components": [)") + c.component + "]}]}");
        // The quotes matter: they keep the "trigger" row from passing on a message about
        // "isTrigger".
        EXPECT_NE(errors.find(std::string("field \"") + c.field + "\""), std::string::npos) << errors;
        EXPECT_EQ(GameObject::Find("Thing"), nullptr) << "a broken file adds nothing";
    }
    EXPECT_EQ(physics.BodyCount(), 0);
}

TEST_F(PhysicsSceneTest, ATemplateCopyBringsItsOwnBodies) {
    ASSERT_EQ(Load(R"({"objects": [
      {"name": "Ground", "components": [{"type": "BoxCollider", "size": [20, 1]}]},
      {"name": "Piece", "position": [0, 3, 0], "components": [
          {"type": "Rigidbody"}, {"type": "BoxCollider", "size": [1, 1]}]}
    ]})"),
              "");
    GameObject* original = GameObject::Find("Piece");
    GameObject* copy = Prefab::Copy(*original, nullptr);
    ASSERT_NE(copy, nullptr);
    // Moved before the first step, so the two boxes fall 5 units apart and not onto each other.
    // The ground reaches from x -10 to 10 and catches both.
    copy->GetTransform().localPosition = {5, 3, 0};
    StepPhysics(100);
    // The ground's top is at 0.5 and the box's half height is 0.5, so it rests at 1. Piece gives
    // no bodyType, so falling from 3 also shows that a Rigidbody is dynamic by default.
    EXPECT_NEAR(original->GetTransform().Position().y, 1, 0.02f);
    EXPECT_NEAR(copy->GetTransform().Position().y, 1, 0.02f);
    EXPECT_EQ(copy->GetTransform().Position().x, 5);
    // Ground has a collider without a Rigidbody and still counts as a body, next to the original
    // and the copy.
    EXPECT_EQ(physics.BodyCount(), 3);
}

}  // namespace
}  // namespace floe::test
