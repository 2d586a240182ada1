#include "Platform.h"

#include "CameraController.h"
#include "DieCollision.h"
#include "Distance.h"
#include "GameController.h"
#include "Hero.h"
#include "PlatformPool.h"
#include "Stampede.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"

namespace floe {
namespace {
constexpr const char* RELIVE = "Relive";
constexpr int STOP_CAMERA_BEFORE_END = 5;  // columns before the end column
// A side crack sits a little above the hero's feet, in front of the piece.
constexpr float SIDE_CRACK_RISE = 0.2f;
constexpr float SIDE_CRACK_IN_FRONT = 1;
}  // namespace

Platform* Platform::Of(const Collider* collider) {
    if (!collider) return nullptr;
    // The walk includes the collider's own object, so colliders on child objects still lead to
    // their piece.
    for (GameObject* o = &collider->Object(); o; o = o->Parent())
        if (Platform* p = o->GetComponent<Platform>()) return p;
    return nullptr;
}

bool Platform::IsSideWall(const Collider* collider) { return collider && collider->Object().Name() == BLANK_AREA; }

bool Platform::IsHazard(const Collider* collider) {
    if (!collider) return false;
    for (GameObject* o = &collider->Object(); o; o = o->Parent()) {
        // Tested before Platform on each object, so a DieCollision on the piece itself counts; the
        // walk then stops at the piece, and nothing above it can make it a hazard.
        if (o->GetComponent<DieCollision>()) return true;
        if (o->GetComponent<Platform>()) return false;
    }
    return false;
}

bool Platform::IsTakeOff(const Platform& piece) {
    Hero* hero = Hero::Existing();
    return hero && hero->IsGameBegin() && !hero->IsGameOver() && piece.index == hero->CurrentIndex();
}

void Platform::OnCollisionEnter(const Collision& collision) {
    Hero* hero = Hero::Of(collision.other);
    if (!hero) return;
    // The height check first: a fatal drop is a death even where the contact is the end column.
    hero->ContactCheck(*this);
    if (hero->IsGameOver()) return;
    if (IsHazard(collision.ownCollider) || IsTakeOff(*this)) return;
    PlatformPool* pool = PlatformPool::Existing();
    if (pool && index == pool->EndIndex()) {
        if (Distance* distance = Distance::Existing()) distance->SetNumber(index - GameController::startIndex);
        hero->HeroSuccess();
    } else if (IsSideWall(collision.ownCollider)) {
        AddSideCrack(*hero);
        // Met flat, the wall sends the hero back onto its own column, which would launch it
        // into the wall again for ever: hitting a wall ends the run.
        hero->HeroDie(DIE_COLLISION);
    } else {
        Vec3 at = hero->GetTransform().Position();
        at.x = GetTransform().Position().x;
        hero->GetTransform().SetPosition(at);
        if (added == RELIVE)
            if (GameObject* light = Object().FindChild("Light")) light->SetActive(true);
    }
    afterContact = true;
    contactFrame = Engine::Current().Clock().FrameCount();
}

void Platform::Update() {
    // A contact in frame 100 is handled in frame 101 at the earliest, whichever of the two calls
    // runs first in a frame. Clearing the flag gives one follow-up per contact.
    if (!afterContact || Engine::Current().Clock().FrameCount() <= contactFrame) return;
    afterContact = false;
    if (Stampede* sinking = Object().GetComponent<Stampede>()) sinking->Show();
    PlatformPool* pool = PlatformPool::Existing();
    // The match is exact: with the end at column 40, only a contact on column 35 stops the camera.
    if (pool && pool->EndIndex() == index + STOP_CAMERA_BEFORE_END)
        if (CameraController* camera = CameraController::Existing()) camera->StopMove();
}

void Platform::AddSideCrack(const Hero& hero) {
    GameObject* crack = GameObject::Create(BROKEN, &GetTransform());
    auto* sprite = crack->AddComponent<SpriteRenderer>();
    sprite->SetPicture(SIDE_CRACK);  // pivot at its centre
    Vec3 piece = GetTransform().Position();
    crack->GetTransform().SetPosition(
        {piece.x, hero.GetTransform().Position().y + SIDE_CRACK_RISE, piece.z - SIDE_CRACK_IN_FRONT});
    Vec3& local = crack->GetTransform().localPosition;
    if (local.y > SIDE_CRACK_MAX_Y) local.y = SIDE_CRACK_MAX_Y;
}

}  // namespace floe
