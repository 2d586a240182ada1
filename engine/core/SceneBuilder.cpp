/*
 * Turns parsed scene JSON into game objects in two passes. The first creates objects and loads
 * their components, putting references between objects aside; the second, in Finish, resolves
 * those once the objects they may name exist. Root nodes wait in a queue and nested nodes on a
 * stack, so building can stop after one object and resume with the next. Problems collect in a
 * shared error list instead of ending the build, so one run can report several. Callers queue
 * nodes first, then build in portions if they like, then call Finish, whose result covers errors
 * from all stages.
 */
#include "SceneBuilder.h"

#include "ComponentRegistry.h"
#include "Engine.h"
#include "ObjectSource.h"
#include "Prefab.h"
#include "Scene.h"

namespace floe {
namespace {
// The keys Build accepts on an object. Another key counts as an error and fails the load, so a key
// newly read in Build must be listed here too.
const char* const OBJECT_KEYS[] = {"name",     "active",     "keep",     "position", "scale",
                                   "rotation", "components", "children", "prefab",   "set"};

bool IsObjectKey(const std::string& key) {
    for (const char* k : OBJECT_KEYS)
        if (key == k) return true;
    return false;
}

}  // namespace

// Climbs from the object to the nearest placed template's top, or to the parentless root if there
// is none. The starting object is tested first, so a template's top is its own top, and within
// nested templates the inner one wins.
GameObject* SceneBuilder::TopOf(GameObject& object) const {
    GameObject* top = &object;
    while (top->Parent() && !templateTops.contains(top)) top = top->Parent();
    return top;
}

SceneBuilder::SceneBuilder(std::string file, std::shared_ptr<const nlohmann::json> document, Scene& scene)
    : file(std::move(file)), document(std::move(document)), scene(scene) {}

// Counts the node itself plus all nested children as written: a root with two childless children
// gives 3. Templates are not opened here, so children that come from a prefab are not in the
// number.
size_t SceneBuilder::CountObjects(const nlohmann::json& node) {
    size_t count = 1;
    if (node.is_object() && node.contains("children") && node["children"].is_array())
        for (const auto& child : node["children"]) count += CountObjects(child);
    return count;
}

bool SceneBuilder::QueueSceneObjects() {
    if (!document->is_object() || !document->contains("objects") || !(*document)["objects"].is_array()) {
        errors.push_back(file + ": expected {\"objects\": [...]} at the top");
        return false;
    }
    for (const auto& node : (*document)["objects"]) QueueObject(node);
    return true;
}

void SceneBuilder::QueueObject(const nlohmann::json& node) {
    // The queue holds a plain pointer into the JSON tree, so the node must belong to this
    // builder's document, which is stored beside it to keep it alive.
    rootQueue.push_back({&node, document, nullptr});
    total += CountObjects(node);
}

// A kept root matches only if its name and its source file both agree and it is not destroyed. A
// kept object of the same name from another file does not stop this one from being built.
bool SceneBuilder::AlreadyKept(const std::string& name) const {
    if (!Engine::HasCurrent()) return false;
    Scene& kept = Engine::Current().KeptScene();
    for (const auto& root : kept.Roots()) {
        const auto& src = root->SourceData();
        if (root->Name() == name && src && src->file == file && !root->IsDestroyed()) return true;
    }
    return false;
}

// Lays the node's own keys over a copy of the template. A plain key replaces the template's value
// whole, children are appended, and "set" changes single fields. With template children [a] and
// node children [b], the result has [a, b]. Returns null after recording an error if the template
// cannot be used.
const nlohmann::json* SceneBuilder::ExpandTemplate(const nlohmann::json& node,
                                                   std::shared_ptr<const nlohmann::json>& doc,
                                                   const std::string& where) {
    if (!node["prefab"].is_string()) {
        errors.push_back(where + ": \"prefab\" must be a template path");
        return nullptr;
    }
    auto base = Prefab::Load(node["prefab"].get<std::string>());
    if (!base) {
        errors.push_back(where + ": " + base.ErrorMessage());
        return nullptr;
    }
    // A copy, so that the overrides of one placement do not reach the loaded template or its other
    // placements.
    auto merged = std::make_shared<nlohmann::json>(base->Node());
    for (const auto& [key, value] : node.items()) {
        if (key == "prefab" || key == "set") continue;
        if (key == "children") {
            auto& children = (*merged)["children"];
            if (!children.is_array()) children = nlohmann::json::array();
            for (const auto& c : value) children.push_back(c);
        } else {
            (*merged)[key] = value;
        }
    }
    if (node.contains("set")) {
        if (!node["set"].is_object()) {
            errors.push_back(where + ": \"set\" must map component types to fields");
            return nullptr;
        }
        // Runs after the keys are merged, so it also patches a "components" list the node brought
        // itself. The first component of the named type is changed; a second one of that type
        // keeps its fields.
        for (const auto& [type, fields] : node["set"].items()) {
            bool found = false;
            for (auto& component : (*merged)["components"]) {
                if (component.value("type", "") != type) continue;
                for (const auto& [k, v] : fields.items()) component[k] = v;
                found = true;
                break;
            }
            if (!found) errors.push_back(where + ": \"set\": the template has no component \"" + type + "\"");
        }
    }
    // Hands the merged tree to the caller's owner pointer. The returned pointer leads into that
    // tree and would dangle without it.
    doc = merged;
    return merged.get();
}

// Makes one object and pushes its children onto the stack instead of recursing, which is what lets
// BuildSome pause between objects. A node without a usable name or template is dropped together
// with its children.
void SceneBuilder::Build(const Pending& item) {
    std::shared_ptr<const nlohmann::json> doc = item.document;
    const nlohmann::json* node = item.node;
    std::string where = file + ": object";
    if (!node->is_object() || !node->contains("name") || !(*node)["name"].is_string()) {
        errors.push_back(where + " without a \"name\" text" +
                         (item.parent ? " under \"" + item.parent->Path() + "\"" : std::string()));
        return;
    }
    std::string name = (*node)["name"].get<std::string>();
    std::string path = item.parent ? item.parent->Path() + "/" + name : name;
    where = file + ": object \"" + path + "\"";
    if (node->contains("prefab")) {
        node = ExpandTemplate(*node, doc, where);
        if (!node) return;
    }
    for (const auto& [key, value] : node->items())
        if (!IsObjectKey(key)) errors.push_back(where + ": unknown key \"" + key + "\"");

    bool keepIt = node->value("keep", false);
    // Leaving before anything is created also skips the children, since they are queued at the end
    // of this method.
    if (keepIt && !item.parent && AlreadyKept(name)) return;  // the kept copy from an earlier load stays

    GameObject* object = nullptr;
    if (item.parent) {
        object = GameObject::Create(name, &item.parent->GetTransform());
    } else {
        auto owned = std::make_unique<GameObject>(name, &scene);
        object = owned.get();
        scene.roots.push_back(std::move(owned));
        roots.push_back(object);
    }
    // The object shares ownership of the document, so the node pointer in its source data stays
    // valid after the builder is gone.
    object->SetSourceData(std::make_shared<GameObject::Source>(GameObject::Source{doc, node, file}));
    // A template is a file of its own: "~" in it means its top, wherever it is placed.
    if (doc != item.document) templateTops.insert(object);
    // Only noted here; SceneManager moves these roots once the scene has been added to the engine.
    if (keepIt && !item.parent) keep.push_back(object);

    // Transform and activity use the same codecs as component fields.
    nlohmann::json transformFields = nlohmann::json::object();
    for (const char* key : {"active", "position", "scale", "rotation"})
        if (node->contains(key)) transformFields[key] = (*node)[key];
    FieldReader pose(transformFields, *object, where, deferred, errors);
    Transform& t = object->GetTransform();
    pose.Read("position", t.localPosition);
    // A single number scales all axes: 2 gives {2, 2, 2}.
    if (const auto* scale = pose.Take("scale"); scale && scale->is_number()) {
        float s = scale->get<float>();
        t.localScale = {s, s, s};
    } else if (scale) {
        std::string error;
        Vec3 v{1, 1, 1};
        if (FieldCodec<Vec3>::Decode(*scale, v, pose, error)) {
            // Two numbers leave depth alone: [2, 3] gives {2, 3, 1}.
            if (scale->size() == 2) v.z = 1;
            t.localScale = v;
        } else {
            pose.Fail("scale", error);
        }
    }
    pose.Read("rotation", t.localRotation);
    bool active = true;
    pose.Read("active", active);
    object->activeSelf = active;

    if (node->contains("components")) {
        const auto& list = (*node)["components"];
        if (!list.is_array()) {
            errors.push_back(where + ": \"components\" must be an array");
        } else {
            for (const auto& entry : list) {
                // A bad entry is recorded and skipped, so the components after it are still loaded
                // and their errors reported in the same run.
                if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
                    errors.push_back(where + ": a component without a \"type\" text");
                    continue;
                }
                std::string type = entry["type"].get<std::string>();
                auto component = ComponentRegistry::Global().Create(type);
                if (!component) {
                    errors.push_back(where + ": unknown component type \"" + type + "\"");
                    continue;
                }
                Component* raw = object->AddComponent(std::move(component));
                FieldReader reader(entry, *object, where + ": component \"" + type + "\"", deferred, errors);
                raw->Load(reader);
                reader.ReportUnread();
            }
        }
    }
    // The children of an expanded template live in the merged tree, so their entries carry doc
    // rather than the document this item came with.
    if (node->contains("children")) {
        const auto& list = (*node)["children"];
        if (!list.is_array()) {
            errors.push_back(where + ": \"children\" must be an array");
        } else {
            // Reversed onto a stack, so they are built in file order.
            for (auto it = list.rbegin(); it != list.rend(); ++it) children.push_back({&*it, doc, object});
        }
    }
}

// Each item taken counts against the limit, even one that fails or is skipped as already kept.
// With roots A (children a1, a2) and B and a limit of 2, the first call handles A and a1, the
// second a2 and B.
bool SceneBuilder::BuildSome(size_t maxObjects) {
    for (size_t n = 0; n < maxObjects && (!children.empty() || nextRoot < rootQueue.size()); ++n) {
        // Depth first within a root, roots in file order.
        Pending item;
        if (!children.empty()) {
            // Copied out and popped before Build runs, because Build pushes onto this same vector.
            item = children.back();
            children.pop_back();
        } else {
            item = rootQueue[nextRoot++];
        }
        Build(item);
        ++built;
    }
    return children.empty() && nextRoot >= rootQueue.size();
}

// Builds whatever is still queued, then applies the references put aside while loading.
bool SceneBuilder::Finish() {
    BuildSome(SIZE_MAX);
    // "." is the referring object and "~" the top of its file; "./x" and "~/x" search below those.
    // Other paths try the scene being built first, so its own object wins over one of the same
    // path elsewhere.
    FieldReader::Resolve resolve = [this](std::string_view path, GameObject& from) -> GameObject* {
        if (path == ".") return &from;
        if (path.starts_with("./")) return from.FindChild(path.substr(2));
        if (path == "~") return TopOf(from);
        if (path.starts_with("~/")) return TopOf(from)->FindChild(path.substr(2));
        if (GameObject* own = scene.FindPath(path)) return own;
        return Engine::HasCurrent() ? GameObject::FindPath(path) : nullptr;
    };
    // Goes on after a failure, so that every unresolved reference gets its own error line.
    for (auto& d : deferred) {
        std::string error;
        if (!d.apply(resolve, error)) errors.push_back(d.context + ": " + error);
    }
    deferred.clear();
    return errors.empty();
}

std::string SceneBuilder::ErrorText() const {
    std::string text;
    for (const auto& e : errors) text += (text.empty() ? "" : "\n") + e;
    return text;
}

}  // namespace floe
