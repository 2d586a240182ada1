/*
 * Makes live copies of objects from a JSON node, which comes either from a template file or from
 * the data a scene object was built from. A Prefab is cheap to copy: it shares the document, and
 * that shared pointer keeps its raw node pointer valid. Build assembles each copy in a private
 * staging scene, sets its pose if asked, hands it over to the target scene and only then tells the
 * engine about it. The codec lets a component field name either kind of template.
 */
#include "Prefab.h"

#include <map>

#include "Engine.h"
#include "GameObject.h"
#include "Log.h"
#include "ObjectSource.h"
#include "Resources.h"
#include "Scene.h"
#include "SceneBuilder.h"

namespace floe {

Result<Prefab> Prefab::Load(std::string_view path) {
    // Lives as long as the program, so a file that changes after its first successful load is not
    // read again. Failures are not stored, and a later call tries the file anew.
    static std::map<std::string, Prefab, std::less<>> cache;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::string file = "prefabs/" + std::string(path) + ".json";
    auto text = Resources::LoadText("prefabs/" + std::string(path));
    if (!text) return Error{"template \"" + std::string(path) + "\" not found (" + file + ")"};
    // With exceptions switched off, bad JSON comes back as a discarded value that the next line
    // can test.
    auto parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_discarded()) return Error{file + ": not valid JSON"};
    if (!parsed.is_object()) return Error{file + ": a template is one object"};
    Prefab prefab;
    prefab.document = std::make_shared<const nlohmann::json>(std::move(parsed));
    prefab.node = prefab.document.get();
    prefab.file = file;
    cache.emplace(std::string(path), prefab);
    return prefab;
}

// Shares the scene data the object was built from, not its present state. An object without such
// data gives an empty Prefab, so callers check Valid().
Prefab Prefab::FromObject(const GameObject& object) {
    Prefab prefab;
    if (const auto& source = object.SourceData()) {
        prefab.document = source->document;
        prefab.node = source->node;
        prefab.file = source->file;
    }
    return prefab;
}

GameObject* Prefab::Instantiate(Transform* parent) const { return Build(parent, nullptr); }

GameObject* Prefab::Build(Transform* parent, const GameObject* poseFrom) const {
    if (!Valid()) {
        Log::Error("cannot copy an empty template");
        return nullptr;
    }
    // A build that fails is dropped together with this local scene and leaves nothing in the
    // target.
    Scene staging("template");
    SceneBuilder builder(file, document, staging);
    builder.QueueObject(*node);
    if (!builder.Finish() || builder.Roots().empty()) {
        Log::Error("template copy failed:\n" + builder.ErrorText());
        return nullptr;
    }
    GameObject* root = builder.Roots().front();
    if (poseFrom) {
        // Pose and activity are set before the copy goes live, so its hooks see them.
        const Transform& from = poseFrom->GetTransform();
        Transform& to = root->GetTransform();
        to.localPosition = from.localPosition;
        to.localScale = from.localScale;
        to.localRotation = from.localRotation;
        // Written straight to the field, because SetActive would notify the engine. Only the root
        // takes over pose and activity; objects below it stay as the template has them.
        root->activeSelf = poseFrom->ActiveSelf();
    }
    Engine& engine = Engine::Current();
    Scene* target =
        parent ? parent->Object().OwnerScene() : (engine.ActiveScene() ? engine.ActiveScene() : &engine.KeptScene());
    // The copy must leave the staging scene before this method returns, or it would be deleted
    // with that scene.
    std::unique_ptr<GameObject> owned = std::move(staging.roots.front());
    staging.roots.clear();
    // Every node of the copy still points at the staging scene, which is about to end, so each one
    // is set to the target.
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->scene = target;
        for (auto& c : o->children) stack.push_back(c.get());
    }
    if (parent) {
        root->parent = &parent->Object();
        parent->Object().children.push_back(std::move(owned));
    } else {
        target->roots.push_back(std::move(owned));
    }
    // Comes last, when the copy is linked into its tree and its scene pointers are right.
    if (target->IsLive()) engine.ObjectsArrived(*root);
    return root;
}

GameObject* Prefab::Copy(const GameObject& original, Transform* parent) {
    Prefab source = FromObject(original);
    if (!source.Valid()) {
        Log::Error("object \"" + original.Path() + "\" was not built from scene data and cannot be copied");
        return nullptr;
    }
    return source.Build(parent, &original);
}

bool FieldCodec<Prefab>::Decode(const nlohmann::json& v, Prefab& out, FieldReader& reader, std::string& error) {
    // Only an object whose sole key is "prefab" counts as a file template; other values go on to
    // the reference form.
    if (v.is_object() && v.size() == 1 && v.contains("prefab") && v["prefab"].is_string()) {
        auto loaded = Prefab::Load(v["prefab"].get<std::string>());
        if (!loaded) {
            error = loaded.ErrorMessage();
            return false;
        }
        out = *loaded;
        return true;
    }
    std::string path;
    if (!DecodeRefPath(v, path, error)) {
        // Replaces the message of DecodeRefPath, which knows only the reference form.
        error = "expected {\"prefab\": \"path\"} or {\"ref\": \"path/to/object\"}";
        return false;
    }
    // The field is filled when references resolve, so it must stay at this address until then and
    // holds no template from this reference before that.
    Prefab* slot = &out;
    reader.DeferObject(path, [slot, path](GameObject* object, std::string& err) {
        if (!object) {
            err = "no object at \"" + path + "\"";
            return false;
        }
        *slot = Prefab::FromObject(*object);
        return true;
    });
    return true;
}

}  // namespace floe
