// Delayed calls that must outlive the scene that asked for them (the return to the editor after a
// test run's death). Lives on the object "InstanceParent", which is kept across scene loads.
#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace floe {

class GameRunner : public Component {
public:
    static constexpr const char* HOLDER_NAME = "InstanceParent";

    // The one runner: the registered one, else added to "InstanceParent" (found by name or made,
    // and kept across scene loads).
    static GameRunner* Instance();
    // The holder of the runner, once one was made.
    static GameObject* Holder();

    // Calls `callback` after `seconds` of game time; logs "waittime" as the wait starts.
    void Wait(float seconds, std::function<void()> callback);

protected:
    void RegisterInstance() override;
};

}  // namespace floe
