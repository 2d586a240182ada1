/*
 * Creates, finds, activates and moves the nodes of the object tree, and attaches and removes their
 * components. A parent owns its children and a scene owns its roots through unique_ptr, while the
 * parent and scene links pointing back are raw, so moving an object means updating both sides. The
 * engine hears of activation and attachment only when the object's scene is live. Removing a
 * component takes two stages: it is marked destroyed first and freed by a later sweep.
 */
#include "GameObject.h"

#include "Engine.h"
#include "Log.h"
#include "Scene.h"

namespace floe {

GameObject::GameObject(std::string name, Scene* scene) : name(std::move(name)), scene(scene) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent, Scene* scene) {
    // The parent's scene wins over the scene argument, so a child never starts in another scene
    // than its parent. The engine is needed only when both are null.
    if (parent) scene = parent->Object().scene;
    if (!scene) {
        Engine& engine = Engine::Current();
        scene = engine.ActiveScene() ? engine.ActiveScene() : &engine.KeptScene();
    }
    auto object = std::make_unique<GameObject>(std::move(name), scene);
    GameObject* raw = object.get();
    if (parent) {
        raw->parent = &parent->Object();
        parent->Object().children.push_back(std::move(object));
    } else {
        scene->roots.push_back(std::move(object));
    }
    return raw;
}

namespace {
GameObject* FindActiveIn(GameObject& object, std::string_view name) {
    // An inactive or destroyed object hides its whole subtree, so an active child below it is not
    // found either.
    if (!object.ActiveSelf() || object.IsDestroyed()) return nullptr;
    if (object.Name() == name) return &object;
    for (const auto& child : object.Children())
        if (GameObject* found = FindActiveIn(*child, name)) return found;
    return nullptr;
}
}  // namespace

GameObject* GameObject::Find(std::string_view name) {
    // A path finds inactive objects too; a plain name only active ones.
    if (name.find('/') != std::string_view::npos) return FindPath(name);
    for (Scene* scene : Engine::Current().RunningScenes())
        for (const auto& root : scene->Roots())
            if (GameObject* found = FindActiveIn(*root, name)) return found;
    return nullptr;
}

GameObject* GameObject::FindPath(std::string_view path) {
    for (Scene* scene : Engine::Current().RunningScenes())
        if (GameObject* found = scene->FindPath(path)) return found;
    return nullptr;
}

// Null and already destroyed objects are ignored. The owning pointer is not touched here; the
// removal is queued with the engine.
void GameObject::Destroy(GameObject* object) {
    if (!object || object->destroyed) return;
    Engine::Current().QueueDestroy(object);
}

void GameObject::KeepAcrossLoads(GameObject* object) {
    if (!object) return;
    Engine& engine = Engine::Current();
    // The search below looks only through the scene's roots, so a child has to be detached first.
    if (object->parent) object->transform.SetParent(nullptr);
    if (object->scene != &engine.KeptScene()) {
        // Moving a root keeps its activity; the kept scene is always live.
        std::unique_ptr<GameObject> self;
        auto& roots = object->scene->roots;
        for (auto it = roots.begin(); it != roots.end(); ++it)
            if (it->get() == object) {
                // Ownership is taken out before the erase, which would otherwise delete the
                // object. The loop must then stop, as erase invalidates its iterator.
                self = std::move(*it);
                roots.erase(it);
                break;
            }
        Scene& kept = engine.KeptScene();
        // Each node stores its own scene pointer, so the whole subtree has to be walked, not just
        // the root.
        std::vector<GameObject*> stack{object};
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            o->scene = &kept;
            for (auto& c : o->children) stack.push_back(c.get());
        }
        kept.roots.push_back(std::move(self));
        Engine::StructureChanged();
    }
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent)
        if (!o->activeSelf || o->destroyed) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf == active) return;
    // Has to be read before the flag changes, so the engine can tell whether the effective state
    // changed. Under an inactive parent, switching a child on gives false here and the child stays
    // inactive in the hierarchy.
    bool wasActive = ActiveInHierarchy();
    activeSelf = active;
    Engine::StructureChanged();
    if (scene && scene->IsLive() && Engine::HasCurrent()) Engine::Current().ActivationChanged(*this, wasActive);
}

GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* at = this;
    // Takes one name per round. For "Background/Text" the first round matches "Background" and
    // leaves "Text"; the second finds no slash and leaves an empty path, which ends the loop.
    // Among siblings of the same name only the first that is not destroyed is followed, with no
    // return to the others if the rest of the path fails below it.
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : at->children)
            if (child->name == part && !child->destroyed) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path never leaves this object and yields nullptr.
    return at == this ? nullptr : const_cast<GameObject*>(at);
}

std::string GameObject::Path() const { return parent ? parent->Path() + "/" + name : name; }

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner = this;
    Engine::StructureChanged();
    components.push_back(std::move(component));
    // Told last, when the owner is set and the component is in the list, so GetComponent already
    // finds it. The raw pointer survives growth of the list, since only the unique_ptr moves.
    if (scene && scene->IsLive() && Engine::HasCurrent()) Engine::Current().ComponentAttached(*raw);
    return raw;
}

void GameObject::DestroyComponent(Component* component) {
    for (auto& c : components)
        if (c.get() == component && !c->destroyed) {
            if (c->enabledCalled) {
                // Cleared before the hook runs, so reaching this component again does not call
                // OnDisable twice.
                c->enabledCalled = false;
                c->OnDisable();
            }
            // A component that never awoke gets no OnDestroy.
            if (c->awoken) c->OnDestroy();
            // Set after the hooks, so GetComponent still finds the component while they run. The
            // memory stays until RemoveDestroyedComponents, so pointers to it remain valid until
            // then.
            c->destroyed = true;
            if (Engine::HasCurrent()) {
                Engine::Current().ComponentDestroyed();
                Engine::Current().Calls().CancelAll(c.get());
            }
        }
}

// Frees the marked components of this object and everything below it. Pointers to them dangle
// afterwards, and no loop over a component list may be running.
void GameObject::RemoveDestroyedComponents() {
    std::erase_if(components, [](const auto& c) { return c->destroyed; });
    for (auto& child : children) child->RemoveDestroyedComponents();
}

}  // namespace floe
