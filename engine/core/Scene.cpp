/*
 * Finds and counts the objects of one scene; lookup by name skips destroyed roots, while the count
 * includes them.
 */
#include "Scene.h"

#include "GameObject.h"

namespace floe {

Scene::~Scene() = default;

GameObject* Scene::FindRoot(std::string_view rootName) const {
    for (const auto& r : roots)
        if (r->Name() == rootName && !r->IsDestroyed()) return r.get();
    return nullptr;
}

// "A/b/c" finds root "A" and passes "b/c" to its FindChild; without a slash the whole path is the
// root name.
GameObject* Scene::FindPath(std::string_view path) const {
    size_t slash = path.find('/');
    GameObject* root = FindRoot(path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    return root->FindChild(path.substr(slash + 1));
}

size_t Scene::ObjectCount() const {
    size_t count = 0;
    std::vector<const GameObject*> stack;
    for (const auto& r : roots) stack.push_back(r.get());
    while (!stack.empty()) {
        const GameObject* o = stack.back();
        stack.pop_back();
        ++count;
        for (const auto& c : o->Children()) stack.push_back(c.get());
    }
    return count;
}

}  // namespace floe
