// A small state machine over clips, from a controller resource: each state plays one clip
// (looping, or holding its last frame), and transitions move between states when triggers
// and bools say so or when a state has played long enough. One transition at most per frame;
// "any" transitions are tried first and never re-enter the state already playing.
//
// Scene field: "controller" (resource path of the controller JSON).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "AnimatedComponent.h"
#include "AnimationState.h"
#include "AnimatorController.h"
#include "common/Result.h"

namespace floe {

class Animator : public AnimatedComponent {
public:
    // Loads a controller and enters its start state with every parameter at its default.
    Status SetController(std::string_view resourcePath);
    void SetController(std::shared_ptr<const AnimatorController> controller);
    bool HasController() const { return controller != nullptr; }

    // A trigger stays set until a transition uses it or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    bool GetTrigger(std::string_view name) const;

    // Enters a state at once, from the start of its clip.
    bool Play(std::string_view stateName);
    // "" without a controller.
    const std::string& CurrentState() const;
    bool IsInState(std::string_view stateName) const { return CurrentState() == stateName; }
    // Plays of the current state's clip since the state was entered (not wrapped);
    // a state without a clip, or with an empty one, counts as played through (1).
    float NormalizedTime() const;

    float speed = 1;

    void Load(FieldReader& reader) override;
    void Animate(const GameClock& clock) override;

private:
    int Parameter(std::string_view name, bool trigger) const;
    void Enter(int state);
    bool Ready(const AnimatorController::Transition& transition) const;

    std::shared_ptr<const AnimatorController> controller;
    std::vector<std::unique_ptr<AnimationState>> states;  // per controller state; null without clip
    std::vector<bool> values;                             // per parameter: bool value or trigger set
    int current = -1;
};

}  // namespace floe
