/*
 * Computes world poses on demand by walking up the parent chain; nothing is cached here, so a
 * moved ancestor shows in the next call. Points go out to the world through TransformPoint and
 * come back through InverseTransformPoint, and the getters for position, scale and rotation
 * recurse in the same way. SetParent changes the tree by moving the owning pointer between child
 * lists or scene roots, then rebuilds the local pose.
 */
#include "Transform.h"

#include <cmath>

#include "Engine.h"
#include "GameObject.h"
#include "Scene.h"

namespace floe {
namespace {
constexpr float DEG = 3.14159265358979f / 180.0f;

Vec2 Rotate(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    float c = std::cos(degrees * DEG), s = std::sin(degrees * DEG);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

Transform* Transform::Parent() const { return owner.parent ? &owner.parent->transform : nullptr; }

// Applies scale, then rotation, then translation, and hands the result to the parent. With scale
// 2, rotation 90 and position (5, 0), local (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec2 xy = Rotate({local.x * localScale.x, local.y * localScale.y}, localRotation);
    Vec3 p{localPosition.x + xy.x, localPosition.y + xy.y, localPosition.z + local.z};
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(p) : p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Transform* parent = Parent();
    Vec3 p = parent ? parent->InverseTransformPoint(world) : world;
    Vec2 xy = Rotate({p.x - localPosition.x, p.y - localPosition.y}, -localRotation);
    // A zero scale has no inverse, so that axis collapses to 0 instead of dividing by zero.
    float sx = localScale.x == 0 ? 0 : xy.x / localScale.x;
    float sy = localScale.y == 0 ? 0 : xy.y / localScale.y;
    return {sx, sy, p.z - localPosition.z};
}

Vec3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vec3 world) {
    const Transform* parent = Parent();
    localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

Vec3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    Vec3 s = parent ? parent->LossyScale() : Vec3{1, 1, 1};
    return {s.x * localScale.x, s.y * localScale.y, s.z * localScale.z};
}

float Transform::Rotation() const {
    const Transform* parent = Parent();
    return localRotation + (parent ? parent->Rotation() : 0);
}

int Transform::ChildCount() const { return int(owner.children.size()); }

Transform* Transform::Child(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return &owner.children[size_t(index)]->transform;
}

Transform* Transform::Find(std::string_view path) const {
    GameObject* found = owner.FindChild(path);
    return found ? &found->transform : nullptr;
}

void Transform::SetParent(Transform* newParent, bool keepWorldPose) {
    GameObject* target = newParent ? &newParent->owner : nullptr;
    if (target == owner.parent) return;
    for (GameObject* p = target; p; p = p->parent)
        if (p == &owner) return;  // refuse cycles

    // The world pose has to be read while the old parent is still attached; the keepWorldPose
    // block below turns it back into local values.
    const Vec3 worldPos = Position();
    const Vec3 worldScale = LossyScale();
    const float worldRot = Rotation();
    const bool wasActive = owner.ActiveInHierarchy();

    // Take ownership out of the old container.
    std::unique_ptr<GameObject> self;
    auto& from = owner.parent ? owner.parent->children : owner.scene->roots;
    for (auto it = from.begin(); it != from.end(); ++it) {
        if (it->get() == &owner) {
            self = std::move(*it);
            from.erase(it);
            break;
        }
    }
    // Not found in the container that should own it: nothing has been changed yet, so the tree
    // stays as it was.
    if (!self) return;

    Engine::StructureChanged();
    Scene* newScene = target ? target->scene : owner.scene;
    owner.parent = target;
    if (target) {
        target->children.push_back(std::move(self));
    } else {
        newScene->roots.push_back(std::move(self));
    }
    // Descendants store their scene too, so an explicit stack walks the whole subtree.
    if (newScene != owner.scene) {
        std::vector<GameObject*> stack{&owner};
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            o->scene = newScene;
            for (auto& c : o->children) stack.push_back(c.get());
        }
    }
    if (keepWorldPose) {
        localPosition = newParent ? newParent->InverseTransformPoint(worldPos) : worldPos;
        Vec3 ps = newParent ? newParent->LossyScale() : Vec3{1, 1, 1};
        // Divides the new parent's scale out again: world scale 2 under a parent scaled 4 gives
        // local 0.5.
        localScale = {ps.x == 0 ? 0 : worldScale.x / ps.x, ps.y == 0 ? 0 : worldScale.y / ps.y,
                      ps.z == 0 ? 0 : worldScale.z / ps.z};
        localRotation = worldRot - (newParent ? newParent->Rotation() : 0);
    }
    // wasActive was taken before the move, since the new ancestors can change whether the object
    // is active.
    if (owner.scene->IsLive() && Engine::HasCurrent()) Engine::Current().ActivationChanged(owner, wasActive);
}

}  // namespace floe
