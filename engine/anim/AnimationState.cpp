/*
 * Turns frame deltas into a clip time and poses the target with it. Advance moves the raw time,
 * applies the wrap rule and returns a Step, whose sample time the player then passes to Apply;
 * Sample poses without moving. Start and SetTime set a fresh flag that makes the next Advance
 * leave the time alone, so the first frame is not skipped.
 */
#include "AnimationState.h"

#include <algorithm>
#include <cmath>

namespace floe {

// The parameter has been moved from by the time wrap is set, hence this->clip; the clip must not
// be null.
AnimationState::AnimationState(ClipPtr clip, std::string name, GameObject& target)
    : clip(std::move(clip)), name(std::move(name)), target(target), wrap(this->clip->wrap) {}

void AnimationState::SetTime(float seconds) {
    time = std::isfinite(seconds) ? seconds : 0;
    fresh = true;
}

void AnimationState::Start() {
    playing = true;
    fresh = true;
    elapsed = 0;
    loopsDone = 0;
    endReported = false;
    // Something else may have changed a picture since; set ours again.
    std::fill(memo.pictureKey.begin(), memo.pictureKey.end(), -1);
}

float AnimationState::WrappedTime() const {
    float length = Length();
    if (length <= 0) return 0;
    switch (wrap) {
        case WrapMode::ONCE:
        case WrapMode::CLAMP_FOREVER: return std::clamp(time, 0.0f, length);
        case WrapMode::LOOP: {
            // Exactly length is kept and not folded to 0, so a finished loop can show its last
            // frame. With length 2, a time of 5 gives 1 and -0.5 gives 1.5.
            if (time >= 0 && time <= length) return time;
            float m = std::fmod(time, length);
            return m < 0 ? m + length : m;
        }
        case WrapMode::PING_PONG: {
            float m = std::fmod(time, 2 * length);
            if (m < 0) m += 2 * length;
            // The second half runs back: with length 2, a time of 3 shows 1.
            return m <= length ? m : 2 * length - m;
        }
    }
    return time;
}

AnimationState::Step AnimationState::Advance(float delta) {
    Step step;
    if (!fresh) {
        float moved = delta * speed;
        time += moved;
        elapsed += moved;
    }
    fresh = false;
    float length = Length();
    bool forward = speed >= 0;
    bool atEnd = forward ? time >= length : time <= 0;
    switch (wrap) {
        case WrapMode::ONCE:
            if (atEnd) {
                time = forward ? length : 0;
                step.ended = step.stopped = true;
            }
            break;
        case WrapMode::CLAMP_FOREVER:
            time = std::clamp(time, 0.0f, length);
            // The clip stays in play and holds its edge; endReported lets the end be reported once
            // until the next Start.
            if (atEnd && !endReported) step.ended = endReported = true;
            break;
        case WrapMode::LOOP:
            if (length <= 0) {
                time = 0;
                step.ended = step.stopped = loopCount > 0;
                break;
            }
            // Forward rounds run over [0, length), backward ones over (0, length].
            if (forward && time >= length) {
                float rounds = std::floor(time / length);
                loopsDone += int(rounds);
                time -= rounds * length;
            } else if (!forward && time <= 0) {
                // With length 2, a time of -0.5 counts one round and becomes 1.5; the extra 1
                // makes exactly 0 count as a round too and become 2.
                float rounds = std::floor(-time / length) + 1;
                loopsDone += int(rounds);
                time += rounds * length;
            }
            if (loopCount > 0 && loopsDone >= loopCount) {
                time = forward ? length : 0;
                step.ended = step.stopped = true;
            }
            break;
        case WrapMode::PING_PONG:
            if (length > 0) {
                time = std::fmod(time, 2 * length);
                if (time < 0) time += 2 * length;
            } else {
                time = 0;
            }
            break;
    }
    if (step.stopped) playing = false;
    step.sampleTime = WrappedTime();
    return step;
}

void AnimationState::Apply(float sampleTime) { clip->Apply(target, sampleTime, memo); }

void AnimationState::Sample() { Apply(WrappedTime()); }

}  // namespace floe
