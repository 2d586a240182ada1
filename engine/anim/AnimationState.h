// One clip being played: its time, speed, wrap and clock (game or real time). The players
// (Animation, Animator, Armature) own their states and decide what happens at the end.
#pragma once

#include <functional>
#include <string>

#include "Clip.h"
#include "engine/core/Scheduler.h"

namespace floe {

class GameObject;

class AnimationState {
public:
    AnimationState(ClipPtr clip, std::string name, GameObject& target);

    const std::string& Name() const { return name; }
    const Clip& GetClip() const { return *clip; }
    float Length() const { return clip->length; }

    float Time() const { return time; }
    // Moves to a time; the next sample shows exactly that time.
    void SetTime(float seconds);
    float NormalizedTime() const { return Length() > 0 ? time / Length() : 0; }
    void SetNormalizedTime(float fraction) { SetTime(fraction * Length()); }
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    WrapMode Wrap() const { return wrap; }
    void SetWrap(WrapMode mode) { wrap = mode; }
    // LOOP only: how many rounds before it stops on its last frame; 0 repeats for ever.
    void SetLoopCount(int rounds) { loopCount = rounds < 0 ? 0 : rounds; }
    TimeBase Clock() const { return clock; }
    void SetClock(TimeBase base) { clock = base; }
    bool IsPlaying() const { return playing; }

    // Applies the clip at the current time to the target now.
    void Sample();

    // ---- for the players ----
    struct Step {
        float sampleTime = 0;
        bool ended = false;    // reached the end this step (once, the last loop round, clamp)
        bool stopped = false;  // and stops there
    };
    void Start();  // plays from the current time; the first step samples it unchanged
    void Halt() { playing = false; }
    // Advances by delta seconds of its clock (before speed) and says where it now stands.
    Step Advance(float delta);
    void Apply(float sampleTime);
    // Seconds played since Start, not wrapped (for exit times).
    float Elapsed() const { return elapsed; }

    std::function<void()> onComplete;

private:
    float WrappedTime() const;

    ClipPtr clip;
    std::string name;
    GameObject& target;
    ClipMemo memo;
    float time = 0;
    float speed = 1;
    float elapsed = 0;
    WrapMode wrap;
    int loopCount = 0;
    int loopsDone = 0;
    TimeBase clock = TimeBase::GAME;
    bool playing = false;
    bool fresh = false;
    bool endReported = false;
};

}  // namespace floe
