/*
 * Turns contacts into hops. OnCollisionEnter runs the height check at once and queues the piece;
 * the next FixedUpdate or Update empties the queue into Landing. Landing moves currentIndex, deals
 * with the columns ahead, launches the bear with HeroSpeed and then tells the pool, the counters
 * and the other listeners. A queued piece counts only while the run has begun and is not over, so
 * a death in between cancels its landing.
 */
#include "Hero.h"

#include <cmath>
#include <cstdlib>

#include "AudioLink.h"
#include "BearDie.h"
#include "Distance.h"
#include "GameSceneManager.h"
#include "Platform.h"
#include "PlatformPool.h"
#include "RunLink.h"
#include "TriggerLine.h"
#include "TutorialLink.h"
#include "WeatherLink.h"
#include "common/rules/PieceKind.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/store/PrefsManager.h"

namespace floe {

void Hero::Load(FieldReader& f) {
    f.Read("autoPlay", autoPlay);
    f.Read("delayTime", delayTime);
    f.Read("bearDie", bearDie);
    f.Read("roleModels", roleModels);
    f.Read("fallPictures", fallPictures);
}

Hero* Hero::Of(GameObject* object) {
    // The search begins at the object itself and climbs, so the nearest hero is found; a null
    // object ends it at once.
    for (GameObject* o = object; o; o = o->Parent())
        if (Hero* hero = o->GetComponent<Hero>()) return hero;
    return nullptr;
}

void Hero::Awake() {
    body = Object().GetComponent<Rigidbody>();
    boxCollider = Object().GetComponent<BoxCollider>();
    blankArea = Object().ChildComponent<BoxCollider>("blank_area");
    roleId = PrefsManager::GetCharacter();
    model.Make(Object(), roleId, roleModels, fallPictures);
    win.Prepare(Object(), roleId);
    vecHero = GetTransform().Position();
    // Needs the body, the colliders, the model and vecHero set above. vecHero is the scene
    // position that each restart returns to.
    ReStart();
    if (AudioLink* audio = AudioLink::Current()) audio->InitAudio(0);
}

void Hero::Start() {
    if (PlatformPool* pool = PlatformPool::Existing()) pool->HeroPosition(currentIndex);
    if (GameObject* copy = bearDie.Valid() ? bearDie.Instantiate(&GetTransform()) : nullptr) {
        death = Handle<BearDie>(copy->GetComponent<BearDie>());
        // The copy stays inactive until HeroDie wakes it and plays it.
        copy->SetActive(false);
    }
}

GameObject* Hero::RoleModel() const { return model.Object(); }

BearDie* Hero::Death() const { return death.Get(); }

Armature* Hero::Win() const { return win.Get(); }

// ---- contacts and the landing step ----

void Hero::OnCollisionEnter(const Collision& collision) {
    const Collider* touched = collision.otherCollider;
    Platform* piece = Platform::Of(touched);
    if (!piece) return;
    ContactCheck(*piece);
    // Hazards kill through their own contact; a side wall is met, not landed on; the column
    // the hero hops from may be brushed on the way down a deep drop.
    if (Platform::IsHazard(touched) || Platform::IsSideWall(touched) || Platform::IsTakeOff(*piece)) return;
    QueueLanding(*piece);
}

void Hero::ContactCheck(Platform& piece) {
    // StartGame refuses to run until this is set; StandReady clears it whenever the hero is put
    // somewhere else.
    blInit = true;
    Y1Y2Offset(piece);
}

void Hero::QueueLanding(Platform& piece) {
    // Two standable pieces at one step of a column are touched together: one landing.
    for (int i = 0; i < pendingCount; ++i)
        if (const Platform* queued = pending[i].Get(); queued && queued->index == piece.index) return;
    // With all MAX_PENDING slots taken, a further contact is not queued and makes no landing.
    if (pendingCount < MAX_PENDING) pending[pendingCount++] = Handle<Platform>(&piece);
}

void Hero::FixedUpdate() { TakeLandings(); }

void Hero::Update() {
    TakeLandings();
    // Until a result screen takes the run over, Escape is the way to play again.
    if (!RunLink::Current() && Input::BackPressed()) RestartGame();
}

void Hero::TakeLandings() {
    int count = pendingCount;
    // Cleared before the landings run, so the Update that follows a FixedUpdate cannot take the
    // same contacts again.
    pendingCount = 0;
    for (int i = 0; i < count; ++i)
        if (Platform* piece = pending[i].Get()) Landing(*piece);
}

void Hero::Landing(Platform& piece) {
    if (!isGameBegin || isGameOver) return;
    PlatformPool* pool = PlatformPool::Existing();
    if (!pool) return;
    // Recorded ahead of the end platform check, so the last landing is counted and timed too,
    // though it launches no hop.
    ++landings;
    landingTime = Engine::Current().Clock().FixedTime();
    landingAt = GetTransform().Position();
    currentIndex = piece.index;
    if (currentIndex == pool->EndIndex()) return;  // the end platform handles success
    DisableTip(currentIndex + 1);
    PlatformHeightChange(currentIndex + 1);
    if (GameSceneManager::InTest()) autoPlay = true;
    if (autoPlay) AutoPlay();
    if (body) {
        body->SetVelocity({0, 0});
        // Comes after the steps on the columns above, because HeroSpeed reads the column left and
        // the one reached: from column 4 it reads 4 and 5.
        body->SetVelocity(HeroSpeed(currentIndex));
    }
    if (currentIndex % 2 == 0) model.Idle();
    if (TriggerLine* line = TriggerLine::Existing()) line->Reset(currentIndex);
    if (TutorialLink* guide = TutorialLink::Current()) guide->InitGuide(currentIndex + forewardNum);
    pool->HeroPosition(currentIndex);
    if (Distance* distance = Distance::Existing()) distance->InceDistance(1);
    if (WeatherLink* weather = WeatherLink::Current()) weather->HeroIndex(currentIndex);
    if (AudioLink* audio = AudioLink::Current()) audio->ISEndBG();
}

void Hero::Y1Y2Offset(Platform& piece) {
    Vec3 at = GetTransform().Position();
    // The distance is absolute, so a climb kills as a fall does. With lastY at 0, a contact at y
    // -1.5 is deadly and one at -1.4 is not.
    if (std::fabs(lastY - at.y) >= DIE_HEIGHT) {
        HeroDie(DIE_COLLISION);
        bool undefused = PieceKind::Of(piece.platformType).Hazard() && !piece.preOperation;
        // HeroDie leaves currentIndex alone, so this still means the column being hopped to. A
        // hazard whose preOperation is unset gets no crack.
        if (piece.index == currentIndex + 1 && !undefused) {
            GameObject* crack = GameObject::Create(Platform::BROKEN, &piece.GetTransform());
            auto* sprite = crack->AddComponent<SpriteRenderer>();
            sprite->SetPicture(LANDING_CRACK);
            sprite->pivot = LANDING_CRACK_PIVOT;
            GameObject* parent = piece.Object().Parent();
            // One height step is one world unit: with the parent at y 0 and a platformHeight of 2,
            // the crack sits at 0 + 0.95 + 2 = 2.95.
            float top =
                (parent ? parent->GetTransform().Position().y : 0) + LANDING_CRACK_BASE + float(piece.platformHeight);
            crack->GetTransform().SetPosition({at.x, top, at.z});
        }
    }
    lastY = at.y;
}

// ---- the launch ----

Vec2 Hero::HeroSpeed(int index) const {
    PlatformPool* pool = PlatformPool::Existing();
    if (!pool) return {};
    int c = ColumnRules::Drop(launchFrom.Read(*pool, index), launchTo.Read(*pool, index + 1));
    // The size and the direction of the drop go in separately: c = -2 passes 2 and true, 0 passes
    // 0 and true, 2 passes 2 and false.
    return pool->CaculateSpeed(1, std::abs(c), c <= 0, index + 1 == pool->EndIndex());
}

void Hero::DisableTip(int index) {
    // isGameBegin stays set through a death, so HeroDie can still put out the hints ahead.
    if (isGameBegin) PlayerActions::DisableTip(index);
}

}  // namespace floe
