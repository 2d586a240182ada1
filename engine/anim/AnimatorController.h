// The data of a small state machine: states that each play a clip, parameters (bools and
// triggers) and transitions between states on those parameters or after an exit time.
// Read from a JSON resource ("clips/Bear/Bear"), once per file, shared between animators.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Clip.h"
#include "common/Result.h"

namespace floe {

class AnimatorController {
public:
    static constexpr int ANY_STATE = -1;

    struct Parameter {
        std::string name;
        bool trigger = false;
        bool defaultValue = false;  // bools only
    };
    struct Condition {
        int parameter = 0;
        bool value = true;  // the bool's wanted value; triggers are simply set
    };
    struct Transition {
        int from = ANY_STATE;
        int to = 0;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;  // in plays of the source state's clip (1 = its end)
    };
    struct State {
        std::string name;
        ClipPtr clip;  // may be null: a state that poses nothing
        bool loop = false;
        float speed = 1;
    };

    std::string source;
    std::vector<Parameter> parameters;
    std::vector<State> states;
    std::vector<Transition> transitions;
    int startState = 0;

    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;

    static Result<std::shared_ptr<const AnimatorController>> Load(std::string_view resourcePath);
};

}  // namespace floe
