#include "GameClock.h"

#include <algorithm>

namespace floe {

int GameClock::BeginFrame(float realSeconds) {
    realSeconds = std::max(realSeconds, 0.0f);
    ++frameCount;
    unscaledDelta = realSeconds;
    deltaTime = realSeconds * timeScale;
    realTime += realSeconds;
    gameTime += deltaTime;
    stepDebt += deltaTime;
    // A small tolerance so 0.02 s of accumulated float time is not lost to rounding.
    int steps = 0;
    while (stepDebt + 1e-7 >= FIXED_STEP && steps < MAX_STEPS_PER_FRAME) {
        stepDebt -= FIXED_STEP;
        ++steps;
    }
    if (steps == MAX_STEPS_PER_FRAME) stepDebt = std::min(stepDebt, double(FIXED_STEP));
    return steps;
}

}  // namespace floe
