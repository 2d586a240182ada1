// The trap on a piece (kinds 7 and 8), on the piece's child "Trap": its collider on the walking
// surface kills (the "Trap" object carries DieCollision) until a two-finger action springs it.
#pragma once

#include "engine/core/Component.h"

namespace floe {

class Armature;
class GameObject;

class TrapBottom : public Component {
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
    GameObject* highlight = nullptr;     // "xianjingfaguang"
    GameObject* highlightOff = nullptr;  // its look "xianjingfaguang"
    GameObject* highlightOn = nullptr;   // its look "xianjingfaguang_on"
    GameObject* pieceGlow = nullptr;     // the piece's own "faguang"
    GameObject* trapAnim = nullptr;
    Armature* animation = nullptr;
};

}  // namespace floe
