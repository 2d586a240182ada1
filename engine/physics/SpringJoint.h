// A spring from this object's body to another body, or to a fixed point of the world when it
// has none. Stiffness follows from the frequency and damping ratio and the bodies' masses at
// every step, so a body that turns dynamic later still gets the spring it was given.
// Needs a Rigidbody on the same object. While either body is missing or out of the simulation
// (its object inactive) there is no joint; it is made again, and an automatic distance
// measured again, once both are back.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Joint;

namespace floe {

class PhysicsModule;
class Rigidbody;

class SpringJoint : public Component {
public:
    ~SpringJoint() override;

    // "connectedBody": {"ref": ...} (an object with a Rigidbody), "anchor": [x, y] (on this
    // body), "connectedAnchor": [x, y] (on the connected body, or a world point without one),
    // "frequency" (Hz, >= 0; 0 holds the distance rigidly), "dampingRatio" (>= 0),
    // "distance" (>= 0; given, it is kept, else "autoConfigureDistance" measures it when the
    // joint is made).
    void Load(FieldReader& fields) override;
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    Rigidbody* ConnectedBody() const;
    // nullptr ties the spring to the world point connectedAnchor. Setting a body (the same one
    // again included) remakes the joint, measuring the distance anew when it is automatic.
    void SetConnectedBody(Rigidbody* body);
    Vec2 Anchor() const { return anchor; }
    void SetAnchor(Vec2 value);
    Vec2 ConnectedAnchor() const { return connectedAnchor; }
    void SetConnectedAnchor(Vec2 value);
    float Frequency() const { return frequency; }
    void SetFrequency(float value) { frequency = value < 0 ? 0 : value; }
    float DampingRatio() const { return dampingRatio; }
    void SetDampingRatio(float value) { dampingRatio = value < 0 ? 0 : value; }
    // The rest length: as set, or as measured when the joint was last made.
    float Distance() const { return distance; }
    void SetDistance(float value);
    bool AutoConfigureDistance() const { return autoDistance; }
    void SetAutoConfigureDistance(bool value);
    // Joining two bodies in the world now.
    bool Connected() const { return joint != nullptr; }

private:
    friend class PhysicsModule;

    void Sync();
    void DestroyJoint();
    void Leave();
    void Forget();

    PhysicsModule* module = nullptr;
    b2Joint* joint = nullptr;
    Rigidbody* loadedBody = nullptr;  // filled in by the scene loader
    Handle<Rigidbody> connected;
    bool hasConnected = false;
    Vec2 anchor;
    Vec2 connectedAnchor;
    float frequency = 1;
    float dampingRatio = 0;
    float distance = 0;
    bool autoDistance = true;
    bool remake = false;
};

}  // namespace floe
