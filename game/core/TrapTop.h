// A hanging icicle (kinds 9 and 10): its collider at the tip kills (the icicle carries
// DieCollision); a two-finger action breaks a kind-10 icicle, which is harmless from then on.
#pragma once

#include "engine/core/Component.h"

namespace floe {

class Armature;
class GameObject;

class TrapTop : public Component {
public:
    static constexpr const char* BREAK_CLIP = "Break";

    void Awake() override;

    void ReStart();
    void HighLightReset();
    void Play();

    // Its collider is in place: the hazard still kills.
    bool Armed() const;

private:
    GameObject* xianjing = nullptr;
    GameObject* faguang = nullptr;
    GameObject* faguangOff = nullptr;
    GameObject* faguangOn = nullptr;
    GameObject* trapAnim = nullptr;
    Armature* animation = nullptr;
};

}  // namespace floe
