#include "Hero.h"

#include <cmath>
#include <cstdlib>

#include "AudioLink.h"
#include "BearDie.h"
#include "CameraController.h"
#include "Distance.h"
#include "Energy.h"
#include "GameRunner.h"
#include "GameSceneManager.h"
#include "Platform.h"
#include "PlatformPool.h"
#include "RunLink.h"
#include "TriggerLine.h"
#include "TutorialLink.h"
#include "WeatherLink.h"
#include "common/rules/PieceKind.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Armature.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/screens/Relive.h"
#include "game/store/PrefsManager.h"

namespace floe {
namespace {

void ShowChild(GameObject& object, const char* path, bool show) {
    if (GameObject* child = object.FindChild(path)) child->SetActive(show);
}

}  // namespace

void Hero::Load(FieldReader& f) {
    f.Read("autoPlay", autoPlay);
    f.Read("delayTime", delayTime);
    f.Read("bearDie", bearDie);
    f.Read("roleModels", roleModels);
    f.Read("fallPictures", fallPictures);
}

Hero* Hero::Of(GameObject* object) {
    for (GameObject* o = object; o; o = o->Parent())
        if (Hero* hero = o->GetComponent<Hero>()) return hero;
    return nullptr;
}

void Hero::Awake() {
    body = Object().GetComponent<Rigidbody>();
    boxCollider = Object().GetComponent<BoxCollider>();
    blankArea = Object().ChildComponent<BoxCollider>("blank_area");
    roleId = PrefsManager::GetCharacter();
    MakeRoleModel();
    // Role 4's win animation is drawn squeezed; its skeleton makes up for it.
    if (GameObject* win = Object().FindChild("Win"); win && roleId == 4)
        win->GetTransform().localScale = {0.4f, 0.43f, 1};
    vecHero = GetTransform().Position();
    ReStart();
    if (AudioLink* audio = AudioLink::Current()) audio->InitAudio(0);
}

void Hero::Start() {
    if (PlatformPool* pool = PlatformPool::Existing()) pool->HeroPosition(currentIndex);
    if (GameObject* copy = bearDie.Valid() ? bearDie.Instantiate(&GetTransform()) : nullptr) {
        death = Handle<BearDie>(copy->GetComponent<BearDie>());
        copy->SetActive(false);
    }
}

void Hero::MakeRoleModel() {
    const size_t role = size_t(roleId - 1);
    const Prefab* model = role < roleModels.size() ? &roleModels[role] : nullptr;
    if (!model || !model->Valid()) {
        Log::Warning("hero: no model for role " + std::to_string(roleId));
        model = roleModels.empty() ? nullptr : &roleModels.front();
    }
    GameObject* copy = model && model->Valid() ? model->Instantiate(&GetTransform()) : nullptr;
    animator = copy ? copy->GetComponentInChildren<Animator>(true) : nullptr;
    auto* sprite = Object().ChildComponent<SpriteRenderer>("FallDownDie");
    if (sprite && role < fallPictures.size()) sprite->picture.Set(fallPictures[role]);
}

GameObject* Hero::RoleModel() const { return animator ? &animator->Object() : nullptr; }

BearDie* Hero::Death() const { return death.Get(); }

Armature* Hero::Win() const { return armatureComponent.Get(); }

void Hero::ReStart() {
    isGameBegin = isGameOver = false;
    succeeded = false;
    currentIndex = int((vecHero.x - GameController::platformX) / GameController::platformWidth);
    StandReady(vecHero);
    // A restart inside the win's wait for its result must not show that result on the new run.
    if (resultCall) Engine::Current().Calls().Cancel(resultCall);
    resultCall = 0;
    if (Armature* win = armatureComponent.Get()) win->Stop();
    ShowChild(Object(), "Win", false);
    if (Energy* energy = Energy::Existing()) energy->ReStart();
    actions.Clear();
    landings = 0;
}

// ---- contacts and the landing step ----

void Hero::OnCollisionEnter(const Collision& collision) {
    const Collider* touched = collision.otherCollider;
    Platform* piece = Platform::Of(touched);
    // Hazards kill through their own contact; a side wall is met, not landed on; the column
    // the hero hops from may be brushed on the way down a deep drop.
    if (!piece || Platform::IsHazard(touched) || Platform::IsSideWall(touched) || Platform::IsTakeOff(*piece)) return;
    if (pendingCount < MAX_PENDING) pending[pendingCount++] = Handle<Platform>(piece);
}

void Hero::FixedUpdate() { TakeLandings(); }

void Hero::Update() {
    TakeLandings();
    // Until a result screen takes the run over, Escape is the way to play again.
    if (!RunLink::Current() && Input::BackPressed()) RestartGame();
}

void Hero::TakeLandings() {
    int count = pendingCount;
    pendingCount = 0;
    for (int i = 0; i < count; ++i)
        if (Platform* piece = pending[i].Get()) Landing(*piece);
}

void Hero::Landing(Platform& piece) {
    blInit = true;
    Y1Y2Offset(piece);
    if (!isGameBegin || isGameOver) return;
    PlatformPool* pool = PlatformPool::Existing();
    if (!pool) return;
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
        body->SetVelocity(HeroSpeed(currentIndex));
    }
    if (animator && currentIndex % 2 == 0) {
        animator->Play("Idle");
        animator->SetTrigger("ReStart");
    }
    if (TriggerLine* line = TriggerLine::Existing()) line->Reset();
    if (TutorialLink* guide = TutorialLink::Current()) guide->InitGuide(currentIndex + forewardNum);
    pool->HeroPosition(currentIndex);
    if (Distance* distance = Distance::Existing()) distance->InceDistance(1);
    if (WeatherLink* weather = WeatherLink::Current()) weather->HeroIndex(currentIndex);
    if (AudioLink* audio = AudioLink::Current()) audio->ISEndBG();
}

void Hero::Y1Y2Offset(Platform& piece) {
    Vec3 at = GetTransform().Position();
    if (std::fabs(lastY - at.y) >= DIE_HEIGHT) {
        HeroDie(DIE_COLLISION);
        bool undefused = PieceKind::Of(piece.platformType).Hazard() && !piece.preOperation;
        if (piece.index == currentIndex + 1 && !undefused) {
            GameObject* crack = GameObject::Create(Platform::BROKEN, &piece.GetTransform());
            auto* sprite = crack->AddComponent<SpriteRenderer>();
            sprite->SetPicture(LANDING_CRACK);
            sprite->pivot = {0.5f, 1.0f};  // the middle of its top edge
            GameObject* parent = piece.Object().Parent();
            float top = (parent ? parent->GetTransform().Position().y : 0) + 0.95f + float(piece.platformHeight);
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
    return pool->CaculateSpeed(1, std::abs(c), c <= 0, index + 1 == pool->EndIndex());
}

void Hero::DisableTip(int index) {
    if (isGameBegin) PlayerActions::DisableTip(index);
}

// ---- the run ----

void Hero::StartGame() {
    if (!blInit || isGameOver || isGameBegin) return;
    TutorialLink* guide = TutorialLink::Current();
    if (guide && !guide->CanStart()) return;
    if (guide) {
        guide->GameStart([life = LifeToken(), this] {
            if (!life.expired()) GameStart();
        });
    } else {
        GameStart();
    }
}

void Hero::GameStart() {
    if (isGameBegin || isGameOver) return;
    if (body) body->SetVelocity(HeroSpeed(currentIndex));
    isGameBegin = true;
    if (animator) animator->SetBool("Trigger", true);
    Engine::Current().Calls().Delay(
        delayTime,
        [] {
            if (AudioLink* audio = AudioLink::Current()) audio->PlayBG();
        },
        this);
    PrefsManager::SetUnlimitedTryTimes();
}

void Hero::HeroDie(DieType type) {
    if (isGameOver) return;
    isGameOver = true;
    endedBy = type;
    if (body) body->SetVelocity({0, 0});
    for (int i = 1; i <= 3; ++i) DisableTip(currentIndex + i);
    if (AudioLink* audio = AudioLink::Current()) audio->PlayFail();

    if (animator) animator->speed = 0;
    if (boxCollider) boxCollider->SetEnabled(false);
    if (blankArea) blankArea->SetEnabled(false);
    GameObject* model = RoleModel();
    Vec3 at = model ? model->GetTransform().Position() : GetTransform().Position();
    if (type == DIE_COLLISION && model) model->SetActive(false);
    if (BearDie* d = death.Get()) {
        d->Object().SetActive(true);
        d->Play(body, at, type);
    }

    if (GameSceneManager::InTest()) {
        GameRunner::Instance()->Wait(TEST_RETURN_DELAY, [] {
            if (GameSceneManager* manager = GameSceneManager::Existing()) manager->ReturnToEditor();
        });
        return;
    }
    RunLink* run = RunLink::Current();
    if (run) run->GameOver(false);
    PlatformPool* pool = PlatformPool::Existing();
    if (!pool || !pool->CanRelive()) {
        PrefsManager::SetUnlimitedDieTimes();
        SaveRun();
    }
}

void Hero::SaveRun() {
    if (Distance* distance = Distance::Existing()) distance->SaveData();
}

void Hero::ReliveShow() {
    if (!isGameOver || succeeded || GameSceneManager::InTest()) return;
    PlatformPool* pool = PlatformPool::Existing();
    if (!pool || !pool->CanRelive()) {
        ShowR1();
        return;
    }
    // Without an offer panel a relive cannot be taken: the run ends as declined.
    Relive* offer = Relive::Existing();
    if (!offer) {
        ReliveCancel();
        return;
    }
    offer->Show([life = LifeToken(), this] {
        if (!life.expired()) ReliveCancel();
    });
}

void Hero::ReliveCancel() {
    PrefsManager::SetUnlimitedDieTimes();
    SaveRun();
    ShowR1();
}

float Hero::Progress(int distance, int platLength) {
    if (platLength <= 3) return 0;
    return float(distance) * 100.0f / float(platLength - 3);
}

void Hero::ShowResult() {
    resultCall = 0;
    ShowR1();
}

void Hero::ShowR1() {
    RunLink* run = RunLink::Current();
    PlatformPool* pool = PlatformPool::Existing();
    Distance* distance = Distance::Existing();
    float progress = Progress(distance ? distance->Number() : 0, pool ? pool->PlatLength() : 0);
    if (Armature* win = armatureComponent.Get(); win && win->IsPlaying()) {
        win->Stop();
        ShowChild(Object(), "Win", false);
        progress = 100;
    }
    if (run) run->ShowResult(progress);
    if (body) body->SetType(BodyType::STATIC);
    if (WeatherLink* weather = WeatherLink::Current()) weather->Reset();
}

void Hero::HeroSuccess() {
    if (isGameOver) return;
    isGameOver = true;
    succeeded = true;
    SaveRun();
    if (AudioLink* audio = AudioLink::Current()) audio->PlayWin();
    if (body) body->SetVelocity({0, 0});
    if (animator) animator->speed = 0;
    if (GameObject* model = RoleModel()) model->SetActive(false);
    ShowWin();
    resultCall = Engine::Current().Calls().Delay(
        RESULT_DELAY, [this] { ShowResult(); }, this);
    if (RunLink* run = RunLink::Current()) run->GameOver(true);
}

void Hero::ShowWin() {
    GameObject* host = Object().FindChild("Win");
    if (!host) return;
    if (!armatureComponent.Get() && !winTried) {
        winTried = true;
        std::string name = "win" + std::to_string(roleId);
        auto* armature = host->AddComponent<Armature>();
        if (Status loaded = armature->Load("Skeletal/" + name + "/" + name + "_ske", WIN_SCALE); loaded) {
            armatureComponent = Handle<Armature>(armature);
        } else {
            Log::Warning("win animation: " + loaded.ErrorMessage());
            host->DestroyComponent(armature);
        }
    }
    Armature* win = armatureComponent.Get();
    if (!win) return;
    host->GetTransform().localPosition = {0, 0, 0};
    host->SetActive(true);
    win->Play("Play");
}

void Hero::RestartGame() {
    if (!isGameBegin || !isGameOver) return;
    if (PlatformPool* pool = PlatformPool::Existing()) pool->ReStart(currentIndex);
    ReStart();
    if (CameraController* camera = CameraController::Existing()) camera->ReStart();
    if (TriggerLine* line = TriggerLine::Existing()) line->ReStart();
    if (Distance* distance = Distance::Existing()) distance->ReStart();
    if (TutorialLink* guide = TutorialLink::Current()) guide->ReStart();
    if (AudioLink* audio = AudioLink::Current()) audio->InitAudio(0);
    if (Relive* offer = Relive::Existing()) offer->ReStart();
}

// ---- relive ----

void Hero::GameRelive() {
    PlatformPool* pool = PlatformPool::Existing();
    if (!pool || !isGameOver || succeeded) return;
    pool->GameRelive(currentIndex);
    ReliveSet(pool->ReliveIndex());
    PlatformHeightChange(currentIndex + 1);
    if (CameraController* camera = CameraController::Existing()) camera->Relive();
    if (TriggerLine* line = TriggerLine::Existing()) line->ReStart();
    if (Distance* distance = Distance::Existing()) distance->Relive(currentIndex);
    if (TutorialLink* guide = TutorialLink::Current()) guide->ReStart();
    if (WeatherLink* weather = WeatherLink::Current()) weather->Reset();
}

void Hero::ReliveSet(int reliveIndex) {
    currentIndex = reliveIndex;
    StandReady({vecHero.x + float(currentIndex - startIndex) * GameController::platformWidth, vecHero.y, vecHero.z});
    if (Energy* energy = Energy::Existing()) energy->Relive(currentIndex);
    actions.ForgetFrom(currentIndex + forewardNum);
    if (AudioLink* audio = AudioLink::Current())
        audio->InitAudio(float(currentIndex - startIndex) * GameController::platformT);
    isGameBegin = false;
}

void Hero::StandReady(Vec3 at) {
    if (body) {
        body->SetType(BodyType::DYNAMIC);
        body->SetVelocity({0, 0});
    }
    blInit = false;
    endedBy.reset();
    GetTransform().SetPosition(at);
    lastY = 0;
    if (boxCollider) boxCollider->SetEnabled(true);
    if (blankArea) blankArea->SetEnabled(true);
    if (animator) {
        animator->Object().SetActive(true);
        animator->speed = 1;
        animator->SetBool("Trigger", false);
        animator->Play("Idle");
        animator->SetTrigger("ReStart");
    }
    ShowChild(Object(), "FallDownDie", false);
    if (BearDie* d = death.Get()) d->Stop();
    pendingCount = 0;
}

void Hero::ReliveGameStart() {
    isGameOver = false;
    StartGame();
}

}  // namespace floe
