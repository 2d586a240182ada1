// The bear's win animation on the hero's child "Win": the role's skeletal data "win" + role,
// built on the first success (one that cannot be built is reported once), played at every
// success and hidden again by the result or a restart.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace floe {

class Armature;
class GameObject;

class WinAnimation {
public:
    static constexpr float SCALE = 0.01f;  // skeleton units per world unit
    // Role 4's win animation is drawn squeezed; its host's scale makes up for it.
    static constexpr int SQUEEZED_ROLE = 4;
    static constexpr Vec3 SQUEEZED_ROLE_SCALE{0.4f, 0.43f, 1};

    // Finds the host "Win" under `hero` for `roleId` (nothing is built yet).
    void Prepare(GameObject& hero, int roleId);
    // Builds it on first use, shows it and plays its clip "Play".
    void Play();
    // Stops and hides it (a restart).
    void Stop();
    // Stops and hides it when it is still playing; whether it was (the result then reports 100).
    bool StopIfPlaying();

    // The animation, once a success has built it.
    Armature* Get() const;

private:
    GameObject* host = nullptr;  // a child of the hero
    int role = 1;
    Handle<Armature> armature;
    bool tried = false;
};

}  // namespace floe
