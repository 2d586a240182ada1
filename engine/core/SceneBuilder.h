// Builds objects from scene data into a scene that is not live yet, a few at a time if asked.
// Nothing of a failed build is kept: the caller throws the scene away on any error.
#pragma once

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "FieldReader.h"

namespace floe {

class Scene;
class Transform;

class SceneBuilder {
public:
    SceneBuilder(std::string file, std::shared_ptr<const nlohmann::json> document, Scene& scene);

    // Queues the file's "objects" (a scene file) or the document itself (a template file).
    bool QueueSceneObjects();
    void QueueObject(const nlohmann::json& node);

    // Builds up to maxObjects queued objects; true when the queue is empty.
    bool BuildSome(size_t maxObjects);
    size_t Built() const { return built; }
    size_t Total() const { return total; }
    // Resolves references between objects; false when anything failed.
    bool Finish();

    const std::vector<std::string>& Errors() const { return errors; }
    std::string ErrorText() const;
    const std::vector<GameObject*>& Roots() const { return roots; }

private:
    struct Pending {
        const nlohmann::json* node;
        std::shared_ptr<const nlohmann::json> document;
        GameObject* parent;
    };
    void Build(const Pending& item);
    // A template reference merged with the overrides written next to it.
    const nlohmann::json* ExpandTemplate(const nlohmann::json& node, std::shared_ptr<const nlohmann::json>& document,
                                         const std::string& where);
    bool AlreadyKept(const std::string& name) const;
    // The top of the file `object` was written in: the scene's root, or a placed template's.
    GameObject* TopOf(GameObject& object) const;
    static size_t CountObjects(const nlohmann::json& node);

    std::string file;
    std::shared_ptr<const nlohmann::json> document;
    Scene& scene;
    std::vector<Pending> rootQueue;
    size_t nextRoot = 0;
    std::vector<Pending> children;
    std::vector<GameObject*> roots;
    std::vector<FieldReader::Deferred> deferred;
    std::vector<std::string> errors;
    std::vector<GameObject*> keep;
    std::unordered_set<const GameObject*> templateTops;
    size_t built = 0, total = 0;

    friend class SceneManager;
    friend class Prefab;
};

}  // namespace floe
