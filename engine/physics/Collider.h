// Base of the shapes that give bodies their extent. A collider belongs to the object it sits
// on: contacts name it as that object's collider, also when it is a child's collider that
// makes up part of a parent's body. It joins the body of the nearest Rigidbody on its object
// or above it; with none, it gets a static body of its own that follows its Transform.
// A trigger collider reports overlaps (trigger enter) and does not push.
#pragma once

#include "WorldPose.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;
class b2Fixture;

namespace floe {

class PhysicsModule;
class Rigidbody;

class Collider : public Component {
public:
    ~Collider() override;

    // "offset": [x, y], "isTrigger", "friction" (>= 0), "bounciness" (0 to 1).
    void Load(FieldReader& fields) override;
    void Awake() override;
    void OnEnable() override { live = true; }
    void OnDisable() override;
    void OnDestroy() override;

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value);
    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 value);
    float Friction() const { return friction; }
    void SetFriction(float value);
    float Bounciness() const { return bounciness; }
    void SetBounciness(float value);

    // The Rigidbody whose body carries this collider; nullptr while it has a static body of
    // its own or is not in the world.
    Rigidbody* AttachedRigidbody() const { return attached; }
    // The object whose body carries it: the Rigidbody's object, else this one.
    GameObject& BodyObject() const;
    // Has its shape in the world now (enabled, active, built).
    bool InWorld() const { return fixture != nullptr; }

protected:
    static constexpr int MAX_CORNERS = 8;
    // The convex outline in the object's own space, offset included; returns the corner count.
    virtual int Outline(Vec2 (&corners)[MAX_CORNERS]) const = 0;
    // A subclass calls it when a field its outline depends on changes.
    void ShapeChanged() { ++shapeVersion; }

private:
    friend class PhysicsModule;

    // Joins the right body and (re)builds the shape when it changed; called before each step.
    void Sync(bool findBody);
    // Takes the shape (and its own static body) out of the world.
    void Release(bool stillTouching);
    void Leave();
    void Forget();
    Rigidbody* FindRigidbody() const;
    // Compares what the shape was worked out from (the local poses from this object up to its
    // body and the body's scale; or, on its own body, its world pose and scale) with what was
    // seen last, and remembers these. Also says whether the body's object is still above it.
    struct Survey {
        bool unchanged;
        bool underBody;
    };
    Survey SurveyPlacement();
    int ShapeInBodyFrame(Vec2 (&corners)[MAX_CORNERS]) const;
    bool SameAsBuilt(const Vec2 (&corners)[MAX_CORNERS], int count) const;
    void Build(b2Body& body, const Vec2 (&corners)[MAX_CORNERS], int count);

    Vec2 offset;
    bool isTrigger = false;
    float friction = 0.4f;
    float bounciness = 0;

    PhysicsModule* module = nullptr;
    b2Fixture* fixture = nullptr;
    b2Body* ownBody = nullptr;
    Rigidbody* attached = nullptr;
    WorldPose ownPose;
    Vec2 built[MAX_CORNERS];
    int builtCount = 0;
    bool builtTrigger = false;
    float builtFriction = 0, builtBounciness = 0;
    bool warnedFlat = false;
    bool live = false;  // enabled and active, as the engine last told it

    // What the shape was built from, so an unchanged collider skips working its shape out.
    struct Link {
        float x, y, scaleX, scaleY, rotation;
        bool operator==(const Link&) const = default;
    };
    static constexpr int MAX_LINKS = 8;
    Link links[MAX_LINKS];
    int linkCount = -1;
    Vec2 surveyedScale;
    unsigned shapeVersion = 0, surveyedVersion = 0;
};

}  // namespace floe
