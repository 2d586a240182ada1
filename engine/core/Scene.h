// A loaded scene: its name and root objects. Built off-line, then made live in one step.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace floe {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name) : name(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name; }
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots; }
    GameObject* FindRoot(std::string_view rootName) const;
    // "Root/child" inside this scene, inactive objects included.
    GameObject* FindPath(std::string_view path) const;
    bool IsLive() const { return live; }
    size_t ObjectCount() const;

private:
    friend class GameObject;
    friend class Transform;
    friend class Engine;
    friend class SceneBuilder;
    friend class Prefab;

    std::string name;
    std::vector<std::unique_ptr<GameObject>> roots;
    bool live = false;
};

}  // namespace floe
