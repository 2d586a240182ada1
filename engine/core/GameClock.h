// Game time and real time. Game time runs at the time scale; at 0 it stands still, and with
// it physics steps and scheduled game-time calls. Real time always runs.
#pragma once

namespace floe {

class GameClock {
public:
    static constexpr float FIXED_STEP = 0.02f;
    static constexpr int FRAME_RATE = 45;
    static constexpr float FRAME_TIME = 1.0f / FRAME_RATE;

    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale) { timeScale = scale < 0 ? 0 : scale; }

    double Time() const { return gameTime; }          // scaled seconds since start
    double RealTime() const { return realTime; }      // unscaled seconds since start
    float DeltaTime() const { return deltaTime; }     // scaled seconds of this frame
    float UnscaledDeltaTime() const { return unscaledDelta; }
    double FixedTime() const { return fixedTime; }
    long FrameCount() const { return frameCount; }

    // Advances the clocks by one frame of realSeconds; returns how many physics steps are due.
    int BeginFrame(float realSeconds);
    void CompleteFixedStep() { fixedTime += FIXED_STEP; }

private:
    static constexpr int MAX_STEPS_PER_FRAME = 8;  // a long stall must not snowball
    float timeScale = 1;
    double gameTime = 0, realTime = 0, fixedTime = 0;
    double stepDebt = 0;
    float deltaTime = 0, unscaledDelta = 0;
    long frameCount = 0;
};

}  // namespace floe
