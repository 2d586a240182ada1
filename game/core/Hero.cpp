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
#include "ReliveLink.h"
#include "RunLink.h"
#include "TriggerLine.h"
#include "TutorialLink.h"
#include "WeatherLink.h"
#include "common/rules/PieceKind.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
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
    model.Make(Object(), roleId, roleModels, fallPictures);
    win.Prepare(Object(), roleId);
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

GameObject* Hero::RoleModel() const { return model.Object(); }

BearDie* Hero::Death() const { return death.Get(); }

Armature* Hero::Win() const { return win.Get(); }

void Hero::ReStart() {
    isGameBegin = isGameOver = false;
    succeeded = false;
    currentIndex = int((vecHero.x - GameController::platformX) / GameController::platformWidth);
    StandReady(vecHero);
    // A restart inside the win's wait for its result must not show that result on the new run.
    if (resultCall) Engine::Current().Calls().Cancel(resultCall);
    resultCall = 0;
    win.Stop();
    if (Energy* energy = Energy::Existing()) energy->ReStart();
    actions.Clear();
    landings = 0;
}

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
    blInit = true;
    Y1Y2Offset(piece);
}

void Hero::QueueLanding(Platform& piece) {
    // Two standable pieces at one step of a column are touched together: one landing.
    for (int i = 0; i < pendingCount; ++i)
        if (const Platform* queued = pending[i].Get(); queued && queued->index == piece.index) return;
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
    pendingCount = 0;
    for (int i = 0; i < count; ++i)
        if (Platform* piece = pending[i].Get()) Landing(*piece);
}

void Hero::Landing(Platform& piece) {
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
    if (std::fabs(lastY - at.y) >= DIE_HEIGHT) {
        HeroDie(DIE_COLLISION);
        bool undefused = PieceKind::Of(piece.platformType).Hazard() && !piece.preOperation;
        if (piece.index == currentIndex + 1 && !undefused) {
            GameObject* crack = GameObject::Create(Platform::BROKEN, &piece.GetTransform());
            auto* sprite = crack->AddComponent<SpriteRenderer>();
            sprite->SetPicture(LANDING_CRACK);
            sprite->pivot = LANDING_CRACK_PIVOT;
            GameObject* parent = piece.Object().Parent();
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
    model.StartHopping();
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
    for (int i = 1; i <= HINTS_PUT_OUT_AT_DEATH; ++i) DisableTip(currentIndex + i);
    if (AudioLink* audio = AudioLink::Current()) audio->PlayFail();

    model.Freeze();
    if (boxCollider) boxCollider->SetEnabled(false);
    if (blankArea) blankArea->SetEnabled(false);
    GameObject* shown = RoleModel();
    Vec3 at = shown ? shown->GetTransform().Position() : GetTransform().Position();
    if (type == DIE_COLLISION) model.Hide();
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
    ReliveLink* offer = ReliveLink::Current();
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
    if (platLength <= COLUMNS_NOT_HOPPED) return 0;
    return float(distance) * 100.0f / float(platLength - COLUMNS_NOT_HOPPED);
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
    if (win.StopIfPlaying()) progress = 100;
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
    model.Freeze();
    model.Hide();
    win.Play();
    resultCall = Engine::Current().Calls().Delay(
        RESULT_DELAY, [this] { ShowResult(); }, this);
    if (RunLink* run = RunLink::Current()) run->GameOver(true);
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
    if (ReliveLink* offer = ReliveLink::Current()) offer->ReStart();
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
    StandOn(reliveIndex);
    if (Energy* energy = Energy::Existing()) energy->Relive(currentIndex);
    actions.ForgetFrom(currentIndex + forewardNum);
    if (AudioLink* audio = AudioLink::Current())
        audio->InitAudio(float(currentIndex - startIndex) * GameController::platformT);
    isGameBegin = false;
}

void Hero::StandOn(int column) {
    currentIndex = column;
    StandReady({vecHero.x + float(column - startIndex) * GameController::platformWidth, vecHero.y, vecHero.z});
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
    model.StandReady();
    ShowChild(Object(), "FallDownDie", false);
    if (BearDie* d = death.Get()) d->Stop();
    pendingCount = 0;
}

void Hero::ReliveGameStart() {
    isGameOver = false;
    StartGame();
}

}  // namespace floe
