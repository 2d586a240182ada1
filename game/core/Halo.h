// The feedback rings at the touch points: the left and the right ring, each played with the
// "valid" look when the action changed something and the "invalid" look otherwise.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/SingleInstance.h"

namespace floe {

class GameObject;

class Halo : public SingleInstance<Halo> {
public:
    static constexpr const char* INSTANCE_NAME = "Halo";
    static constexpr const char* VALID_CLIP = "HaloValid";
    static constexpr const char* INVALID_CLIP = "Halo";

    void Awake() override;
    void Start() override;

    // At the touch input's last left or right touch.
    void ShowLeft(bool effect);
    void ShowRight(bool effect);
    // At an explicit world position.
    void ShowLeft(bool effect, Vec3 world);
    void ShowRight(bool effect, Vec3 world);
    void PauseHide();

    Color Valid() const { return valid; }
    Color Invalid() const { return invalid; }

private:
    void Show(GameObject* ring, bool effect, Vec3 world);
    Vec3 ToWorld(Vec2 screen, const GameObject* ring) const;

    GameObject* left = nullptr;
    GameObject* right = nullptr;
    Color valid;
    Color invalid;
};

}  // namespace floe
