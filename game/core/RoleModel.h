// The chosen role's bear under the hero: made from the role's template (the first template
// when the role has none), with its animator and the role's picture on "FallDownDie".
#pragma once

#include <vector>

#include "engine/core/Prefab.h"
#include "engine/render/PictureRef.h"

namespace floe {

class Animator;
class GameObject;

class RoleModel {
public:
    // Makes the model of `roleId` (1 to 4) as a child of `hero`.
    void Make(GameObject& hero, int roleId, const std::vector<Prefab>& models,
              const std::vector<PictureRef>& fallPictures);

    // The model's object, or nullptr when no template could be made.
    GameObject* Object() const;

    // Shown, animated, idle and not hopping: the hero stands ready.
    void StandReady();
    // The hops' animation begins (the run starts).
    void StartHopping();
    // Back to idle at a landing.
    void Idle();
    // Holds the animation where it is (death and success).
    void Freeze();
    void Hide();

private:
    Animator* animator = nullptr;  // on the model, which lives as long as the hero
};

}  // namespace floe
