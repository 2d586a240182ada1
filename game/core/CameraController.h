// The main camera's follower: keeps the hero at its start distance left of the view's centre
// while the run goes on; stops five columns before the end and picks the hero up again on a
// restart or relive. Its start counts the statistics step of a game played with or without
// a chosen name.
#pragma once

#include "engine/core/SingleInstance.h"

namespace floe {

class GameObject;

class CameraController : public SingleInstance<CameraController> {
public:
    static constexpr const char* INSTANCE_NAME = "CameraController";

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    void StopMove() { blMove = false; }
    void ReStart() { blMove = true; }
    void Relive();

    bool BlMove() const { return blMove; }
    float OffsetX() const { return offsetX; }

private:
    void Follow();

    GameObject* hero = nullptr;
    float y = 0;
    float offsetX = 0;
    bool blMove = true;
};

}  // namespace floe
