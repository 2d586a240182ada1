// Reads the touch screen once a frame in the game scene: a touch on the right half raises, on
// the left half lowers, two fingers give the two-finger action; before the run the first touch
// starts it. Also notices the hero falling below the water line.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/SingleInstance.h"

namespace floe {

class ButtonAction : public SingleInstance<ButtonAction> {
public:
    static constexpr const char* INSTANCE_NAME = "ButtonAction";
    static constexpr float TAP_BLOCK = 0.05f;  // seconds a two-finger action blocks the next

    void Awake() override;
    void Update() override;

    void UpButton();
    void DownButton();
    void DoubleTap();
    void StartGame();
    void RestartGame();

    Vec2 VecLeft() const { return vecLeft; }
    Vec2 VecRight() const { return vecRight; }
    bool IsTap() const { return isTap; }

private:
    void TwoFingers(Vec2 first, Vec2 second, bool blockNow);
    void ClearTapLater();

    bool isTouchScreen = false;
    bool isTap = false;
    Vec2 vecLeft;
    Vec2 vecRight;
};

}  // namespace floe
