/*
 * Ties the object's body to another body, or to the physics module's ground body, through a Box2D
 * distance joint. Setters that shape the joint store a value and raise remake; the next Sync
 * destroys the old joint and builds another, while frequency and damping are pushed into the live
 * joint on each Sync. Awake joins the module and Leave drops the joint before resigning, so a null
 * module means no world to touch.
 */
#include "SpringJoint.h"

#include "Box2dBridge.h"
#include "PhysicsModule.h"
#include "Rigidbody.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"

namespace floe {
namespace {
// Box2D turns an unbounded upper limit into an infinite bias, which is NaN for a joint
// between two bodies that cannot move (a kinematic piece hung from a static anchor).
constexpr float LONGEST = 1.0e5f;
}  // namespace

SpringJoint::~SpringJoint() { Leave(); }

void SpringJoint::Load(FieldReader& fields) {
    if (fields.Read("connectedBody", loadedBody)) hasConnected = true;
    fields.Read("anchor", anchor);
    fields.Read("connectedAnchor", connectedAnchor);
    if (fields.Read("frequency", frequency) && frequency < 0) {
        fields.Fail("frequency", "must not be negative");
        frequency = 0;
    }
    if (fields.Read("dampingRatio", dampingRatio) && dampingRatio < 0) {
        fields.Fail("dampingRatio", "must not be negative");
        dampingRatio = 0;
    }
    if (fields.Read("distance", distance)) {
        autoDistance = false;
        if (distance < 0) {
            fields.Fail("distance", "must not be negative");
            distance = 0;
        }
    }
    // Read after distance so that an explicit true wins: distance 3 with autoConfigureDistance
    // true is still measured when the joint is made.
    fields.Read("autoConfigureDistance", autoDistance);
}

void SpringJoint::Awake() {
    if (hasConnected) connected = Handle<Rigidbody>(loadedBody);
    module = PhysicsModule::Current();
    if (module) {
        module->Add(this);
    } else {
        PhysicsModule::WarnMissing(*this);
    }
}

void SpringJoint::OnDisable() { DestroyJoint(); }

void SpringJoint::OnDestroy() { Leave(); }

// Can run from OnDestroy and again from the destructor; the cleared module makes the second call
// do nothing.
void SpringJoint::Leave() {
    if (!module) return;
    DestroyJoint();
    module->Remove(this);
    module = nullptr;
}

void SpringJoint::Forget() {
    module = nullptr;
    joint = nullptr;
}

Rigidbody* SpringJoint::ConnectedBody() const { return connected.Get(); }

void SpringJoint::SetConnectedBody(Rigidbody* body) {
    connected = Handle<Rigidbody>(body);
    // Tells a spring tied to the world from one whose body is gone: with the flag set and an empty
    // handle, Sync makes no joint instead of using the ground.
    hasConnected = body != nullptr;
    remake = true;
}

void SpringJoint::SetAnchor(Vec2 value) {
    anchor = value;
    remake = true;
}

void SpringJoint::SetConnectedAnchor(Vec2 value) {
    connectedAnchor = value;
    remake = true;
}

void SpringJoint::SetDistance(float value) {
    distance = value < 0 ? 0 : value;
    autoDistance = false;
    remake = true;
}

void SpringJoint::SetAutoConfigureDistance(bool value) {
    autoDistance = value;
    remake = true;
}

void SpringJoint::DestroyJoint() {
    if (!joint) return;
    module->World().DestroyJoint(joint);
    joint = nullptr;
}

void SpringJoint::Sync() {
    if (!module) return;
    auto inSimulation = [this](const Rigidbody* body) { return body && body->module == module && body->Simulated(); };
    Rigidbody* own = Object().GetComponent<Rigidbody>();
    b2Body* bodyA = (IsActiveAndEnabled() && inSimulation(own)) ? own->body : nullptr;
    b2Body* bodyB = nullptr;
    if (bodyA) {
        if (!hasConnected) {
            bodyB = &module->Ground();
        } else if (Rigidbody* other = connected.Get(); inSimulation(other)) {
            bodyB = other->body;
        }
    }
    // A Box2D joint needs two different bodies, so a spring connected to its own body gets none.
    if (bodyB == bodyA) bodyB = nullptr;
    if (joint && (remake || !bodyB || joint->GetBodyA() != bodyA || joint->GetBodyB() != bodyB)) DestroyJoint();
    if (!bodyA || !bodyB) return;

    if (!joint) {
        b2DistanceJointDef def;
        def.bodyA = bodyA;
        def.bodyB = bodyB;
        def.localAnchorA = ToB2(anchor);
        def.localAnchorB = ToB2(connectedAnchor);
        def.collideConnected = false;
        // The measure replaces distance itself, so turning automatic off later keeps it: anchors
        // at (0, 0) and (3, 4) leave 5.
        if (autoDistance)
            distance = b2Distance(bodyA->GetWorldPoint(def.localAnchorA), bodyB->GetWorldPoint(def.localAnchorB));
        def.length = distance;
        def.minLength = 0;
        def.maxLength = LONGEST;
        joint = module->World().CreateJoint(&def);
        remake = false;
    }
    auto* spring = static_cast<b2DistanceJoint*>(joint);
    float stiffness = 0, damping = 0;
    // Both branches set the limits on each Sync, so a frequency changed to or from 0 takes effect
    // without remaking the joint.
    if (frequency > 0) {
        // Works from the reduced mass: two bodies of mass 2 count as 1, giving a stiffness of
        // about 39.5 at 1 Hz.
        b2LinearStiffness(stiffness, damping, frequency, dampingRatio, bodyA, bodyB);
        spring->SetMaxLength(LONGEST);
        spring->SetMinLength(0);
    } else {
        // Box2D holds the length rigidly when the limits meet.
        spring->SetMinLength(spring->GetLength());
        spring->SetMaxLength(spring->GetLength());
    }
    spring->SetStiffness(stiffness);
    spring->SetDamping(damping);
}

}  // namespace floe
