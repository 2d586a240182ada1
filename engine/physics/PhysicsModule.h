// The 2D physics world. Owns the Box2D world, runs it once per fixed step (after the
// components' physics-step hooks) and then delivers the contacts that began to the objects
// involved. Add one to the engine before scenes load; physics components find it on waking.
//
// Each step: pending bodies, colliders and joints are built and moved Transforms teleport
// their bodies; the world steps; simulated bodies write their pose back to their Transforms;
// collision-enter and trigger-enter calls go out. Callbacks run outside the Box2D step, and
// whatever they create is built at the start of the next step.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Math.h"

class b2Body;
class b2World;

namespace floe {

class Collider;
class Component;
class ContactRecorder;
class Rigidbody;
class SpringJoint;

class PhysicsModule : public EngineModule {
public:
    // Box2D's recommended 8 velocity and 3 position iterations. Measured on this game's cases
    // (the hero landing on a spring-hung dynamic piece, a fast landing on a thin trap collider,
    // a stack of five boxes) every pair from 2/1 to 20/10 lands the same to within 0.005 units:
    // two bodies in contact converge in the first iterations, and how deep a landing sinks is
    // set by Box2D's per-step position correction, not by the counts. A step with a full
    // 40-column window costs about 2.5 us at any of them, so the recommended values cost
    // nothing here and leave headroom for scenes with more bodies touching at once.
    static constexpr int VELOCITY_ITERATIONS = 8;
    static constexpr int POSITION_ITERATIONS = 3;
    static constexpr Vec2 DEFAULT_GRAVITY{0, -9.81f};

    PhysicsModule();
    ~PhysicsModule() override;
    PhysicsModule(const PhysicsModule&) = delete;
    PhysicsModule& operator=(const PhysicsModule&) = delete;

    // The physics module of the current engine, or nullptr when it has none.
    static PhysicsModule* Current();

    Vec2 Gravity() const;
    void SetGravity(Vec2 gravity);

    void PhysicsStep(float dt) override;
    // Builds what is pending and applies moved Transforms; every step starts with it.
    void Prepare();

    // Bodies in the world (the hidden ground of world-anchored joints not counted).
    int BodyCount() const;

    // Logs once that a physics component woke in an engine without this module.
    static void WarnMissing(const Component& component);

private:
    friend class Rigidbody;
    friend class Collider;
    friend class SpringJoint;

    b2World& World() { return *world; }
    ContactRecorder& Contacts() { return *recorder; }
    // A static body at the origin that world-anchored joints hold on to.
    b2Body& Ground();

    void Add(Rigidbody* body);
    void Remove(Rigidbody* body);
    void Add(Collider* collider);
    void Remove(Collider* collider);
    void Add(SpringJoint* joint);
    void Remove(SpringJoint* joint);
    // Before a Rigidbody's Box2D body is destroyed: its fixtures and joints go first.
    void BodyGoing(Rigidbody& body);

    void SortBodies();
    void WriteBack();
    void Deliver();
    void DeliverTo(Collider& own, Collider& other, bool trigger);

    // The listener outlives the world that points at it.
    std::unique_ptr<ContactRecorder> recorder;
    std::unique_ptr<b2World> world;
    b2Body* ground = nullptr;
    std::vector<Rigidbody*> bodies;  // parents before children once sorted
    std::vector<Collider*> colliders;
    std::vector<SpringJoint*> joints;
    std::vector<Component*> receivers;  // reused while delivering
    bool attachmentsDirty = false;
};

}  // namespace floe
