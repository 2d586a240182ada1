/*
 * Moves a touch ring to a world position, colours it and plays the clip for a valid or an invalid
 * action. The calls without a position take the last touch from the input and convert it at the
 * ring's depth; both forms end in Show.
 */
#include "Halo.h"

#include "ButtonAction.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace floe {
namespace {
SpriteRenderer* RingPicture(const GameObject* ring) { return ring ? ring->GetComponent<SpriteRenderer>() : nullptr; }
}  // namespace

void Halo::Awake() {
    left = Object().FindChild("Left");
    right = Object().FindChild("Right");
}

void Halo::Start() {
    // The scene's own colours serve as the two looks: the right ring gives the valid one, the left
    // ring the invalid one. They are read here before Show paints over them.
    if (SpriteRenderer* r = RingPicture(right)) valid = r->color;
    if (SpriteRenderer* l = RingPicture(left)) invalid = l->color;
}

Vec3 Halo::ToWorld(Vec2 screen, const GameObject* ring) const {
    float z = ring ? ring->GetTransform().Position().z : 0;
    Camera* camera = Camera::Main();
    // Without a camera the ring goes to the world origin at its own depth.
    return camera ? camera->ScreenToWorld(screen, z) : Vec3{0, 0, z};
}

void Halo::ShowLeft(bool effect) {
    ButtonAction* input = ButtonAction::Existing();
    ShowLeft(effect, ToWorld(input ? input->VecLeft() : Vec2{}, left));
}

void Halo::ShowRight(bool effect) {
    ButtonAction* input = ButtonAction::Existing();
    ShowRight(effect, ToWorld(input ? input->VecRight() : Vec2{}, right));
}

void Halo::ShowLeft(bool effect, Vec3 world) { Show(left, effect, world); }
void Halo::ShowRight(bool effect, Vec3 world) { Show(right, effect, world); }

void Halo::Show(GameObject* ring, bool effect, Vec3 world) {
    if (!ring) return;
    world.z = ring->GetTransform().Position().z;  // the ring keeps its own depth
    ring->GetTransform().SetPosition(world);
    if (SpriteRenderer* picture = RingPicture(ring)) picture->color = effect ? valid : invalid;
    if (auto* animation = ring->GetComponent<Animation>()) {
        const char* clip = effect ? VALID_CLIP : INVALID_CLIP;
        // Rewound first, so a quick second touch plays the clip from its beginning.
        animation->Rewind(clip);
        animation->Play(clip);
    }
}

void Halo::PauseHide() {
    for (GameObject* ring : {left, right}) {
        if (!ring) continue;
        if (auto* animation = ring->GetComponent<Animation>()) animation->Stop();
        if (SpriteRenderer* picture = RingPicture(ring)) picture->color = valid;
    }
}

}  // namespace floe
