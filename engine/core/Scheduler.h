// Delayed, repeating and sequenced calls on game time or real time. Game-time calls
// neither run nor expire while the time scale is 0. A call owned by a component dies with it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace floe {

class Component;
class GameClock;

using CallId = uint64_t;

enum class TimeBase { GAME, REAL };

// Steps run one after another: waits, conditions and actions.
class Sequence {
public:
    Sequence& Wait(float seconds);
    Sequence& WaitFrames(int frames);
    Sequence& WaitUntil(std::function<bool()> condition);
    Sequence& Then(std::function<void()> action);

private:
    friend class Scheduler;
    struct Step {
        enum class Kind { WAIT, FRAMES, UNTIL, ACTION } kind;
        float seconds = 0;
        int frames = 0;
        std::function<bool()> condition;
        std::function<void()> action;
    };
    std::vector<Step> steps;
};

class Scheduler {
public:
    explicit Scheduler(const GameClock& clock) : clock(clock) {}

    CallId Delay(float seconds, std::function<void()> action, Component* owner = nullptr,
                 TimeBase base = TimeBase::GAME);
    // First run after `first` seconds, then every `interval` seconds until cancelled.
    CallId Repeat(float first, float interval, std::function<void()> action, Component* owner = nullptr,
                  TimeBase base = TimeBase::GAME);
    CallId Run(Sequence sequence, Component* owner = nullptr, TimeBase base = TimeBase::GAME);

    void Cancel(CallId id);
    void CancelAll(const Component* owner);
    bool IsPending(CallId id) const;
    size_t PendingCount() const;

    // Runs what is due; called once per frame after the per-frame hooks.
    void Tick();

private:
    struct Call {
        CallId id;
        TimeBase base;
        double due;
        float interval;  // > 0: repeating
        std::function<void()> action;
        std::shared_ptr<Sequence> sequence;
        size_t step = 0;
        long dueFrame = 0;
        const Component* owner = nullptr;
        std::weak_ptr<void> ownerLife;
        bool cancelled = false;
    };
    double Now(TimeBase base) const;
    CallId Add(Call call, Component* owner);
    bool OwnerGone(const Call& call) const;
    // Advances a sequence as far as it can go now; true when it has finished.
    bool AdvanceSequence(Call& call);

    const GameClock& clock;
    std::vector<Call> calls;
    CallId nextId = 1;
};

}  // namespace floe
