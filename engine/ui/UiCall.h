// One call wired in scene data: an action (see UiActions) of a component on some object.
// {"target": {"ref": "~/Controller"}, "type": "LevelAction", "call": "Play"}: the target
// object must carry a component registered as "type", and the type must have the action;
// both are checked when the scene loads.
#pragma once

#include <string>

#include "UiActions.h"
#include "engine/core/Component.h"
#include "engine/core/FieldReader.h"

namespace floe {

struct UiCall {
    Handle<Component> target;
    std::string type, name;
    UiActions::Action action;

    // Runs the action; a target destroyed since is logged and skipped.
    void Invoke(GameObject& sender) const;
};

template <>
struct FieldCodec<UiCall> {
    static bool Decode(const nlohmann::json& v, UiCall& out, FieldReader& reader, std::string& error);
};

}  // namespace floe
