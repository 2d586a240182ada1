// Scripted touches replayed frame by frame (--input FILE, solver scripts, tests).
//
// {"events": [{"frame": 10, "kind": "right"},        a tap on the right half (held one frame)
//             {"frame": 20, "kind": "left"},         a tap on the left half
//             {"frame": 30, "kind": "two"},          two fingers at once (held one frame)
//             {"frame": 40, "kind": "key-down", "key": "RIGHT"}, {"frame": 60, "kind": "key-up", "key": "RIGHT"},
//             {"frame": 70, "kind": "finger-down", "id": 3, "x": 100, "y": 200},
//             {"frame": 72, "kind": "finger-up", "id": 3, "x": 100, "y": 200}]}
// Frames count from 1, the first frame the engine runs; positions are screen pixels from the
// bottom left. A bare array of events is accepted too.
#pragma once

#include <string>
#include <vector>

#include "common/Result.h"
#include "engine/core/EngineModule.h"
#include "engine/input/Touch.h"

namespace floe {

class Input;

class InputScript : public EngineModule {
public:
    struct Event {
        long frame = 0;
        enum class Kind { FINGER_DOWN, FINGER_UP, KEY_DOWN, KEY_UP } kind = Kind::FINGER_DOWN;
        int id = 0;
        Vec2 position;
        Key key = Key::COUNT;
    };

    static Result<std::vector<Event>> Parse(const std::string& jsonText);
    static Result<std::vector<Event>> Load(const std::string& file);

    InputScript(Input& input, std::vector<Event> events);
    // Feeds this frame's events; must run before the Input module in the same hook.
    void BeforeUpdate() override;
    bool Finished() const { return next >= events.size(); }
    long LastFrame() const { return events.empty() ? 0 : events.back().frame; }

private:
    Input& input;
    std::vector<Event> events;
    size_t next = 0;
};

}  // namespace floe
