/*
 * Keeps delayed, repeating and stepwise calls in one vector and runs the due ones from Tick.
 * Cancelling only sets a flag, and flagged entries leave at the end of Tick, so positions hold
 * while actions add or cancel calls. Ids rise in the order of adding and the vector keeps that
 * order, which lets Tick stop at the first call added during it. An owned call is dropped once its
 * owner is destroyed.
 */
#include "Scheduler.h"

#include <algorithm>

#include "Component.h"
#include "GameClock.h"

namespace floe {

Sequence& Sequence::Wait(float seconds) {
    // The values follow the field order of Step: kind, seconds, frames, condition, action.
    steps.push_back({Step::Kind::WAIT, seconds, 0, {}, {}});
    return *this;
}
Sequence& Sequence::WaitFrames(int frames) {
    steps.push_back({Step::Kind::FRAMES, 0, frames, {}, {}});
    return *this;
}
Sequence& Sequence::WaitUntil(std::function<bool()> condition) {
    steps.push_back({Step::Kind::UNTIL, 0, 0, std::move(condition), {}});
    return *this;
}
Sequence& Sequence::Then(std::function<void()> action) {
    steps.push_back({Step::Kind::ACTION, 0, 0, {}, std::move(action)});
    return *this;
}

double Scheduler::Now(TimeBase base) const { return base == TimeBase::GAME ? clock.Time() : clock.RealTime(); }

CallId Scheduler::Add(Call call, Component* owner) {
    call.id = nextId++;
    call.owner = owner;
    // Held weakly, so a pending call can tell that its owner is gone without keeping it alive.
    if (owner) call.ownerLife = owner->LifeToken();
    calls.push_back(std::move(call));
    return calls.back().id;
}

CallId Scheduler::Delay(float seconds, std::function<void()> action, Component* owner, TimeBase base) {
    Call call{};
    call.base = base;
    // A negative delay counts as 0; the action still waits for a Tick and does not run inside this
    // call.
    call.due = Now(base) + std::max(seconds, 0.0f);
    call.interval = 0;
    call.action = std::move(action);
    return Add(std::move(call), owner);
}

CallId Scheduler::Repeat(float first, float interval, std::function<void()> action, Component* owner, TimeBase base) {
    Call call{};
    call.base = base;
    call.due = Now(base) + std::max(first, 0.0f);
    // A zero interval would spin within one tick; one frame is the shortest repeat.
    call.interval = std::max(interval, 1e-4f);
    call.action = std::move(action);
    return Add(std::move(call), owner);
}

CallId Scheduler::Run(Sequence sequence, Component* owner, TimeBase base) {
    Call call{};
    call.base = base;
    call.due = -1;  // not waiting yet
    call.sequence = std::make_shared<Sequence>(std::move(sequence));
    return Add(std::move(call), owner);
}

// Erasing here would shift the entries under a running Tick, so the call is only flagged. An
// unknown id does nothing.
void Scheduler::Cancel(CallId id) {
    for (Call& c : calls)
        if (c.id == id) c.cancelled = true;
}

// Passing null cancels the calls that have no owner.
void Scheduler::CancelAll(const Component* owner) {
    for (Call& c : calls)
        if (c.owner == owner) c.cancelled = true;
}

bool Scheduler::IsPending(CallId id) const {
    return std::any_of(calls.begin(), calls.end(), [&](const Call& c) { return c.id == id && !c.cancelled; });
}

size_t Scheduler::PendingCount() const {
    return size_t(std::count_if(calls.begin(), calls.end(), [](const Call& c) { return !c.cancelled; }));
}

bool Scheduler::OwnerGone(const Call& call) const {
    // The token is tested first, so a freed owner is not dereferenced.
    return call.owner && (call.ownerLife.expired() || call.owner->IsDestroyed());
}

// Passes through as many steps as it can in one go, so neighbouring actions run in the same Tick.
// For action A, a wait of 1 second and action B, reached at time 5: A runs, due becomes 6, and B
// runs in the first Tick at 6 or later.
bool Scheduler::AdvanceSequence(Call& call) {
    Sequence& seq = *call.sequence;
    while (call.step < seq.steps.size()) {
        Sequence::Step& step = seq.steps[call.step];
        switch (step.kind) {
            case Sequence::Step::Kind::WAIT:
                if (call.due < 0) call.due = Now(call.base) + step.seconds;
                // The small margin keeps rounding in the time sums from costing an extra frame.
                if (Now(call.base) + 1e-9 < call.due) return false;
                call.due = -1;
                break;
            case Sequence::Step::Kind::FRAMES:
                // 0 means the wait has not begun. A wait of 2 frames reached at frame 10 ends at
                // frame 12.
                if (call.dueFrame == 0) call.dueFrame = clock.FrameCount() + step.frames;
                if (clock.FrameCount() < call.dueFrame) return false;
                call.dueFrame = 0;
                break;
            case Sequence::Step::Kind::UNTIL:
                if (!step.condition()) return false;
                break;
            case Sequence::Step::Kind::ACTION: step.action(); break;
        }
        ++call.step;
        // The step may have cancelled this sequence or destroyed its owner. Tick passes in a copy
        // whose flag would not show that, so the stored call is looked up by id.
        if (!IsPending(call.id) || OwnerGone(call)) return true;
    }
    return true;
}

void Scheduler::Tick() {
    const bool gameTimeStopped = clock.TimeScale() == 0;
    // Calls added while ticking wait for the next tick; index by id so the vector may grow.
    const CallId lastId = nextId - 1;
    for (size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].id > lastId) break;
        if (calls[i].cancelled || OwnerGone(calls[i])) {
            calls[i].cancelled = true;
            continue;
        }
        // Applies to due calls too, and to frame waits and conditions of game-time sequences.
        if (calls[i].base == TimeBase::GAME && gameTimeStopped) continue;
        if (calls[i].sequence) {
            // Copy the shared state out: the action may add calls and move the vector.
            Call call = calls[i];
            bool finished = AdvanceSequence(call);
            // Only progress is written back; copying the cancelled flag as well would undo a
            // cancel made by the action.
            calls[i].step = call.step;
            calls[i].due = call.due;
            calls[i].dueFrame = call.dueFrame;
            if (finished) calls[i].cancelled = true;
            continue;
        }
        if (Now(calls[i].base) + 1e-9 < calls[i].due) continue;
        // Copied out, since the action may add calls and move the vector that holds it.
        std::function<void()> action = calls[i].action;
        if (calls[i].interval > 0) {
            // Counts from the planned time, not from now, so lateness does not add up: due at 2.0
            // with interval 0.5 and run at 2.1, it is next due at 2.5. A call that is far behind
            // catches up by one run per Tick.
            calls[i].due += calls[i].interval;
        } else {
            calls[i].cancelled = true;
        }
        action();
    }
    calls.erase(std::remove_if(calls.begin(), calls.end(), [](const Call& c) { return c.cancelled; }), calls.end());
}

}  // namespace floe
