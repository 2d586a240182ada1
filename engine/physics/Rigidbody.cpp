/*
 * Keeps a Box2D body and a Transform in agreement. The module creates the body in Prepare, and
 * setters also store their value in a field, so settings made earlier are used at creation.
 * lastPose links the two directions: FollowTransform teleports the body when the Transform differs
 * from it, and WriteBack refreshes it after moving the Transform. Changes that affect mass set
 * massDirty, which ApplyMass settles before the step.
 */
#include "Rigidbody.h"

#include "Box2dBridge.h"
#include "ContactRecorder.h"
#include "PhysicsModule.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"

namespace floe {
namespace {
b2BodyType ToB2(BodyType type) {
    switch (type) {
        case BodyType::STATIC: return b2_staticBody;
        case BodyType::KINEMATIC: return b2_kinematicBody;
        case BodyType::DYNAMIC: break;
    }
    return b2_dynamicBody;
}
}  // namespace

Rigidbody::~Rigidbody() { Leave(); }

void Rigidbody::Load(FieldReader& fields) {
    std::string typeName;
    if (fields.Read("bodyType", typeName)) {
        if (typeName == "dynamic") {
            type = BodyType::DYNAMIC;
        } else if (typeName == "kinematic") {
            type = BodyType::KINEMATIC;
        } else if (typeName == "static") {
            type = BodyType::STATIC;
        } else {
            fields.Fail("bodyType", "expected \"dynamic\", \"kinematic\" or \"static\"");
        }
    }
    fields.Read("gravityScale", gravityScale);
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (fields.Read("mass", mass) && !(mass > 0)) {
        fields.Fail("mass", "must be above 0");
        mass = 1;
    }
    if (fields.Read("linearDamping", linearDamping) && linearDamping < 0) {
        fields.Fail("linearDamping", "must not be negative");
        linearDamping = 0;
    }
    fields.Read("fixedRotation", fixedRotation);
    fields.Read("velocity", velocity);
}

void Rigidbody::Awake() {
    module = PhysicsModule::Current();
    if (module) {
        module->Add(this);
    } else {
        PhysicsModule::WarnMissing(*this);
    }
}

void Rigidbody::OnEnable() {
    if (body) body->SetEnabled(true);
}

void Rigidbody::OnDisable() {
    if (body) body->SetEnabled(false);
}

void Rigidbody::OnDestroy() { Leave(); }

// Reached from both OnDestroy and the destructor; the cleared module makes the second call do
// nothing. Forget clears it too, so a component that outlives the world does not reach into it.
void Rigidbody::Leave() {
    if (!module) return;
    ReleaseBody();
    module->Remove(this);
    module = nullptr;
}

void Rigidbody::Forget() {
    module = nullptr;
    body = nullptr;
}

void Rigidbody::CreateBody() {
    b2BodyDef def;
    lastPose = WorldPose::Of(GetTransform(), &worldScale);
    def.type = ToB2(type);
    def.position = {lastPose.x, lastPose.y};
    def.angle = lastPose.rotation * DEG_TO_RAD;
    def.linearVelocity = floe::ToB2(velocity);
    def.gravityScale = gravityScale;
    def.linearDamping = linearDamping;
    def.fixedRotation = fixedRotation;
    def.enabled = IsActiveAndEnabled();
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body = module->World().CreateBody(&def);
    massDirty = true;
}

void Rigidbody::ReleaseBody() {
    if (!body) return;
    velocity = FromB2(body->GetLinearVelocity());
    module->BodyGoing(*this);
    module->World().DestroyBody(body);
    body = nullptr;
}

void Rigidbody::FollowTransform() {
    if (!body) return;
    // worldScale is refreshed even when the pose is unchanged or the body is disabled, because the
    // colliders synced right after depend on it. A move made while disabled leaves lastPose alone,
    // so the teleport happens once the body is enabled.
    WorldPose pose = WorldPose::Of(GetTransform(), &worldScale);
    if (!body->IsEnabled() || pose == lastPose) return;
    PlaceBody(*body, pose);
    lastPose = pose;
}

void Rigidbody::WriteBack() {
    if (!body || !body->IsEnabled() || type == BodyType::STATIC || !body->IsAwake()) return;
    Transform& t = GetTransform();
    const b2Vec2& p = body->GetPosition();
    t.SetPosition({p.x, p.y, t.Position().z});
    // Adds the world-space difference to the local angle, which leaves the parent's turn in place.
    // With a parent at 20 degrees, a local angle of 10 and a body at 50, the result is 10 + 50 -
    // 30 = 30.
    if (!fixedRotation) t.localRotation += body->GetAngle() / DEG_TO_RAD - t.Rotation();
    // Read back from the Transform rather than the body, so rounding does not look like a move to
    // the next FollowTransform.
    lastPose = WorldPose::Of(t);
}

void Rigidbody::ApplyMass() {
    massDirty = false;
    if (!body || type != BodyType::DYNAMIC) return;
    // Box2D weighs a body by its shapes' areas; the scene gives the mass itself.
    body->ResetMassData();
    b2MassData data;
    body->GetMassData(&data);
    if (data.mass <= 0) {
        // No shape left (its colliders are off): Box2D weighs gravity by mass, so a massless
        // dynamic body would hang in the air. It keeps the scene's mass and falls, unturned.
        data.mass = mass;
        data.center = b2Vec2_zero;
        data.I = 0;
        body->SetMassData(&data);
        return;
    }
    // Inertia is proportional to mass: shapes weighing 4 with inertia 8 and a scene mass of 2 give
    // 8 * 2 / 4 = 4. This has to use data.mass before the next line overwrites it.
    data.I *= mass / data.mass;
    data.mass = mass;
    body->SetMassData(&data);
}

void Rigidbody::SetType(BodyType value) {
    if (type == value) return;
    type = value;
    if (!body) return;
    // Box2D drops the body's contacts on a type change; touching pairs are not new contacts.
    module->Contacts().KeepTouching(*body);
    body->SetType(ToB2(type));
    massDirty = true;
}

void Rigidbody::SetGravityScale(float value) {
    gravityScale = value;
    if (body) {
        body->SetGravityScale(value);
        body->SetAwake(true);
    }
}

Vec2 Rigidbody::Velocity() const {
    if (type == BodyType::STATIC) return {};
    return body ? FromB2(body->GetLinearVelocity()) : velocity;
}

void Rigidbody::SetVelocity(Vec2 value) {
    velocity = value;
    if (body && type != BodyType::STATIC) {
        body->SetLinearVelocity(floe::ToB2(value));
        body->SetAwake(true);
    }
}

void Rigidbody::SetFixedRotation(bool value) {
    fixedRotation = value;
    if (body) body->SetFixedRotation(value);
    // Box2D recomputes the mass from the shapes when this flag changes, so the scene's mass has to
    // be applied again.
    massDirty = true;
}

void Rigidbody::SetMass(float value) {
    if (!(value > 0)) return;
    mass = value;
    massDirty = true;
}

void Rigidbody::SetLinearDamping(float value) {
    linearDamping = value < 0 ? 0 : value;
    if (body) body->SetLinearDamping(linearDamping);
}

bool Rigidbody::Simulated() const { return body && body->IsEnabled(); }

}  // namespace floe
