#include "GameClock.h"

#include <algorithm>

namespace floe {

int GameClock::BeginFrame(float realSeconds) {
    realSeconds = std::max(realSeconds, 0.0f);
    ++frameCount;
    unscaledDelta = realSeconds;
    const float scaled = realSeconds * timeScale;
    double advance = scaled;
    if (auto paced = pacer.lock()) {
        double answer = paced->Pace(*this, advance);
        advance = scaled > 0 ? std::max(answer, 0.0) : 0.0;
    }
    stepDebt += advance;
    // A small tolerance so 0.02 s of accumulated float time is not lost to rounding.
    int steps = 0;
    while (stepDebt + 1e-7 >= FIXED_STEP && steps < MAX_STEPS_PER_FRAME) {
        stepDebt -= FIXED_STEP;
        ++steps;
    }
    // What the steps cannot take is dropped from game time too, so game time stays the
    // physics' time (hops are timed by the steps and matched to the music by game time).
    if (steps == MAX_STEPS_PER_FRAME && stepDebt > FIXED_STEP) {
        advance -= stepDebt - FIXED_STEP;
        stepDebt = FIXED_STEP;
    }
    deltaTime = float(advance);
    realTime += realSeconds;
    gameTime += advance;
    return steps;
}

}  // namespace floe
