// Bodies: gravity, body types, velocity, Transform sync both ways, activation and removal.
#include <cmath>
#include <optional>

#include "PhysicsFixture.h"

namespace floe::test {
namespace {

// Positions given to Box are local to the parent and sizes are full widths and heights, so a box 1
// high resting on ground 1 high has its centre 1 above the ground's. An empty body type gives a
// collider without a Rigidbody.
class PhysicsBodyTest : public PhysicsFixture {};

// The size of gravity without its sign, so the tests subtract falls from the starting height.
constexpr float G = 9.81f;
constexpr float DT = GameClock::FIXED_STEP;
// How far a body falls from rest in n steps of Box2D's integrator (velocity first, then position).
float FallAfter(int steps, float gravity) { return gravity * DT * DT * steps * (steps + 1) / 2; }

TEST_F(PhysicsBodyTest, GravityScaleSetsHowFastABodyFalls) {
    struct Case {
        float scale;
    };
    // With scale 1, 25 steps give 9.81 * 0.0004 * 325, a fall of about 1.275, and a velocity of
    // -4.905. A scale of 0 leaves the box in place and -0.5 makes it rise.
    for (Case c : {Case{0}, Case{1}, Case{2}, Case{-0.5f}}) {
        SCOPED_TRACE(c.scale);
        GameObject* box = Box("Box", {0, 10, 0}, {1, 1}, BodyType::DYNAMIC);
        box->GetComponent<Rigidbody>()->SetGravityScale(c.scale);
        StepPhysics(25);
        EXPECT_NEAR(box->GetTransform().Position().y, 10 - FallAfter(25, G * c.scale), 1e-3f);
        EXPECT_NEAR(box->GetComponent<Rigidbody>()->Velocity().y, -G * c.scale * 25 * DT, 1e-3f);
        GameObject::Destroy(box);
        // Destroy takes effect at the end of a frame, so a step has to pass before the next case
        // puts its box in the same place.
        StepPhysics();
    }
}

TEST_F(PhysicsBodyTest, ABodyWhoseCollidersAreOffStillFalls) {
    // A dead hero's colliders are switched off, and it must still fall into the water.
    GameObject* box = Box("Box", {0, 10, 0}, {1, 1}, BodyType::DYNAMIC);
    // One step first, so that the body is already in the world with its shape when the collider
    // goes off.
    StepPhysics(1);
    box->GetComponent<BoxCollider>()->SetEnabled(false);
    float before = box->GetTransform().Position().y;
    StepPhysics(25);
    // A free fall of 25 steps covers more than 1.27 units, so the margin of 0.5 is loose and only
    // tells falling from standing still.
    EXPECT_LT(box->GetTransform().Position().y, before - 0.5f);
    EXPECT_LT(box->GetComponent<Rigidbody>()->Velocity().y, -1.0f);
}

TEST_F(PhysicsBodyTest, GravityIsASettingOfTheWorld) {
    EXPECT_EQ(physics.Gravity(), PhysicsModule::DEFAULT_GRAVITY);
    physics.SetGravity({0, -10.2f});
    GameObject* box = Box("Box", {0, 0, 0}, {1, 1}, BodyType::DYNAMIC);
    // The expected fall is 10.2 * 0.0004 * 210, about 0.857. Default gravity would give about
    // 0.824, well outside the tolerance.
    StepPhysics(20);
    EXPECT_NEAR(box->GetTransform().Position().y, -FallAfter(20, 10.2f), 1e-3f);
}

TEST_F(PhysicsBodyTest, KinematicBodyMovesExactlyByItsVelocity) {
    GameObject* piece = Box("Piece", {-5.12f, 1, 3}, {1.28f, 1}, BodyType::KINEMATIC);
    auto* body = piece->GetComponent<Rigidbody>();
    body->SetVelocity({3.2f, -1});  // set before the body exists: kept for it
    EXPECT_EQ(body->Velocity(), Vec2(3.2f, -1));
    StepPhysics(20);  // 0.4 s
    Vec3 p = piece->GetTransform().Position();
    // 3.2 units per second for 0.4 s is 1.28, the piece's own width. The drop of 0.4 in y comes
    // from the velocity of -1 alone.
    EXPECT_NEAR(p.x, -5.12f + 1.28f, 1e-5f);
    EXPECT_NEAR(p.y, 1 - 0.4f, 1e-5f);
    EXPECT_EQ(p.z, 3) << "the body keeps the object's depth";
    EXPECT_NEAR(body->Velocity().x, 3.2f, 1e-6f) << "gravity does not act on a kinematic body";
}

TEST_F(PhysicsBodyTest, StaticBodyHasNoVelocityAndDoesNotMove) {
    GameObject* ground = Box("Ground", {1, 2, 0}, {4, 1}, BodyType::STATIC);
    auto* body = ground->GetComponent<Rigidbody>();
    // A static body ignores the velocity it is given, and reads back zero rather than the value
    // set.
    body->SetVelocity({5, 5});
    StepPhysics(10);
    EXPECT_EQ(ground->GetTransform().Position(), Vec3(1, 2, 0));
    EXPECT_EQ(body->Velocity(), Vec2(0, 0));
}

TEST_F(PhysicsBodyTest, TimeScaleZeroStopsTheSimulation) {
    GameObject* box = Box("Box", {0, 5, 0}, {1, 1}, BodyType::DYNAMIC);
    GameObject* piece = Box("Piece", {0, 0, 0}, {1, 1}, BodyType::KINEMATIC);
    piece->GetComponent<Rigidbody>()->SetVelocity({1, 0});
    StepPhysics(5);
    Vec3 boxAt = box->GetTransform().Position(), pieceAt = piece->GetTransform().Position();
    engine.Clock().SetTimeScale(0);
    // Plain frames, a second's worth: at time scale 0 game time stands still, so none of them
    // contains a physics step.
    Step(45);
    EXPECT_EQ(box->GetTransform().Position(), boxAt);
    EXPECT_EQ(piece->GetTransform().Position(), pieceAt);
    engine.Clock().SetTimeScale(1);
    StepPhysics(5);
    EXPECT_LT(box->GetTransform().Position().y, boxAt.y);
    // Five steps at speed 1 move the piece 0.1. A larger move would mean that the stopped second
    // had been caught up afterwards.
    EXPECT_NEAR(piece->GetTransform().Position().x, pieceAt.x + 0.1f, 1e-5f);
}

TEST_F(PhysicsBodyTest, AMovedTransformTeleportsTheBodyAndKeepsItsVelocity) {
    GameObject* box = Box("Box", {0, 0, 0}, {1, 1}, BodyType::DYNAMIC);
    auto* body = box->GetComponent<Rigidbody>();
    // Without gravity, y stays at the height written below and the x velocity is the only motion
    // left.
    body->SetGravityScale(0);
    body->SetVelocity({1, 0});
    StepPhysics(10);
    // Writing the Transform directly is enough, as the body picks up the new place before it next
    // moves. Ten steps at speed 1 then add 0.2, giving 20.2.
    box->GetTransform().localPosition = {20, 7, 0};
    StepPhysics(10);
    EXPECT_NEAR(box->GetTransform().Position().x, 20.2f, 1e-4f);
    EXPECT_NEAR(box->GetTransform().Position().y, 7, 1e-5f);
    EXPECT_NEAR(body->Velocity().x, 1, 1e-6f);
}

TEST_F(PhysicsBodyTest, AMovedStaticColliderCarriesItsBodyAlong) {
    // Both forms of static ground: a static Rigidbody, and a bare collider with a body of its own.
    for (std::optional<BodyType> type : {std::optional<BodyType>{BodyType::STATIC}, std::optional<BodyType>{}}) {
        SCOPED_TRACE(type ? "static Rigidbody" : "bare collider");
        GameObject* ground = Box("Ground", {0, 0, 0}, {2, 1}, type);
        StepPhysics();
        // The ground already has its body from the step before, so this tests moving an existing
        // one. Had the body stayed at x = 0, it would reach only to x = 1 and the box at x = 10
        // would fall past it.
        ground->GetTransform().localPosition = {10, 0, 0};
        GameObject* box = Box("Box", {10, 2, 0}, {1, 1}, BodyType::DYNAMIC);
        StepPhysics(100);
        EXPECT_NEAR(box->GetTransform().Position().y, 1, 0.02f) << "lands on the ground at its new place";
        GameObject::Destroy(ground);
        GameObject::Destroy(box);
        StepPhysics();
    }
}

TEST_F(PhysicsBodyTest, AChildBodyWritesItsWorldPoseBackUnderAMovedScaledParent) {
    GameObject* holder = GameObject::Create("Holder");
    holder->GetTransform().localPosition = {3, 1, 2};
    holder->GetTransform().localScale = {2, 2, 1};
    // The piece starts at world (5, 1, 1): 3 + 1 * 2, 1 + 0 * 2 and 2 - 1.
    GameObject* piece = Box("Piece", {1, 0, -1}, {1, 1}, BodyType::KINEMATIC, &holder->GetTransform());
    piece->GetComponent<Rigidbody>()->SetVelocity({0, 1});
    // One second at speed 1 lifts the piece from y = 1 to 2 in the world. Written back under the
    // holder that is (2 - 1) / 2 = 0.5 locally.
    StepPhysics(50);
    Vec3 p = piece->GetTransform().Position();
    EXPECT_NEAR(p.x, 5, 1e-5f);
    EXPECT_NEAR(p.y, 2, 1e-5f) << "world units, not the parent's scaled ones";
    EXPECT_EQ(p.z, 1);
    EXPECT_NEAR(piece->GetTransform().localPosition.y, 0.5f, 1e-5f);
}

TEST_F(PhysicsBodyTest, FixedRotationKeepsABodyUpright) {
    // The ground reaches to x = 1 and the box spans 0.8 to 1.8, so only 0.2 of it finds support
    // and its centre hangs over the edge. The free case shows that the setup does tip a box,
    // without which the held case would prove nothing.
    for (bool fixed : {false, true}) {
        SCOPED_TRACE(fixed);
        GameObject* ground = Box("Ground", {0, 0, 0}, {2, 1}, BodyType::STATIC);
        // Lands with most of itself beyond the ground's edge, so it tips over unless held.
        GameObject* box = Box("Box", {1.3f, 1.2f, 0}, {1, 1}, BodyType::DYNAMIC);
        box->GetComponent<Rigidbody>()->SetFixedRotation(fixed);
        StepPhysics(60);
        float turned = std::fabs(box->GetTransform().Rotation());
        if (fixed) {
            EXPECT_EQ(turned, 0);
        } else {
            EXPECT_GT(turned, 10);
        }
        GameObject::Destroy(ground);
        GameObject::Destroy(box);
        StepPhysics();
    }
}

TEST_F(PhysicsBodyTest, ChangingTheTypeAtRunTime) {
    GameObject* piece = Box("Piece", {0, 0, 0}, {1, 1}, BodyType::KINEMATIC);
    auto* body = piece->GetComponent<Rigidbody>();
    // Ten steps as a kinematic body show that gravity leaves it alone, so the fall below starts
    // from rest at y = 0.
    StepPhysics(10);
    EXPECT_EQ(piece->GetTransform().Position().y, 0);
    body->SetType(BodyType::DYNAMIC);
    body->SetGravityScale(2);
    StepPhysics(10);
    // Twice the gravity over ten steps gives 19.62 * 0.0004 * 55, a fall of about 0.43.
    EXPECT_NEAR(piece->GetTransform().Position().y, -FallAfter(10, 2 * G), 1e-3f);
    body->SetType(BodyType::KINEMATIC);
    // A kinematic body keeps moving at whatever velocity it has, so the speed gained in the fall
    // must be cleared for it to stand still.
    body->SetVelocity({0, 0});
    float y = piece->GetTransform().Position().y;
    StepPhysics(10);
    EXPECT_EQ(piece->GetTransform().Position().y, y);
}

TEST_F(PhysicsBodyTest, MassDecidesWhoPushesWhom) {
    // Two bodies meet head on at equal speed; the heavier one keeps going its way.
    physics.SetGravity({0, 0});
    GameObject* light = Box("Light", {-2, 0, 0}, {1, 1}, BodyType::DYNAMIC);
    // The heavy box is the smaller one, so the outcome has to come from the mass set below and not
    // from the size.
    GameObject* heavy = Box("Heavy", {2, 0, 0}, {0.5f, 0.5f}, BodyType::DYNAMIC);
    heavy->GetComponent<Rigidbody>()->SetMass(10);
    light->GetComponent<Rigidbody>()->SetVelocity({2, 0});
    heavy->GetComponent<Rigidbody>()->SetVelocity({-2, 0});
    // The boxes close in at 4 units per second and touch when their centres are 0.75 apart, after
    // about 0.8 s. The two seconds run here leave time for the light one to be turned round.
    StepPhysics(100);
    EXPECT_LT(heavy->GetComponent<Rigidbody>()->Velocity().x, 0);
    EXPECT_LT(light->GetComponent<Rigidbody>()->Velocity().x, 0);
}

TEST_F(PhysicsBodyTest, DeactivatingTakesTheBodyOutUntilReactivated) {
    GameObject* ground = Box("Ground", {0, 0, 0}, {4, 1}, BodyType::KINEMATIC);
    GameObject* box = Box("Box", {0, 3, 0}, {1, 1}, BodyType::DYNAMIC);
    StepPhysics();
    auto* boxBody = box->GetComponent<Rigidbody>();
    EXPECT_TRUE(boxBody->Simulated());

    box->SetActive(false);
    // The body leaves the simulation inside SetActive, before any step, and comes back the same
    // way below.
    EXPECT_FALSE(boxBody->Simulated());
    Vec3 at = box->GetTransform().Position();
    StepPhysics(50);
    EXPECT_EQ(box->GetTransform().Position(), at) << "an inactive body stands still";

    // Moved while inactive (as the pool does), it starts from where it was put.
    box->GetTransform().localPosition = {0, 2, 0};
    box->SetActive(true);
    EXPECT_TRUE(boxBody->Simulated());
    ground->SetActive(false);
    // One second of falling covers about 5 units, which takes the box from y = 2 far below the
    // ground unless something stops it.
    StepPhysics(50);
    EXPECT_LT(box->GetTransform().Position().y, 0) << "falls through the inactive ground";

    ground->SetActive(true);
    box->GetTransform().localPosition = {0, 2, 0};
    // Moving the Transform keeps the velocity, so the speed from the long fall has to be cleared
    // for the box to drop from rest.
    boxBody->SetVelocity({0, 0});
    StepPhysics(100);
    EXPECT_NEAR(box->GetTransform().Position().y, 1, 0.02f) << "and lands on it again once active";
}

TEST_F(PhysicsBodyTest, DestroyingRemovesBodiesAndShapes) {
    GameObject* ground = Box("Ground", {0, 0, 0}, {4, 1}, std::nullopt);
    GameObject* box = Box("Box", {0, 3, 0}, {1, 1}, BodyType::DYNAMIC);
    Box("Child", {0, 1, 0}, {0.5f, 0.5f}, std::nullopt, &box->GetTransform());
    StepPhysics();
    EXPECT_EQ(physics.BodyCount(), 2) << "the child's collider is part of the box's body";
    GameObject::Destroy(box);
    StepPhysics();
    EXPECT_EQ(physics.BodyCount(), 1);
    // Unlike GameObject::Destroy, this works at once: the ground's own body is gone before the
    // next step. The steps afterwards check that the emptied world still runs.
    ground->DestroyComponent(ground->GetComponent<BoxCollider>());
    EXPECT_EQ(physics.BodyCount(), 0);
    StepPhysics(5);
}

TEST_F(PhysicsBodyTest, ARigidbodyAddedLaterTakesOverTheObjectsColliders) {
    GameObject* box = Box("Box", {0, 3, 0}, {1, 1}, std::nullopt);
    StepPhysics(10);
    EXPECT_EQ(box->GetTransform().Position().y, 3) << "a bare collider is static";
    // The collider moves from its own static body to the new Rigidbody's, and the old body goes,
    // so the count stays at 1.
    auto* body = box->AddComponent<Rigidbody>();
    StepPhysics(10);
    EXPECT_LT(box->GetTransform().Position().y, 3);
    EXPECT_EQ(box->GetComponent<BoxCollider>()->AttachedRigidbody(), body);
    EXPECT_EQ(physics.BodyCount(), 1);

    // Taking the Rigidbody away reverses this: the collider gets a static body of its own again,
    // so it is in the world with no Rigidbody attached.
    box->DestroyComponent(body);
    float y = box->GetTransform().Position().y;
    StepPhysics(10);
    EXPECT_EQ(box->GetTransform().Position().y, y) << "static again without its Rigidbody";
    EXPECT_EQ(box->GetComponent<BoxCollider>()->AttachedRigidbody(), nullptr);
    EXPECT_TRUE(box->GetComponent<BoxCollider>()->InWorld());
}

TEST_F(PhysicsBodyTest, AColliderMovedUnderAnotherParentJoinsThatBody) {
    physics.SetGravity({0, 0});
    GameObject* left = Box("Left", {-5, 0, 0}, {1, 1}, BodyType::KINEMATIC);
    GameObject* right = Box("Right", {5, 0, 0}, {1, 1}, BodyType::KINEMATIC);
    GameObject* part = Box("Part", {0, 2, 0}, {0.5f, 0.5f}, std::nullopt, &left->GetTransform());
    StepPhysics();
    EXPECT_EQ(part->GetComponent<BoxCollider>()->AttachedRigidbody(), left->GetComponent<Rigidbody>());
    // SetParent keeps the world pose, so the part stays at (-5, 2), which is (-10, 2) relative to
    // Right. The change of body shows after the next step.
    part->GetTransform().SetParent(&right->GetTransform());
    StepPhysics();
    EXPECT_EQ(part->GetComponent<BoxCollider>()->AttachedRigidbody(), right->GetComponent<Rigidbody>());
    // It rides with its new body now: moved along with it, a body dropped there meets it.
    right->GetTransform().localPosition = {15, 0, 0};
    // Moving Right by 10 carries the part to (5, 2), straight below the probe. Had it stayed with
    // Left at x = -5, the probe would meet nothing.
    GameObject* probe = Box("Probe", {5, 5, 0}, {0.5f, 0.5f}, BodyType::DYNAMIC);
    probe->GetComponent<Rigidbody>()->SetVelocity({0, -5});
    ContactLog* log = probe->AddComponent<ContactLog>();
    // The gap of 2.5 takes 0.5 s, or 25 steps, at speed 5, so 40 steps are enough. The contact
    // names the part itself, not the object that owns the body.
    StepPhysics(40);
    ASSERT_EQ(log->notes.size(), 1u);
    EXPECT_EQ(log->notes[0].other, part);
}

TEST_F(PhysicsBodyTest, ComponentsOutliveOrPrecedeTheModuleSafely) {
    // Runs both orders of making and tearing down. In one the engine goes while the module is
    // still added to it, in the other the module goes while the box's components still live.
    for (bool moduleFirst : {true, false}) {
        SCOPED_TRACE(moduleFirst);
        std::optional<Engine> other;
        std::optional<PhysicsModule> module;
        if (moduleFirst) module.emplace();
        other.emplace();
        if (!moduleFirst) module.emplace();
        other->AddModule(&*module);
        other->AddScene(std::make_unique<Scene>("S"), true);
        Box("Box", {0, 0, 0}, {1, 1}, BodyType::DYNAMIC);
        // A frame as long as one physics step, enough for the box to get its body.
        other->Frame(DT);
        EXPECT_EQ(module->BodyCount(), 1);
        // Members go in reverse order: the engine first when the module was made first.
        if (moduleFirst) {
            other.reset();
            module.reset();
        } else {
            // The engine holds a pointer to the module, so the module has to be taken out before
            // it is destroyed. The box's components are then torn down with the engine, after
            // their physics world has gone.
            other->RemoveModule(&*module);
            module.reset();
            other.reset();
        }
    }
}

}  // namespace
}  // namespace floe::test
