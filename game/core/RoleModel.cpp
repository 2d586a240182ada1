/*
 * Puts the role's model under the hero and drives its Animator through the run. Make has to come
 * first: the other methods work on the animator it finds and do nothing without one.
 */
#include "RoleModel.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace floe {

void RoleModel::Make(GameObject& hero, int roleId, const std::vector<Prefab>& models,
                     const std::vector<PictureRef>& fallPictures) {
    // Role 1 is index 0. A roleId of 0 wraps to a huge index, fails both size tests and so gets
    // the first template and no new fall picture.
    const size_t role = size_t(roleId - 1);
    const Prefab* model = role < models.size() ? &models[role] : nullptr;
    if (!model || !model->Valid()) {
        Log::Warning("hero: no model for role " + std::to_string(roleId));
        model = models.empty() ? nullptr : &models.front();
    }
    GameObject* copy = model && model->Valid() ? model->Instantiate(&hero.GetTransform()) : nullptr;
    animator = copy ? copy->GetComponentInChildren<Animator>(true) : nullptr;
    auto* sprite = hero.ChildComponent<SpriteRenderer>("FallDownDie");
    if (sprite && role < fallPictures.size()) sprite->picture.Set(fallPictures[role]);
}

GameObject* RoleModel::Object() const { return animator ? &animator->Object() : nullptr; }

void RoleModel::StandReady() {
    if (!animator) return;
    animator->Object().SetActive(true);
    // Undoes Freeze, as the line above undoes Hide; Idle alone would leave a frozen model standing
    // still.
    animator->speed = 1;
    animator->SetBool("Trigger", false);
    Idle();
}

void RoleModel::StartHopping() {
    if (animator) animator->SetBool("Trigger", true);
}

void RoleModel::Idle() {
    if (!animator) return;
    animator->Play("Idle");
    animator->SetTrigger("ReStart");
}

void RoleModel::Freeze() {
    if (animator) animator->speed = 0;
}

void RoleModel::Hide() {
    if (GameObject* model = Object()) model->SetActive(false);
}

}  // namespace floe
