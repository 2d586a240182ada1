// Contacts: collision and trigger enter on both sides, naming the colliders that took part;
// one begin per touch; creating and destroying from inside the callbacks.
#include <optional>

#include "PhysicsFixture.h"

namespace floe::test {
namespace {

class PhysicsContactTest : public PhysicsFixture {
protected:
    ContactLog* Log(GameObject* o) { return o->AddComponent<ContactLog>(); }
    static BoxCollider* ColliderOf(GameObject* o) { return o->GetComponent<BoxCollider>(); }
};

TEST_F(PhysicsContactTest, ALandingIsOneCollisionEnterOnBothSides) {
    for (std::optional<BodyType> groundType :
         {std::optional<BodyType>{BodyType::STATIC}, std::optional<BodyType>{BodyType::KINEMATIC},
          std::optional<BodyType>{}}) {
        SCOPED_TRACE(groundType ? int(*groundType) : -1);
        GameObject* ground = Box("Ground", {0, 0, 0}, {4, 1}, groundType);
        GameObject* box = Box("Box", {0, 3, 2}, {1, 1}, BodyType::DYNAMIC);
        ContactLog* groundLog = Log(ground);
        ContactLog* boxLog = Log(box);
        StepPhysics(100);  // falls, lands and rests for most of two seconds

        EXPECT_NEAR(box->GetTransform().Position().y, 1, 0.02f);
        EXPECT_EQ(box->GetTransform().Position().z, 2);
        ASSERT_EQ(boxLog->notes.size(), 1u);
        ASSERT_EQ(groundLog->notes.size(), 1u);
        EXPECT_FALSE(boxLog->notes[0].trigger);
        EXPECT_EQ(boxLog->notes[0].other, ground);
        EXPECT_EQ(boxLog->notes[0].otherCollider, ColliderOf(ground));
        EXPECT_EQ(boxLog->notes[0].ownCollider, ColliderOf(box));
        EXPECT_EQ(groundLog->notes[0].other, box);
        EXPECT_EQ(groundLog->notes[0].otherCollider, ColliderOf(box));
        EXPECT_EQ(groundLog->notes[0].ownCollider, ColliderOf(ground));
        GameObject::Destroy(ground);
        GameObject::Destroy(box);
        StepPhysics();
    }
}

TEST_F(PhysicsContactTest, ATriggerReportsTheOverlapAndDoesNotStopTheBody) {
    GameObject* star = Box("Star", {0, 0, 0}, {0.5f, 0.5f}, std::nullopt);
    ColliderOf(star)->SetTrigger(true);
    GameObject* box = Box("Box", {0, 2, 0}, {0.5f, 0.5f}, BodyType::DYNAMIC);
    ContactLog* starLog = Log(star);
    ContactLog* boxLog = Log(box);
    StepPhysics(60);
    EXPECT_LT(box->GetTransform().Position().y, -1) << "passes through";
    ASSERT_EQ(starLog->notes.size(), 1u);
    ASSERT_EQ(boxLog->notes.size(), 1u);
    EXPECT_TRUE(starLog->notes[0].trigger);
    EXPECT_TRUE(boxLog->notes[0].trigger);
    EXPECT_EQ(starLog->notes[0].other, box);
    EXPECT_EQ(boxLog->notes[0].ownCollider, ColliderOf(box));
    EXPECT_EQ(boxLog->notes[0].otherCollider, ColliderOf(star));
}

// The game's shapes: a piece with its top collider and a side wall child "BlankArea"; a hero
// body with its own box and a child "blank_area" box.
class PhysicsChildColliderTest : public PhysicsContactTest {
protected:
    PhysicsChildColliderTest() {
        physics.SetGravity({0, -10.2f});
        piece = Box("Platform5", {0, 0, 0}, {1.28f, 0.4f}, BodyType::KINEMATIC);
        ColliderOf(piece)->SetOffset({0, -0.2f});
        wall = Box("BlankArea", {-0.6f, -2.5f, 0}, {0.1f, 4}, std::nullopt, &piece->GetTransform());
        hero = Box("Hero", {0, 0.5f, -1}, {0.6f, 0.6f}, BodyType::DYNAMIC);
        hero->GetComponent<Rigidbody>()->SetFixedRotation(true);
        heroSide = Box("blank_area", {0.35f, 0.1f, 0}, {0.1f, 0.3f}, std::nullopt, &hero->GetTransform());
        pieceLog = Log(piece);
        wallLog = Log(wall);
        heroLog = Log(hero);
    }
    GameObject *piece, *wall, *hero, *heroSide;
    ContactLog *pieceLog, *wallLog, *heroLog;
};

TEST_F(PhysicsChildColliderTest, ALandingOnTheTopNamesTheTopCollider) {
    hero->GetTransform().localPosition = {0, 1.5f, -1};
    StepPhysics(40);
    ASSERT_EQ(pieceLog->notes.size(), 1u);
    EXPECT_EQ(pieceLog->notes[0].ownCollider, ColliderOf(piece));
    EXPECT_EQ(pieceLog->notes[0].other, hero);
    EXPECT_TRUE(wallLog->notes.empty());
    ASSERT_EQ(heroLog->notes.size(), 1u);
    EXPECT_EQ(heroLog->notes[0].ownCollider, ColliderOf(hero));
    EXPECT_EQ(heroLog->notes[0].otherCollider, ColliderOf(piece));
    EXPECT_EQ(ColliderOf(wall)->AttachedRigidbody(), piece->GetComponent<Rigidbody>());
    EXPECT_EQ(&ColliderOf(heroSide)->BodyObject(), hero);
}

TEST_F(PhysicsChildColliderTest, ASideHitNamesTheChildCollidersOnBothSides) {
    // The hero comes from the left, low, and meets the wall with its side box first.
    hero->GetTransform().localPosition = {-1.5f, -1.5f, -1};
    hero->GetComponent<Rigidbody>()->SetGravityScale(0);
    hero->GetComponent<Rigidbody>()->SetVelocity({3.2f, 0});
    StepPhysics(40);
    ASSERT_GE(pieceLog->notes.size(), 1u);
    EXPECT_EQ(pieceLog->notes[0].ownCollider, ColliderOf(wall)) << "the piece learns its side wall was hit";
    EXPECT_EQ(pieceLog->notes[0].other, heroSide);
    ASSERT_EQ(wallLog->notes.size(), pieceLog->notes.size()) << "the wall's own object hears it too";
    EXPECT_EQ(wallLog->notes[0].ownCollider, ColliderOf(wall));
    ASSERT_GE(heroLog->notes.size(), 1u);
    EXPECT_EQ(heroLog->notes[0].ownCollider, ColliderOf(heroSide));
    EXPECT_EQ(heroLog->notes[0].other, wall);
    EXPECT_EQ(heroLog->notes[0].otherCollider, ColliderOf(wall));
    EXPECT_LT(hero->GetTransform().Position().x, -0.6f) << "the wall stops the hero";
}

TEST_F(PhysicsContactTest, OnlyActiveEnabledComponentsAreCalled) {
    GameObject* ground = Box("Ground", {0, 0, 0}, {4, 1}, std::nullopt);
    GameObject* box = Box("Box", {0, 1.5f, 0}, {1, 1}, BodyType::DYNAMIC);
    ContactLog* on = Log(box);
    ContactLog* off = Log(box);
    off->SetEnabled(false);
    ContactLog* groundLog = Log(ground);
    StepPhysics(40);
    EXPECT_EQ(on->notes.size(), 1u);
    EXPECT_TRUE(off->notes.empty());
    EXPECT_EQ(groundLog->notes.size(), 1u);
}

TEST_F(PhysicsContactTest, ATouchBeginsOnceEvenWhenBox2DRebuildsTheContact) {
    // Resting on the ground, the box changes type and shape; it never left, so no new enter.
    GameObject* ground = Box("Ground", {0, 0, 0}, {4, 1}, BodyType::KINEMATIC);
    GameObject* box = Box("Box", {0, 1.5f, 0}, {1, 1}, BodyType::DYNAMIC);
    ContactLog* boxLog = Log(box);
    StepPhysics(50);
    ASSERT_EQ(boxLog->notes.size(), 1u);

    ground->GetComponent<Rigidbody>()->SetType(BodyType::STATIC);
    StepPhysics(5);
    EXPECT_EQ(boxLog->notes.size(), 1u) << "after the ground's type change";
    ColliderOf(box)->SetSize({1.2f, 1});
    StepPhysics(5);
    EXPECT_EQ(boxLog->notes.size(), 1u) << "after a new size";
    // As a sinking piece does: the ground turns dynamic under the box (and back).
    ground->GetComponent<Rigidbody>()->SetGravityScale(0);
    ground->GetComponent<Rigidbody>()->SetType(BodyType::DYNAMIC);
    StepPhysics(5);
    ground->GetComponent<Rigidbody>()->SetType(BodyType::KINEMATIC);
    StepPhysics(5);
    EXPECT_EQ(boxLog->notes.size(), 1u) << "after the ground turned dynamic and back";
    ground->GetTransform().localPosition = {0.1f, 0, 0};  // a teleport keeps contacts too
    StepPhysics(20);
    EXPECT_EQ(boxLog->notes.size(), 1u) << "after a teleport";

    // Leaving and coming back is a new touch.
    box->SetActive(false);
    StepPhysics(2);
    box->SetActive(true);
    StepPhysics(20);
    EXPECT_EQ(boxLog->notes.size(), 2u);
}

TEST_F(PhysicsContactTest, CollidersComeAndGoAtRunTime) {
    GameObject* ground = GameObject::Create("Ground");
    GameObject* box = Box("Box", {0, 2, 0}, {1, 1}, BodyType::DYNAMIC);
    auto* collider = ground->AddComponent<BoxCollider>();
    collider->SetSize({4, 1});
    ContactLog* boxLog = Log(box);
    StepPhysics(60);
    EXPECT_NEAR(box->GetTransform().Position().y, 1, 0.02f);
    EXPECT_EQ(boxLog->notes.size(), 1u);

    // Switched off (as the hero's colliders are when it dies), then removed for good.
    collider->SetEnabled(false);
    StepPhysics(30);
    EXPECT_LT(box->GetTransform().Position().y, 0.5f);
    collider->SetEnabled(true);
    box->GetTransform().localPosition = {0, 2, 0};
    box->GetComponent<Rigidbody>()->SetVelocity({0, 0});
    StepPhysics(60);
    EXPECT_NEAR(box->GetTransform().Position().y, 1, 0.02f);
    EXPECT_EQ(boxLog->notes.size(), 2u);

    ground->DestroyComponent(collider);
    StepPhysics(30);
    EXPECT_LT(box->GetTransform().Position().y, 0);

    // A trap's collider made again after it was removed, right where the box passes.
    box->GetTransform().localPosition = {0, 2, 0};
    box->GetComponent<Rigidbody>()->SetVelocity({0, 0});
    auto* again = ground->AddComponent<BoxCollider>();
    again->SetSize({0.62f, 0.08f});
    again->SetOffset({0, -0.1f});
    StepPhysics(60);
    EXPECT_NEAR(box->GetTransform().Position().y, -0.06f + 0.5f, 0.02f);
    ASSERT_EQ(boxLog->notes.size(), 3u);
    EXPECT_EQ(boxLog->notes[2].otherCollider, again);
}

TEST_F(PhysicsContactTest, CallbacksMayCreateAndDestroyBodiesAndColliders) {
    GameObject* ground = Box("Ground", {0, 0, 0}, {2, 1}, BodyType::KINEMATIC);
    GameObject* box = Box("Box", {0, 1.5f, 0}, {1, 1}, BodyType::DYNAMIC);
    GameObject* otherGround = Box("OtherGround", {5, 0, 0}, {2, 1}, std::nullopt);
    GameObject* other = Box("Other", {5, 1.5f, 0}, {1, 1}, BodyType::DYNAMIC);
    GameObject* made = nullptr;
    ContactLog* boxLog = Log(box);
    ContactLog* groundLog = Log(ground);
    ContactLog* otherGroundLog = Log(otherGround);
    Log(other)->onEnter = [&](const Collision&) { GameObject::Destroy(other); };
    boxLog->onEnter = [&](const Collision& c) {
        if (boxLog->notes.size() > 1) return;
        // The ground's collider goes, a new body comes, this body changes type and grows a collider.
        c.other->DestroyComponent(c.otherCollider);
        made = Box("Made", {0, 5, 0}, {1, 1}, BodyType::DYNAMIC);
        box->GetComponent<Rigidbody>()->SetType(BodyType::KINEMATIC);
        box->AddComponent<BoxCollider>()->SetSize({0.5f, 2});
    };
    StepPhysics(100);
    EXPECT_EQ(groundLog->notes.size(), 1u) << "both sides hear of the contact before its collider goes";
    EXPECT_EQ(otherGroundLog->notes.size(), 1u);
    EXPECT_EQ(GameObject::Find("Other"), nullptr);
    ASSERT_NE(made, nullptr);
    // The new body fell onto the box, which now stands still with its two colliders.
    EXPECT_NEAR(made->GetTransform().Position().y, box->GetTransform().Position().y + 1.5f, 0.02f);
    ASSERT_EQ(boxLog->notes.size(), 2u);
    EXPECT_EQ(boxLog->notes[1].other, made);
    EXPECT_EQ(boxLog->notes[1].ownCollider, box->GetComponents<BoxCollider>()[1]);
    EXPECT_EQ(physics.BodyCount(), 4) << "ground, otherGround, box, made";
}

TEST_F(PhysicsContactTest, ADestroyedOrDisabledColliderHearsNoLaterContactsOfTheStep) {
    // Two boxes land on the ground in the same step; the first callback removes the ground's
    // collider, so the second landing is not reported (its shape is gone).
    GameObject* ground = Box("Ground", {0, 0, 0}, {6, 1}, std::nullopt);
    GameObject* a = Box("A", {-1.5f, 1.5f, 0}, {1, 1}, BodyType::DYNAMIC);
    GameObject* b = Box("B", {1.5f, 1.5f, 0}, {1, 1}, BodyType::DYNAMIC);
    ContactLog* groundLog = Log(ground);
    groundLog->onEnter = [&](const Collision&) {
        if (ground->GetComponent<BoxCollider>()) ground->DestroyComponent(ground->GetComponent<BoxCollider>());
    };
    ContactLog* aLog = Log(a);
    ContactLog* bLog = Log(b);
    StepPhysics(40);
    EXPECT_EQ(groundLog->notes.size(), 1u);
    EXPECT_EQ(aLog->notes.size() + bLog->notes.size(), 1u);
}

}  // namespace
}  // namespace floe::test
