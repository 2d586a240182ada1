/*
 * Builds fixed-interval steps on a scheduler call that runs every frame, catching up when one
 * frame spans several intervals.
 */
#include "TimedRepeats.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace floe {

void TimedRepeats::Start(float interval, std::function<bool()> step) {
    Engine& engine = Engine::Current();
    struct State {
        double due;
        CallId id = 0;
    };
    // With an interval of 0 the due time would never pass the clock and the loop below could spin
    // forever.
    interval = std::max(interval, 1e-3f);
    auto state = std::make_shared<State>(State{engine.Clock().Time()});
    // Looked at every frame; runs each step whose time has come, in order.
    state->id = engine.Calls().Repeat(
        0, 0,
        [state, interval, step = std::move(step)] {
            Engine& e = Engine::Current();
            // IsPending is asked again before each step because a step may have cancelled the
            // ramp. With an interval of 0.01 and a due time of 1.00, a frame at 1.025 runs the
            // steps for 1.00, 1.01 and 1.02.
            while (e.Clock().Time() + 1e-9 >= state->due && e.Calls().IsPending(state->id)) {
                state->due += interval;
                if (!step()) e.Calls().Cancel(state->id);
            }
        },
        &owner);
    // Drops ramps that have ended, so the list does not grow with each Start.
    std::erase_if(ids, [&](CallId id) { return !engine.Calls().IsPending(id); });
    ids.push_back(state->id);
}

void TimedRepeats::StopAll() {
    if (!Engine::HasCurrent()) return;
    for (CallId id : ids) Engine::Current().Calls().Cancel(id);
    ids.clear();
}

bool TimedRepeats::Running() const {
    if (!Engine::HasCurrent()) return false;
    return std::any_of(ids.begin(), ids.end(), [](CallId id) { return Engine::Current().Calls().IsPending(id); });
}

}  // namespace floe
