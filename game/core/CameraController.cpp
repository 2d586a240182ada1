/*
 * Follows the hero along x on physics steps, while y keeps its value from Awake and z is left
 * alone.
 */
#include "CameraController.h"

#include <cmath>

#include "Hero.h"
#include "StatLink.h"
#include "engine/core/GameObject.h"

namespace floe {

void CameraController::Awake() {
    hero = GameObject::Find("Hero");
    y = GetTransform().Position().y;
    // A hero starting at x -2.56 gives an offset of 2.56, so the view's centre begins at x 0.
    if (hero) offsetX = std::fabs(hero->GetTransform().Position().x);
}

void CameraController::Start() {
    if (StatLink* stats = StatLink::Current()) stats->CountGame();
}

void CameraController::FixedUpdate() {
    Hero* h = hero ? hero->GetComponent<Hero>() : nullptr;
    if (!blMove || !h || h->IsGameOver()) return;
    Follow();
}

void CameraController::Follow() {
    if (!hero) return;
    Vec3 at = GetTransform().Position();
    at.x = hero->GetTransform().Position().x + offsetX;
    at.y = y;
    GetTransform().SetPosition(at);
}

void CameraController::Relive() {
    blMove = true;
    Follow();
}

}  // namespace floe
