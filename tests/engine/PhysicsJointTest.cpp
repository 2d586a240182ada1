// Spring joints: pulling back to an anchor, hanging from another body, following mass and
// type changes, rigid at frequency 0, and losing a body.
#include <cmath>
#include <optional>

#include "PhysicsFixture.h"

namespace floe::test {
namespace {

class PhysicsJointTest : public PhysicsFixture {
protected:
    float Y(GameObject* o) { return o->GetTransform().Position().y; }
};

TEST_F(PhysicsJointTest, ASpringPullsABodyBackToItsWorldAnchor) {
    physics.SetGravity({0, 0});
    GameObject* box = Box("Box", {3, 0, 0}, {0.5f, 0.5f}, BodyType::DYNAMIC);
    auto* spring = box->AddComponent<SpringJoint>();
    spring->SetConnectedAnchor({0, 0});
    spring->SetDistance(0);
    spring->SetFrequency(2);
    spring->SetDampingRatio(1);
    StepPhysics(100);
    EXPECT_TRUE(spring->Connected());
    EXPECT_NEAR(box->GetTransform().Position().x, 0, 0.05f);
    EXPECT_NEAR(box->GetComponent<Rigidbody>()->Velocity().x, 0, 0.1f);
}

TEST_F(PhysicsJointTest, ASpringJoinedWhileKinematicCarriesThePieceOnceDynamic) {
    // A sinking piece: kinematic first, then dynamic with gravity scale 2, hung from an anchor
    // 4 units above with frequency 3 and no damping. It bobs about the point where the spring
    // holds its weight, (g * 2) / (2 pi f)^2 below, once every 1/3 s.
    GameObject* anchor = GameObject::Create("SpringJiontConnect");
    anchor->GetTransform().localPosition = {0, 4, 0};
    anchor->AddComponent<Rigidbody>()->SetType(BodyType::STATIC);
    GameObject* piece = Box("Piece", {0, 0, 0}, {1.28f, 1}, BodyType::KINEMATIC);
    auto* spring = piece->AddComponent<SpringJoint>();
    spring->SetConnectedBody(anchor->GetComponent<Rigidbody>());
    spring->SetFrequency(3);
    spring->SetDampingRatio(0);
    StepPhysics(5);
    EXPECT_NEAR(spring->Distance(), 4, 1e-5f) << "measured when the joint is made";
    EXPECT_EQ(Y(piece), 0) << "a kinematic piece ignores the spring";

    auto* body = piece->GetComponent<Rigidbody>();
    body->SetType(BodyType::DYNAMIC);
    body->SetGravityScale(2);
    const float omega = 2 * 3.14159265f * 3;
    const float sag = 2 * 9.81f / (omega * omega);
    std::vector<float> ys;
    for (int i = 0; i < 150; ++i) {
        StepPhysics();
        ys.push_back(Y(piece));
    }
    std::vector<int> lows;
    for (size_t i = 1; i + 1 < ys.size(); ++i)
        if (ys[i] < ys[i - 1] && ys[i] <= ys[i + 1]) lows.push_back(int(i));
    ASSERT_GE(lows.size(), 2u);
    EXPECT_LT(ys[size_t(lows[0])], -1.4f * sag) << "the first dip overshoots the rest point";
    float period = float(lows[1] - lows[0]) * GameClock::FIXED_STEP;
    EXPECT_NEAR(period, 1.0f / 3, 0.04f);
    // Box2D's implicit spring loses energy at this step size even without damping, so the
    // piece settles where the spring carries its weight.
    EXPECT_NEAR(ys.back(), -sag, 0.002f);
}

TEST_F(PhysicsJointTest, FrequencyZeroHoldsTheDistanceRigidly) {
    GameObject* bob = Box("Bob", {2, 0, 0}, {0.2f, 0.2f}, BodyType::DYNAMIC);
    auto* rod = bob->AddComponent<SpringJoint>();
    rod->SetFrequency(0);
    StepPhysics(100);  // swings under gravity about the world origin
    Vec3 p = bob->GetTransform().Position();
    EXPECT_NEAR(std::sqrt(p.x * p.x + p.y * p.y), 2, 0.01f);
    EXPECT_LT(p.y, -0.5f);
}

TEST_F(PhysicsJointTest, LosingTheConnectedBodyReleasesTheSpring) {
    struct Case {
        const char* what;
        bool destroy;  // else deactivate
    };
    for (Case c : {Case{"destroyed", true}, Case{"deactivated", false}}) {
        SCOPED_TRACE(c.what);
        GameObject* anchor = GameObject::Create("Anchor");
        anchor->GetTransform().localPosition = {0, 2, 0};
        anchor->AddComponent<Rigidbody>()->SetType(BodyType::STATIC);
        GameObject* piece = Box("Piece", {0, 0, 0}, {1, 1}, BodyType::DYNAMIC);
        auto* spring = piece->AddComponent<SpringJoint>();
        spring->SetConnectedBody(anchor->GetComponent<Rigidbody>());
        spring->SetFrequency(3);
        spring->SetDampingRatio(1);
        StepPhysics(50);
        EXPECT_GT(Y(piece), -0.2f);
        if (c.destroy) {
            GameObject::Destroy(anchor);
        } else {
            anchor->SetActive(false);
        }
        StepPhysics(50);
        EXPECT_LT(Y(piece), -3) << "falls freely";
        EXPECT_FALSE(spring->Connected());
        GameObject::Destroy(piece);
        if (!c.destroy) GameObject::Destroy(anchor);
        StepPhysics();
    }
}

TEST_F(PhysicsJointTest, ReconnectingRemeasuresTheDistance) {
    // The sinking piece takes whichever anchor is free and places it 4 above itself again.
    GameObject* first = GameObject::Create("A1");
    first->GetTransform().localPosition = {0, 4, 0};
    first->AddComponent<Rigidbody>()->SetType(BodyType::STATIC);
    GameObject* piece = Box("Piece", {0, 0, 0}, {1, 1}, BodyType::KINEMATIC);
    auto* spring = piece->AddComponent<SpringJoint>();
    spring->SetConnectedBody(first->GetComponent<Rigidbody>());
    StepPhysics();
    EXPECT_NEAR(spring->Distance(), 4, 1e-5f);
    piece->GetTransform().localPosition = {10, -1, 0};
    first->GetTransform().localPosition = {10, 2, 0};
    spring->SetConnectedBody(first->GetComponent<Rigidbody>());
    StepPhysics();
    EXPECT_NEAR(spring->Distance(), 3, 1e-5f);
    spring->SetDistance(1.5f);
    StepPhysics();
    EXPECT_EQ(spring->Distance(), 1.5f);
    EXPECT_FALSE(spring->AutoConfigureDistance());
}

}  // namespace
}  // namespace floe::test
