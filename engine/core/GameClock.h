// Game time and real time. Game time runs at the time scale; at 0 it stands still, and with
// it physics steps and scheduled game-time calls. Real time always runs. A pacer (the music a
// run keeps time with) may bend how far game time moves in a frame.
#pragma once

#include <memory>

namespace floe {

class GameClock {
public:
    // Asked once a frame, before the physics steps, how far game time moves: `advance` is the
    // frame's scaled time; the answer replaces it. A negative answer counts as 0, and while the
    // time scale is 0 game time stands still whatever the answer.
    class Pacer {
    public:
        virtual ~Pacer() = default;
        virtual double Pace(const GameClock& clock, double advance) = 0;
    };

    static constexpr float FIXED_STEP = 0.02f;
    static constexpr int FRAME_RATE = 45;
    static constexpr float FRAME_TIME = 1.0f / FRAME_RATE;

    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale) { timeScale = scale < 0 ? 0 : scale; }

    double Time() const { return gameTime; }       // scaled seconds since start
    double RealTime() const { return realTime; }   // unscaled seconds since start
    float DeltaTime() const { return deltaTime; }  // scaled seconds of this frame
    float UnscaledDeltaTime() const { return unscaledDelta; }
    double FixedTime() const { return fixedTime; }
    long FrameCount() const { return frameCount; }

    // Held weakly: a pacer that is gone no longer paces.
    void SetPacer(std::weak_ptr<Pacer> pacer) { this->pacer = std::move(pacer); }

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
    std::weak_ptr<Pacer> pacer;
};

}  // namespace floe
