// Base of everything an object carries. The engine calls the hooks; a component overrides
// the ones it needs. Hooks run only while the component is enabled and its object active.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace floe {

class GameObject;
class Transform;
class FieldReader;
class Collider;

struct Collision {
    GameObject* other = nullptr;  // the object hit
    Collider* otherCollider = nullptr;
    Collider* ownCollider = nullptr;  // which of our colliders took part
};

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& Object() const { return *owner; }
    Transform& GetTransform() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled and on an object that is active through all its parents.
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyed; }

    // The type name it was registered under ("Sprite"); empty for code-only components.
    const std::string& TypeName() const { return typeName; }

    // Reads the fields set in scene data; the reader reports unknown or malformed fields.
    virtual void Load(FieldReader&) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void EndOfFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnTriggerEnter(const Collision&) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

    // A weak token: expires when the component is freed.
    std::weak_ptr<void> LifeToken() const { return life; }

protected:
    // Runs just before Awake; single-instance controllers register themselves here.
    virtual void RegisterInstance() {}

private:
    friend class GameObject;
    friend class Engine;
    friend class ComponentRegistry;

    GameObject* owner = nullptr;
    std::shared_ptr<int> life = std::make_shared<int>(0);
    std::string typeName;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool enabledCalled = false;
    bool destroyed = false;
};

// A pointer that knows when its component is gone.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* c) : ptr(c), token(c ? c->LifeToken() : std::weak_ptr<void>{}) {}
    T* Get() const { return (ptr && !token.expired() && !ptr->IsDestroyed()) ? ptr : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* ptr = nullptr;
    std::weak_ptr<void> token;
};

}  // namespace floe
