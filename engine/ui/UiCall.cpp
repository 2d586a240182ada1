/*
 * Turns a call written in scene data into an action that can be run later. Decode checks the
 * shape, looks the action up and copies it, then defers finding the target until the reader
 * resolves the path. Until that lookup has succeeded, Invoke only logs a warning.
 */
#include "UiCall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace floe {

void UiCall::Invoke(GameObject& sender) const {
    Component* c = target.Get();
    if (!c) {
        Log::Warning(sender.Path() + ": the target of " + type + "." + name + " is gone");
        return;
    }
    action(*c, sender);
}

bool FieldCodec<UiCall>::Decode(const nlohmann::json& v, UiCall& out, FieldReader& reader, std::string& error) {
    if (!v.is_object() || !v.contains("target") || !v.contains("type") || !v.contains("call")) {
        error = "expected {\"target\": {\"ref\": ...}, \"type\": ..., \"call\": ...}";
        return false;
    }
    for (const auto& [key, value] : v.items())
        if (key != "target" && key != "type" && key != "call") {
            error = "unknown key \"" + key + "\" in a call";
            return false;
        }
    if (!v["type"].is_string() || !v["call"].is_string()) {
        error = "\"type\" and \"call\" must be texts";
        return false;
    }
    out.type = v["type"].get<std::string>();
    out.name = v["call"].get<std::string>();
    // The type's actions must be registered before the scene data is decoded, or decoding fails
    // here.
    const UiActions::Action* action = UiActions::Find(out.type, out.name);
    if (!action) {
        error = "type \"" + out.type + "\" has no action \"" + out.name + "\"";
        std::string known;
        for (const std::string& n : UiActions::Names(out.type)) known += (known.empty() ? "" : ", ") + n;
        if (!known.empty()) error += " (it has " + known + ")";
        return false;
    }
    out.action = *action;
    std::string path;
    if (!DecodeRefPath(v["target"], path, error)) return false;
    // The deferred lookup writes through this pointer, so out must stay alive at the same address
    // until then; a copy taken earlier does not get the target.
    UiCall* slot = &out;
    reader.DeferObject(path, [slot, path](GameObject* object, std::string& err) {
        if (!object) {
            err = "no object at \"" + path + "\"";
            return false;
        }
        // Takes the first component whose type name equals the text exactly.
        for (const auto& c : object->Components())
            if (c->TypeName() == slot->type) {
                slot->target = Handle<Component>(c.get());
                return true;
            }
        err = "object \"" + path + "\" has no " + slot->type;
        return false;
    });
    return true;
}

}  // namespace floe
