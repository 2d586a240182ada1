// Where an object sits: local position with depth z, scale and rotation under its parent.
// Depth adds through parents and is not scaled, so z stays a plain drawing order.
#pragma once

#include <string_view>

#include "Math.h"

namespace floe {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner(owner) {}

    Vec3 localPosition;
    Vec3 localScale{1, 1, 1};
    float localRotation = 0;  // degrees, counter-clockwise about z

    GameObject& Object() const { return owner; }
    Transform* Parent() const;
    // Moves this object under parent (nullptr: a root of its scene); keeps the world pose when asked.
    void SetParent(Transform* parent, bool keepWorldPose = true);

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    Vec3 LossyScale() const;
    float Rotation() const;

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    int ChildCount() const;
    Transform* Child(int index) const;
    // "a/b/c" below this object; nullptr when any step is missing.
    Transform* Find(std::string_view path) const;

private:
    GameObject& owner;
};

}  // namespace floe
