// Named actions of component types, so scene data can wire a control to game code by name
// (a button's {"target": {"ref": "~/Controller"}, "type": "LevelAction", "call": "Play"}).
// Game code registers its actions once at start, next to its component types. An action
// is told which object sent it (the button), for handlers that act on the pressed entry.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace floe {

class GameObject;

class UiActions {
public:
    using Action = std::function<void(Component& target, GameObject& sender)>;

    template <class T>
    static void Register(std::string type, std::string name, void (T::*method)()) {
        Add(std::move(type), std::move(name), [method](Component& c, GameObject&) {
            if (auto* t = dynamic_cast<T*>(&c)) (t->*method)();
        });
    }
    template <class T>
    static void Register(std::string type, std::string name, void (T::*method)(GameObject&)) {
        Add(std::move(type), std::move(name), [method](Component& c, GameObject& sender) {
            if (auto* t = dynamic_cast<T*>(&c)) (t->*method)(sender);
        });
    }
    static void Add(std::string type, std::string name, Action action);
    // nullptr when the type has no action of that name.
    static const Action* Find(std::string_view type, std::string_view name);
    // The action names of a type, sorted, for error messages.
    static std::vector<std::string> Names(std::string_view type);
};

}  // namespace floe
