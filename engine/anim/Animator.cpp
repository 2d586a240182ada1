/*
 * Runs the clip of the current controller state and switches states on parameters or played time.
 * The states and values vectors run parallel to the controller's states and parameters, so an
 * index into one fits the other, and SetController rebuilds both. The setters just store values;
 * Animate tests the transitions against them, enters at most one new state, then advances and
 * poses its clip. Play skips the transitions and enters a state directly.
 */
#include "Animator.h"

#include "engine/core/FieldReader.h"
#include "engine/core/GameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace floe {

Status Animator::SetController(std::string_view resourcePath) {
    auto loaded = AnimatorController::Load(resourcePath);
    if (!loaded) {
        // On failure the controller in use, if there is one, stays as it was.
        Log::Error("Animator on \"" + Object().Path() + "\": " + loaded.ErrorMessage());
        return Error{loaded.ErrorMessage()};
    }
    SetController(*loaded);
    return {};
}

void Animator::SetController(std::shared_ptr<const AnimatorController> data) {
    controller = std::move(data);
    states.clear();
    values.clear();
    // Cleared before Enter, which would otherwise look up the old index in the new states.
    current = -1;
    if (!controller) return;
    // A state without a clip gets a null entry to keep the indices in step.
    for (const auto& s : controller->states)
        states.push_back(s.clip ? std::make_unique<AnimationState>(s.clip, s.name, Object()) : nullptr);
    for (const auto& p : controller->parameters) values.push_back(!p.trigger && p.defaultValue);
    Enter(controller->startState);
}

int Animator::Parameter(std::string_view name, bool trigger) const {
    std::string where = "Animator on \"" + Object().Path() + "\": ";
    if (!controller) {
        Log::Warning(where + "no controller, so no parameter \"" + std::string(name) + "\"");
        return -1;
    }
    int index = controller->FindParameter(name);
    if (index < 0) {
        Log::Warning(where + "no parameter \"" + std::string(name) + "\"");
        return -1;
    }
    // The caller says which kind it wants, so SetBool on a trigger warns and changes nothing.
    if (controller->parameters[size_t(index)].trigger != trigger) {
        Log::Warning(where + "\"" + std::string(name) + "\" is " + (trigger ? "a bool" : "a trigger"));
        return -1;
    }
    return index;
}

void Animator::SetTrigger(std::string_view name) {
    if (int i = Parameter(name, true); i >= 0) values[size_t(i)] = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (int i = Parameter(name, true); i >= 0) values[size_t(i)] = false;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (int i = Parameter(name, false); i >= 0) values[size_t(i)] = value;
}

bool Animator::GetBool(std::string_view name) const {
    int i = Parameter(name, false);
    return i >= 0 && values[size_t(i)];
}

bool Animator::GetTrigger(std::string_view name) const {
    int i = Parameter(name, true);
    return i >= 0 && values[size_t(i)];
}

bool Animator::Play(std::string_view stateName) {
    int index = controller ? controller->FindState(stateName) : -1;
    if (index < 0) {
        Log::Warning("Animator on \"" + Object().Path() + "\": no state \"" + std::string(stateName) + "\"");
        return false;
    }
    Enter(index);
    return true;
}

const std::string& Animator::CurrentState() const {
    static const std::string none;
    return current >= 0 ? controller->states[size_t(current)].name : none;
}

float Animator::NormalizedTime() const {
    if (current < 0) return 0;
    const AnimationState* state = states[size_t(current)].get();
    if (!state || state->Length() <= 0) return 1;
    // Elapsed includes speed: a 2 s clip run for 1.5 s at speed 2 has moved 3 s and gives 1.5.
    return state->Elapsed() / state->Length();
}

void Animator::Enter(int index) {
    if (current >= 0 && states[size_t(current)]) states[size_t(current)]->Halt();
    current = index;
    AnimationState* state = states[size_t(index)].get();
    if (!state) return;
    const auto& data = controller->states[size_t(index)];
    // Neither wrap stops by itself here, since no loop count is set, so the state poses every
    // frame until it is left.
    state->SetWrap(data.loop ? WrapMode::LOOP : WrapMode::CLAMP_FOREVER);
    state->SetSpeed(data.speed * speed);
    state->SetTime(0);
    state->Start();
}

bool Animator::Ready(const AnimatorController::Transition& t) const {
    for (const auto& c : t.conditions) {
        bool trigger = controller->parameters[size_t(c.parameter)].trigger;
        // A trigger must be set whatever c.value holds; a bool must equal it.
        if (values[size_t(c.parameter)] != (trigger || c.value)) return false;
    }
    return !t.exitTime || NormalizedTime() >= *t.exitTime;
}

void Animator::Animate(const GameClock& clock) {
    if (!controller || current < 0) return;
    const AnimatorController::Transition* taken = nullptr;
    // The first match in the controller's order wins. Exit times are tested against the time
    // played up to the last frame, as Advance comes later.
    for (const auto& t : controller->transitions)
        if (!taken && t.from == AnimatorController::ANY_STATE && t.to != current && Ready(t)) taken = &t;
    for (const auto& t : controller->transitions)
        if (!taken && t.from == current && Ready(t)) taken = &t;
    if (taken) {
        // Triggers used by the taken transition are reset; others that are set wait for a
        // transition of their own.
        for (const auto& c : taken->conditions)
            if (controller->parameters[size_t(c.parameter)].trigger) values[size_t(c.parameter)] = false;
        Enter(taken->to);
    }
    AnimationState* state = states[size_t(current)].get();
    if (!state) return;
    // Set each frame so that a changed speed field reaches a clip already running.
    state->SetSpeed(controller->states[size_t(current)].speed * speed);
    state->Apply(state->Advance(clock.DeltaTime()).sampleTime);
}

void Animator::Load(FieldReader& reader) {
    std::string path;
    if (reader.Read("controller", path)) SetController(path);
}

}  // namespace floe
