#include "SmoothDamp.h"

#include <algorithm>

namespace floe {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt) {
    if (dt <= 0) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // A close fit of exp(-x) that stays stable for large steps.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float maxChange = maxSpeed * smoothTime;
    float change = std::clamp(current - target, -maxChange, maxChange);
    float goal = current - change;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float next = goal + (change + temp) * decay;
    if ((target - current > 0) == (next > target)) {  // passed the target: stop there
        next = target;
        velocity = 0;
    }
    return next;
}

}  // namespace floe
