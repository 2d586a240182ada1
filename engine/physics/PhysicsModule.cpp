/*
 * Runs a physics step in a fixed order: Prepare brings bodies, colliders, masses and joints up to
 * date, the world steps, poses are written back, and the recorded contacts are delivered, so
 * callbacks see the new poses. The pointer lists do not own the components, so each one must be
 * removed before it dies. A departing body goes through BodyGoing, which detaches what hangs on it
 * and sets attachmentsDirty to make the next Prepare search for bodies again.
 */
#include "PhysicsModule.h"

#include <algorithm>

#include "Box2dBridge.h"
#include "Collider.h"
#include "ContactRecorder.h"
#include "Rigidbody.h"
#include "SpringJoint.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace floe {

PhysicsModule::PhysicsModule()
    : recorder(std::make_unique<ContactRecorder>()), world(std::make_unique<b2World>(ToB2(DEFAULT_GRAVITY))) {
    world->SetContactListener(recorder.get());
}

PhysicsModule::~PhysicsModule() {
    // The world takes every body, shape and joint with it; components that outlive it forget theirs.
    for (Rigidbody* b : bodies) b->Forget();
    for (Collider* c : colliders) c->Forget();
    for (SpringJoint* j : joints) j->Forget();
    world.reset();
}

PhysicsModule* PhysicsModule::Current() {
    return Engine::HasCurrent() ? Engine::Current().FindModule<PhysicsModule>() : nullptr;
}

void PhysicsModule::WarnMissing(const Component& component) {
    static bool warned = false;
    if (warned) return;
    warned = true;
    Log::Warning("physics component on \"" + component.Object().Path() +
                 "\" woke in an engine without a physics module; physics stays off");
}

Vec2 PhysicsModule::Gravity() const { return FromB2(world->GetGravity()); }

// A sleeping body is not integrated, so without the wake-up a resting one would ignore the new
// gravity until something disturbed it.
void PhysicsModule::SetGravity(Vec2 gravity) {
    world->SetGravity(ToB2(gravity));
    for (b2Body* b = world->GetBodyList(); b; b = b->GetNext())
        if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
}

int PhysicsModule::BodyCount() const { return world->GetBodyCount() - (ground ? 1 : 0); }

// Created on first use; a default b2BodyDef describes a static body at the origin.
b2Body& PhysicsModule::Ground() {
    if (!ground) {
        b2BodyDef def;
        ground = world->CreateBody(&def);
    }
    return *ground;
}

void PhysicsModule::Add(Rigidbody* body) { bodies.push_back(body); }
void PhysicsModule::Remove(Rigidbody* body) { std::erase(bodies, body); }
void PhysicsModule::Add(Collider* collider) { colliders.push_back(collider); }
void PhysicsModule::Remove(Collider* collider) { std::erase(colliders, collider); }
void PhysicsModule::Add(SpringJoint* joint) { joints.push_back(joint); }
void PhysicsModule::Remove(SpringJoint* joint) { std::erase(joints, joint); }

// Runs from ReleaseBody while the Box2D body still exists. DestroyBody frees the fixtures and
// joints attached to it, so colliders and springs must let go first or they would hold dangling
// pointers.
void PhysicsModule::BodyGoing(Rigidbody& body) {
    for (Collider* c : colliders)
        if (c->attached == &body) c->Release(true);
    for (SpringJoint* j : joints)
        if (j->joint && (j->joint->GetBodyA() == body.body || j->joint->GetBodyB() == body.body)) j->DestroyJoint();
    // Colliders that sat on it look for another body (or take their own) before the next step.
    attachmentsDirty = true;
}

void PhysicsModule::SortBodies() {
    // Parents write their pose back before their children, so a child's world pose sticks.
    auto depth = [](const Rigidbody* b) {
        // Counts ancestors: a root object gets 0, its grandchild 2. The stable sort keeps bodies
        // of equal depth in their previous order.
        int d = 0;
        for (const GameObject* o = b->Object().Parent(); o; o = o->Parent()) ++d;
        return d;
    };
    std::stable_sort(bodies.begin(), bodies.end(),
                     [&](const Rigidbody* a, const Rigidbody* b) { return depth(a) < depth(b); });
}

void PhysicsModule::Prepare() {
    bool created = false;
    for (Rigidbody* b : bodies)
        if (!b->body) {
            b->CreateBody();
            created = true;
        }
    if (created) {
        SortBodies();
        attachmentsDirty = true;
    }
    for (Rigidbody* b : bodies) b->FollowTransform();
    bool findBodies = attachmentsDirty;
    attachmentsDirty = false;
    for (Collider* c : colliders) c->Sync(findBodies);
    // Mass comes after the colliders, because ApplyMass scales what Box2D works out from the
    // fixtures attached by then.
    for (Rigidbody* b : bodies)
        if (b->massDirty) b->ApplyMass();
    for (SpringJoint* j : joints) j->Sync();
}

void PhysicsModule::PhysicsStep(float dt) {
    Prepare();
    world->Step(dt, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    recorder->StepDone();
    WriteBack();
    Deliver();
}

void PhysicsModule::WriteBack() {
    for (Rigidbody* b : bodies) b->WriteBack();
}

void PhysicsModule::Deliver() {
    auto& begins = recorder->Begins();
    // Callbacks cannot add to the list (only a step does), but may take colliders out of the world.
    for (size_t i = 0; i < begins.size(); ++i) {
        ContactRecorder::Begin begin = begins[i];
        // An earlier callback may have taken either collider out of the world; the contact is then
        // dropped for both sides.
        if (!begin.a->InWorld() || !begin.b->InWorld()) continue;
        DeliverTo(*begin.a, *begin.b, begin.trigger);
        DeliverTo(*begin.b, *begin.a, begin.trigger);
    }
    begins.clear();
}

void PhysicsModule::DeliverTo(Collider& own, Collider& other, bool trigger) {
    const Collision collision{&other.Object(), &other, &own};
    // A child's collider reports to its own object and then to the object carrying the body; when
    // both are the same, that object is told once.
    GameObject* targets[2] = {&own.Object(), &own.BodyObject()};
    int count = targets[0] == targets[1] ? 1 : 2;
    for (int t = 0; t < count; ++t) {
        // Copied first, since a callback that adds or removes components would otherwise change
        // the list being walked.
        receivers.clear();
        for (const auto& component : targets[t]->Components()) receivers.push_back(component.get());
        for (Component* r : receivers) {
            if (!r->IsActiveAndEnabled()) continue;
            if (trigger) {
                r->OnTriggerEnter(collision);
            } else {
                r->OnCollisionEnter(collision);
            }
        }
    }
}

}  // namespace floe
