// A template of objects: a file under data/prefabs/ or an object of a scene, copied on demand.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "FieldReader.h"
#include "Math.h"
#include "Result.h"

namespace floe {

class GameObject;
class Transform;

class Prefab {
public:
    Prefab() = default;
    // "Pieces/star" reads data/prefabs/Pieces/star.json (once; later loads share it).
    static Result<Prefab> Load(std::string_view path);
    // The object's own scene data, so it can serve as a template.
    static Prefab FromObject(const GameObject& object);

    bool Valid() const { return node != nullptr; }
    const nlohmann::json& Node() const { return *node; }
    const std::string& File() const { return file; }

    // A live copy under parent (a root of the active scene when null), with the template's
    // local pose. nullptr, with the reason logged, when the template is invalid.
    GameObject* Instantiate(Transform* parent = nullptr) const;
    // A copy of a scene object, taking over its current pose and activity.
    static GameObject* Copy(const GameObject& original, Transform* parent);

private:
    GameObject* Build(Transform* parent, const GameObject* poseFrom) const;

    std::shared_ptr<const nlohmann::json> document;
    const nlohmann::json* node = nullptr;
    std::string file;
};

// {"prefab": "Pieces/star"} or {"ref": "Templates/Row"} (an object of the scene).
template <>
struct FieldCodec<Prefab> {
    static bool Decode(const nlohmann::json& v, Prefab& out, FieldReader& reader, std::string& error);
};

}  // namespace floe
