#include "Hero.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "AudioLink.h"
#include "BearDie.h"
#include "CameraController.h"
#include "Distance.h"
#include "Energy.h"
#include "GameRunner.h"
#include "GameSceneManager.h"
#include "Halo.h"
#include "IDS.h"
#include "Platform.h"
#include "PlatformPool.h"
#include "ReliveLink.h"
#include "RunLink.h"
#include "ShatterIce.h"
#include "TrapBottom.h"
#include "TrapTop.h"
#include "TriggerLine.h"
#include "TutorialLink.h"
#include "WeatherLink.h"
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

bool IsIcicle(int id) { return id == IDS::TRAP_TOP || id == IDS::CLEARABLE_TRAP_TOP; }

// Pieces the hero never stands on: broken icicles, icicles and stars.
bool NotStoodOn(int id) { return id == 0 || IsIcicle(id) || id == IDS::ENERGY; }

// Kinds that kill unless a two-finger action defused them.
bool IsHazardKind(int id) {
    switch (id) {
        case IDS::BROKEN_BINGMIAN:
        case IDS::BROKEN_XUANBING:
        case IDS::BINGMIAN_TRAP_BOTTOM:
        case IDS::XUANBING_TRAP_BOTTOM:
        case IDS::CLEARABLE_TRAP_TOP:
        case IDS::VARY_BROKEN_BINGMIAN:
        case IDS::VARY_BROKEN_XUANBING: return true;
        default: return false;
    }
}

void MoveSteps(Platform& piece, int steps) {
    Transform& t = piece.GetTransform();
    Vec3 at = t.Position();
    at.y += float(steps) * GameController::platformH;
    t.SetPosition(at);
    piece.platformHeight += steps;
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
    operation.clear();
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
        bool undefused = IsHazardKind(piece.platformType) && !piece.preOperation;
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
    int b = 0, d = 0;
    if (auto* here = Column(index))
        for (Platform* p : *here)
            if (!NotStoodOn(p->platformType)) b = std::max(b, p->platformHeight);
    if (auto* next = Column(index + 1))
        for (Platform* p : *next) {
            if (p->platformType == IDS::END) {
                d += 1;  // the end platform stands one step up
            } else if (!NotStoodOn(p->platformType)) {
                d = std::max(d, p->platformHeight);
            }
        }
    int c = b - d;
    if (c <= -2) c = 0;  // a wall: met flat
    return pool->CaculateSpeed(1, std::abs(c), c <= 0, index + 1 == pool->EndIndex());
}

// ---- the player's actions ----

std::vector<Platform*>* Hero::Column(int column) const {
    PlatformPool* pool = PlatformPool::Existing();
    if (!pool || column < 0 || column >= int(pool->Platforms().size())) return nullptr;
    return const_cast<std::vector<Platform*>*>(&pool->Platforms()[size_t(column)]);
}

void Hero::PlatformPositionUP(bool isUp) {
    if (currentIndex <= startIndex) return;
    if (TutorialLink* guide = TutorialLink::Current(); guide && !guide->CheckOperator(isUp)) return;
    bool effect = false;
    int t = currentIndex + forewardNum;
    if (auto* column = Column(t)) {
        int limit = 6;
        for (Platform* p : *column)
            if (IsIcicle(p->platformType)) limit = p->platformHeight;
        limit -= 2;
        Platform* star = nullptr;
        for (Platform* p : *column) {
            int id = p->platformType;
            if (id == IDS::ENERGY) {
                star = p;
                continue;
            }
            if (id == 0) continue;
            if (id != IDS::VARY_BINGMIAN && id != IDS::VARY_XUANBING && !p->preOperation) continue;
            if (isUp) {
                if (p->platformHeight <= limit && p->platformHeight < platformMaxHeight) {
                    MoveSteps(*p, 1);
                    effect = true;
                }
            } else if (p->platformHeight > 0) {
                MoveSteps(*p, -1);
                effect = true;
            }
        }
        if (star) PlatformPool::SetEnergyActive(t, star);
    }
    if (effect) AddOperation(isUp ? OPERATE_UP : OPERATE_DOWN);
    ShowHalo(isUp, !isUp, effect);
}

void Hero::DoubleTap() {
    if (currentIndex <= startIndex) return;
    if (TutorialLink* guide = TutorialLink::Current()) {
        int type = guide->CurrentGuideType();
        if (guide->GuideFirst() && type != TutorialLink::NONE && type != TutorialLink::DOUBLE_CLICK) return;
        guide->HideGuideText(true);
    }
    bool acted = false, found = false;
    int t = currentIndex + forewardNum;
    if (auto* column = Column(t)) {
        for (auto it = column->rbegin(); it != column->rend(); ++it) {
            Platform* p = *it;
            if (p->preOperation) {
                found = true;
                continue;
            }
            switch (p->platformType) {
                case IDS::BROKEN_BINGMIAN:
                case IDS::BROKEN_XUANBING:
                case IDS::VARY_BROKEN_BINGMIAN:
                case IDS::VARY_BROKEN_XUANBING:
                    if (auto* ice = p->Object().GetComponent<ShatterIce>()) ice->ToAibing(true);
                    break;
                case IDS::BINGMIAN_TRAP_BOTTOM:
                case IDS::XUANBING_TRAP_BOTTOM:
                    if (GameObject* trap = p->Object().FindChild("Trap"))
                        if (auto* t2 = trap->GetComponent<TrapBottom>()) t2->Play();
                    break;
                case IDS::CLEARABLE_TRAP_TOP:
                    if (auto* icicle = p->Object().GetComponent<TrapTop>()) icicle->Play();
                    p->platformType = 0;
                    PlatformPool::SetEnergyActive(t);
                    break;
                default: continue;
            }
            p->preOperation = true;
            acted = true;
            break;
        }
    }
    if (acted) AddOperation(OPERATE_DOUBLE_CLICK);
    ShowHalo(true, true, acted || found);
}

std::string Hero::OperationText(const OperationRecord& record) {
    std::string text;
    for (const auto& [column, codes] : record) {
        text += std::to_string(column) + "=";
        for (size_t i = 0; i < codes.size(); ++i) text += (i ? "," : "") + std::to_string(codes[i]);
        text += "#";
    }
    return text;
}

void Hero::AddOperation(int code) { operation[currentIndex + forewardNum].push_back(code); }

void Hero::ShowHalo(bool right, bool left, bool effect) const {
    Halo* halo = Halo::Existing();
    if (!halo) return;
    if (right) halo->ShowRight(effect);
    if (left) halo->ShowLeft(effect);
}

void Hero::PlatformHeightChange(int index) {
    int t = index + forewardNum;
    auto* column = Column(t);
    if (!column) return;
    bool hasStar = false;
    for (Platform* p : *column) {
        if (p->offsetHeight != 0) {
            MoveSteps(*p, p->offsetHeight);
            bool raisable = p->platformType == IDS::VARY_BINGMIAN || p->platformType == IDS::VARY_XUANBING;
            ShowChild(p->Object(), "faguang", raisable);
        }
        if (p->platformType == IDS::VARY_BROKEN_BINGMIAN || p->platformType == IDS::VARY_BROKEN_XUANBING)
            if (auto* ice = p->Object().GetComponent<ShatterIce>()) ice->ToSuibing();
        hasStar = hasStar || p->platformType == IDS::ENERGY;
    }
    if (hasStar) PlatformPool::SetEnergyActive(t);
}

void Hero::DisableTip(int index) {
    if (!isGameBegin) return;
    auto* column = Column(index);
    if (!column) return;
    for (Platform* p : *column) {
        GameObject& piece = p->Object();
        if (GameObject* glow = piece.FindChild("faguang")) {
            glow->SetActive(false);
            if (GameObject* off = glow->FindChild("faguang")) {
                off->SetActive(true);
                ShowChild(*glow, "faguang_on", false);
            }
        }
        if (p->platformType == IDS::BINGMIAN_TRAP_BOTTOM || p->platformType == IDS::XUANBING_TRAP_BOTTOM)
            if (GameObject* trap = piece.FindChild("Trap"))
                if (auto* t = trap->GetComponent<TrapBottom>()) t->HighLightReset();
        ShowChild(piece, "height0/faguang", false);
    }
}

// ---- the automatic player ----

Hero::MaxHeight Hero::GetMaxHeight(int column) const {
    MaxHeight m;
    auto* pieces = Column(column);
    if (!pieces) return m;
    int star = -1;
    for (Platform* p : *pieces) {
        int id = p->platformType;
        if (id == IDS::TRAP_TOP) m.icicle = p->platformHeight;
        if (id == IDS::ENERGY) star = p->platformHeight;
        if (!NotStoodOn(id)) m.height = std::max(m.height, p->platformHeight);
        switch (id) {
            case IDS::VARY_BINGMIAN:
            case IDS::VARY_XUANBING:
            case IDS::BROKEN_BINGMIAN:
            case IDS::BROKEN_XUANBING:
            case IDS::VARY_BROKEN_BINGMIAN:
            case IDS::VARY_BROKEN_XUANBING:
            case IDS::BINGMIAN_TRAP_BOTTOM:
            case IDS::XUANBING_TRAP_BOTTOM: m.vary = true; break;
            default: break;
        }
    }
    if (star >= 0) {
        m.height = star - 1;
        m.vary = false;
    }
    return m;
}

void Hero::Act(int count, bool isUp) {
    for (int i = 0; i < count; ++i) PlatformPositionUP(isUp);
}

void Hero::AutoPlay() { AutoPlayMove(0); }

void Hero::AutoPlayMove(int depth) {
    PlatformPool* pool = PlatformPool::Existing();
    int t = currentIndex + forewardNum;
    if (!pool || depth > AUTO_PLAY_DEPTH || t >= pool->PlatLength()) return;
    auto* column = Column(t);
    if (!column) return;
    int top = 0, star = 0;
    for (Platform* p : *column) {
        if (p->platformType == IDS::TRAP_TOP) top = p->platformHeight;
        if (p->platformType == IDS::ENERGY) star = p->platformHeight;
    }
    for (int i = int(column->size()) - 1; i >= 0; --i) {
        if (i >= int(column->size())) continue;
        Platform* p = (*column)[size_t(i)];
        int id = p->platformType;
        if (!p->preOperation && PlatformPool::In(preIds, id)) {
            DoubleTap();
            AutoPlayMove(depth + 1);
            return;
        }
        bool considered = (p->preOperation && id != 0) || id == IDS::VARY_BINGMIAN || id == IDS::VARY_XUANBING ||
                          (id == IDS::BINGMIAN && p->offsetHeight != 0);
        if (!considered) continue;
        int h = p->platformHeight;
        if (top != 0 && h >= top - 1) {
            Act(1, false);
            AutoPlayMove(depth + 1);
            continue;
        }
        if (star > 0) {
            Act(std::abs(star - h - 1), h < star - 1);
            return;
        }
        int m1 = GetMaxHeight(currentIndex + 1).height;
        if (std::abs(m1 - h) > 1) {
            Act(std::abs(m1 - h) - 1, h < m1);
            AutoPlayMove(depth + 1);
            continue;
        }
        if (top != 0 && top == m1 + 1) {
            Act(std::abs(top - h - 2), h < top - 1);
            continue;
        }
        MaxHeight m3 = GetMaxHeight(currentIndex + 3);
        if (!m3.vary) {
            if (m3.icicle >= 0 && h >= m3.icicle) {
                Act(std::abs(m3.icicle - h - 1), false);
            } else if (m3.height != h) {
                Act(std::abs(m3.height - h) - 1, h < m3.height);
            } else if (m1 <= m3.height - 2) {
                Act(1, false);
            }
            return;
        }
        int m4 = GetMaxHeight(currentIndex + 4).height;
        if (!GetMaxHeight(currentIndex + 4).vary) {
            int target = std::abs(m1 - m4) < 2 ? m1 : (m1 < m4 ? m1 + 1 : m1 - 1);
            Act(std::abs(h - target), target >= h);
            return;
        }
        MaxHeight m5 = GetMaxHeight(currentIndex + 5);
        if (m5.vary) continue;
        int target = std::abs(m1 - m5.height) < 3 ? m1 : (m1 < m5.height ? m1 + 1 : m1 - 1);
        Act(std::abs(h - target), target >= h);
        return;
    }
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
    for (int i = 1; i <= 3; ++i) DisableTip(currentIndex + i);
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
    operation.erase(operation.lower_bound(currentIndex + forewardNum), operation.end());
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
