// A physics body for its object: static, kinematic (moved only by its velocity or its
// Transform) or dynamic (gravity, contacts, joints). The colliders on the object and on its
// children without a body of their own make up its shape. Moving the Transform teleports the
// body; after each step a moving body writes its world pose back, keeping the object's depth.
// Deactivating the object takes the body out of the simulation until it is active again.
#pragma once

#include "WorldPose.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace floe {

class PhysicsModule;

enum class BodyType { STATIC, KINEMATIC, DYNAMIC };

class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    // "bodyType": "dynamic" | "kinematic" | "static", "gravityScale", "mass" (> 0),
    // "fixedRotation", "linearDamping" (>= 0), "velocity": [x, y].
    void Load(FieldReader& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    BodyType Type() const { return type; }
    void SetType(BodyType value);
    float GravityScale() const { return gravityScale; }
    void SetGravityScale(float value);
    // World units per second; a static body has none.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 value);
    bool FixedRotation() const { return fixedRotation; }
    void SetFixedRotation(bool value);
    float Mass() const { return mass; }
    // Above 0; other values are ignored.
    void SetMass(float value);
    float LinearDamping() const { return linearDamping; }
    void SetLinearDamping(float value);

    // In the world and taking part in the simulation.
    bool Simulated() const;

private:
    friend class PhysicsModule;
    friend class Collider;
    friend class SpringJoint;

    void CreateBody();
    void ReleaseBody();
    void Leave();
    void Forget();
    void FollowTransform();
    void WriteBack();
    void ApplyMass();

    PhysicsModule* module = nullptr;
    b2Body* body = nullptr;
    BodyType type = BodyType::DYNAMIC;
    float gravityScale = 1;
    float mass = 1;
    float linearDamping = 0;
    bool fixedRotation = false;
    Vec2 velocity;  // held while there is no body
    WorldPose lastPose;
    Vec2 worldScale{1, 1};  // this step's; the colliders' shapes depend on it
    bool massDirty = true;
};

}  // namespace floe
