// A named node of the object tree: active flag, transform, components and children.
// Objects belong to a scene; structural removal happens at frame end so pointers stay valid
// for the rest of the frame they were destroyed in.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Component.h"
#include "Transform.h"

namespace floe {

class Scene;

class GameObject {
public:
    GameObject(std::string name, Scene* scene);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // A new object under parent, or a root of scene (the active scene when both are null).
    static GameObject* Create(std::string name, Transform* parent = nullptr, Scene* scene = nullptr);
    // The first active object with this name in the running scenes (depth first, scene order).
    static GameObject* Find(std::string_view name);
    // A root path "Root/child/grandchild" in the running scenes, inactive objects included.
    static GameObject* FindPath(std::string_view path);
    // Removes the object and its children at the end of this frame.
    static void Destroy(GameObject* object);
    // Keeps a root object alive across scene loads.
    static void KeepAcrossLoads(GameObject* object);

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    Scene* OwnerScene() const { return scene; }
    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    bool IsDestroyed() const { return destroyed; }

    // Child by path ("Background/Ensure/Text"), inactive ones included.
    GameObject* FindChild(std::string_view path) const;
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children; }
    GameObject* Parent() const { return parent; }
    // "Root/child/this"
    std::string Path() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed) return t;
        return nullptr;
    }
    // The component T of the child at `path`, or nullptr when either is missing.
    template <class T>
    T* ChildComponent(std::string_view path) const {
        GameObject* child = FindChild(path);
        return child ? child->GetComponent<T>() : nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed) found.push_back(t);
        return found;
    }
    // This object first, then its children depth first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : children)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (const auto& child : children) child->GetComponentsInChildren<T>(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    void DestroyComponent(Component* component);

    // Where this object came from, so it can be copied as a template (set by the scene loader).
    struct Source;
    const std::shared_ptr<const Source>& SourceData() const { return source; }
    void SetSourceData(std::shared_ptr<const Source> data) { source = std::move(data); }

private:
    friend class Transform;
    friend class Scene;
    friend class Engine;
    friend class SceneBuilder;
    friend class Prefab;

    Component* Attach(std::unique_ptr<Component> component);
    void RemoveDestroyedComponents();

    std::string name;
    Scene* scene;
    GameObject* parent = nullptr;
    Transform transform{*this};
    bool activeSelf = true;
    bool destroyed = false;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<GameObject>> children;
    std::shared_ptr<const Source> source;
};

}  // namespace floe
