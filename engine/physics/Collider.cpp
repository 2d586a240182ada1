/*
 * Keeps one Box2D fixture in step with a collider's shape, material and place in the object tree.
 * Sync() does the work: it surveys what changed, picks the body (that of the nearest Rigidbody at
 * or above the object, or a static body of the collider's own), works the outline out in that
 * body's frame and rebuilds the fixture only if the result differs from the built one. Release()
 * takes the fixture and the own body out of the world. Leave() does so before the collider goes,
 * as the fixture points back at it, and also parts from the module.
 */
#include "Collider.h"

#include <cmath>

#include "Box2dBridge.h"
#include "ContactRecorder.h"
#include "PhysicsModule.h"
#include "Rigidbody.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace floe {
namespace {
// A point of a child's space in its parent's space.
Vec2 IntoParent(Vec2 p, const Transform& t) {
    // Scale, then turn, then shift; another order gives another point. (1, 0) with scale 2,
    // rotation 90 and position (3, 0) becomes (2, 0), then (0, 2) and at last (3, 2).
    p = {p.x * t.localScale.x, p.y * t.localScale.y};
    if (t.localRotation != 0) {
        float c = std::cos(t.localRotation * DEG_TO_RAD), s = std::sin(t.localRotation * DEG_TO_RAD);
        p = {p.x * c - p.y * s, p.x * s + p.y * c};
    }
    return {p.x + t.localPosition.x, p.y + t.localPosition.y};
}

// Box2D merges corners closer than its slop and cannot hold a shape without area.
bool Solid(const Vec2* corners, int count) {
    if (count < 3) return false;
    float twiceArea = 0;
    for (int i = 0; i < count; ++i) {
        Vec2 a = corners[i], b = corners[(i + 1) % count];
        if ((b - a).Length() < b2_linearSlop) return false;
        twiceArea += a.x * b.y - b.x * a.y;
    }
    // A mirroring scale makes the corners run clockwise and the sum negative, hence fabs.
    return std::fabs(twiceArea) * 0.5f > b2_linearSlop * b2_linearSlop;
}
}  // namespace

Collider::~Collider() { Leave(); }

void Collider::Load(FieldReader& fields) {
    fields.Read("offset", offset);
    fields.Read("isTrigger", isTrigger);
    if (fields.Read("friction", friction) && friction < 0) {
        fields.Fail("friction", "must not be negative");
        friction = 0;
    }
    if (fields.Read("bounciness", bounciness) && (bounciness < 0 || bounciness > 1)) {
        fields.Fail("bounciness", "must be from 0 to 1");
        bounciness = Clamp01(bounciness);
    }
}

void Collider::Awake() {
    module = PhysicsModule::Current();
    if (module) {
        module->Add(this);
    } else {
        PhysicsModule::WarnMissing(*this);
    }
}

void Collider::OnDisable() {
    live = false;
    if (module) Release(false);
}

void Collider::SetTrigger(bool value) {
    isTrigger = value;
    ShapeChanged();
}

void Collider::SetOffset(Vec2 value) {
    offset = value;
    ShapeChanged();
}

void Collider::SetFriction(float value) {
    friction = value < 0 ? 0 : value;
    ShapeChanged();
}

void Collider::SetBounciness(float value) {
    bounciness = Clamp01(value);
    ShapeChanged();
}

void Collider::OnDestroy() { Leave(); }

void Collider::Leave() {
    // Reached from OnDestroy() and again from the destructor; the null module makes the second
    // call do nothing.
    if (!module) return;
    Release(false);
    module->Contacts().Forget(this);
    module->Remove(this);
    module = nullptr;
}

void Collider::Forget() {
    // Only the pointers are dropped, nothing in the world is destroyed; with module null, later
    // Leave() and Sync() calls return at once.
    module = nullptr;
    fixture = nullptr;
    ownBody = nullptr;
    attached = nullptr;
}

GameObject& Collider::BodyObject() const { return attached ? attached->Object() : Object(); }

Rigidbody* Collider::FindRigidbody() const {
    // The search starts at the collider's own object and takes the nearest Rigidbody, passing over
    // one of another module or one without a body.
    for (GameObject* o = &Object(); o; o = o->Parent())
        if (Rigidbody* rb = o->GetComponent<Rigidbody>(); rb && rb->module == module && rb->body) return rb;
    return nullptr;
}

void Collider::Release(bool stillTouching) {
    if (fixture) {
        if (stillTouching) module->Contacts().KeepTouching(*fixture);
        fixture->GetBody()->DestroyFixture(fixture);
        fixture = nullptr;
        if (attached) attached->massDirty = true;
    }
    if (ownBody) {
        module->World().DestroyBody(ownBody);
        ownBody = nullptr;
    }
    attached = nullptr;
}

void Collider::Sync(bool findBody) {
    if (!module || !live) return;
    Survey survey = SurveyPlacement();
    // Moved under another parent, it may no longer sit below its body.
    if (attached && !survey.underBody) findBody = true;
    // Without a fixture the work goes on even when nothing changed, so a shape that had no area is
    // tried again on each Sync().
    if (fixture && !findBody && survey.unchanged) return;
    Rigidbody* target = (findBody || !fixture) ? FindRigidbody() : attached;
    if (fixture && target != attached) Release(true);
    attached = target;

    b2Body* body;
    if (attached) {
        if (ownBody) {  // left behind by a shape that had no area
            module->World().DestroyBody(ownBody);
            ownBody = nullptr;
        }
        body = attached->body;
    } else {
        WorldPose pose = WorldPose::Of(GetTransform());
        if (!ownBody) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = {pose.x, pose.y};
            def.angle = pose.rotation * DEG_TO_RAD;
            ownBody = module->World().CreateBody(&def);
            ownPose = pose;
        } else if (pose != ownPose) {
            // A static collider that only moved or turned has its body moved; its corners in the
            // body's frame stay the same, so the fixture can survive the check below.
            PlaceBody(*ownBody, pose);
            ownPose = pose;
        }
        body = ownBody;
    }

    Vec2 corners[MAX_CORNERS];
    int count = ShapeInBodyFrame(corners);
    if (fixture && SameAsBuilt(corners, count)) return;
    if (fixture) {
        // A reshaped trigger that stays a trigger (or a solid that stays solid) keeps its contacts.
        if (builtTrigger == isTrigger) module->Contacts().KeepTouching(*fixture);
        body->DestroyFixture(fixture);
        fixture = nullptr;
        if (attached) attached->massDirty = true;
    }
    Build(*body, corners, count);
}

Collider::Survey Collider::SurveyPlacement() {
    Survey survey{surveyedVersion == shapeVersion, true};
    // Each survey overwrites what it compares with, so a change is normally reported once and
    // Sync() has to act on it at that time.
    surveyedVersion = shapeVersion;
    Vec2 scale;
    if (attached) {
        scale = attached->worldScale;
        survey.underBody = false;
        int n = 0;
        for (const Transform* t = &GetTransform(); t; t = t->Parent(), ++n) {
            if (&t->Object() == &attached->Object()) {
                survey.underBody = true;
                break;
            }
            if (n >= MAX_LINKS) {  // too deep to remember: always work the shape out
                survey.unchanged = false;
                continue;
            }
            // The local transforms from the collider up to its body fix where the shape sits in
            // the body. The body's own transform is not among them, so a Rigidbody that only moves
            // leaves its colliders unchanged.
            Link link{t->localPosition.x, t->localPosition.y, t->localScale.x, t->localScale.y, t->localRotation};
            if (n >= linkCount || !(links[n] == link)) {
                survey.unchanged = false;
                links[n] = link;
            }
        }
        if (n != linkCount) survey.unchanged = false;
        linkCount = n;
    } else {
        if (!(WorldPose::Of(GetTransform(), &scale) == ownPose)) survey.unchanged = false;
        // No chain has this length, so the first survey after joining a body counts as changed.
        linkCount = -1;
    }
    if (!(scale == surveyedScale)) {
        survey.unchanged = false;
        surveyedScale = scale;
    }
    return survey;
}

int Collider::ShapeInBodyFrame(Vec2 (&corners)[MAX_CORNERS]) const {
    int count = Outline(corners);
    const Transform& own = GetTransform();
    const Transform& bodyTransform = attached ? attached->GetTransform() : own;
    Vec3 scale = bodyTransform.LossyScale();
    for (int i = 0; i < count; ++i) {
        Vec2 p = corners[i];
        // Climbs up to the body's object but not into it: Box2D bodies have position and rotation
        // but no scale, so of the body's transform only the scale goes into the corners. With a
        // child at (1, 0) under a body scaled by 2, corner (0.5, 0.5) becomes (1.5, 0.5), then (3,
        // 1).
        for (const Transform* t = &own; t && t != &bodyTransform; t = t->Parent()) p = IntoParent(p, *t);
        corners[i] = {p.x * scale.x, p.y * scale.y};
    }
    return count;
}

bool Collider::SameAsBuilt(const Vec2 (&corners)[MAX_CORNERS], int count) const {
    if (count != builtCount || isTrigger != builtTrigger || friction != builtFriction || bounciness != builtBounciness)
        return false;
    for (int i = 0; i < count; ++i)
        if (!(corners[i] == built[i])) return false;
    return true;
}

void Collider::Build(b2Body& body, const Vec2 (&corners)[MAX_CORNERS], int count) {
    if (!Solid(corners, count)) {
        // Keeps the repeated tries from filling the log; a successful build clears the flag, so a
        // shape that turns flat again is reported again.
        if (!warnedFlat) {
            warnedFlat = true;
            Log::Warning("collider on \"" + Object().Path() + "\" has no area and is left out of the world");
        }
        return;
    }
    b2Vec2 points[MAX_CORNERS];
    for (int i = 0; i < count; ++i) points[i] = ToB2(corners[i]);
    b2PolygonShape shape;
    shape.Set(points, count);
    b2FixtureDef def;
    def.shape = &shape;
    // Zero density keeps a trigger from adding mass to its body.
    def.density = isTrigger ? 0.0f : 1.0f;
    def.friction = friction;
    def.restitution = bounciness;
    def.isSensor = isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    fixture = body.CreateFixture(&def);
    for (int i = 0; i < count; ++i) built[i] = corners[i];
    builtCount = count;
    builtTrigger = isTrigger;
    builtFriction = friction;
    builtBounciness = bounciness;
    warnedFlat = false;
    if (attached) attached->massDirty = true;
    if (body.GetType() != b2_staticBody) body.SetAwake(true);
}

}  // namespace floe
