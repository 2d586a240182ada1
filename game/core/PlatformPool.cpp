#include "PlatformPool.h"

#include <algorithm>
#include <cmath>

#include "GameController.h"
#include "GuideData.h"
#include "Hero.h"
#include "IDS.h"
#include "JsonManager.h"
#include "Platform.h"
#include "ShatterIce.h"
#include "Stampede.h"
#include "Star.h"
#include "TrapBottom.h"
#include "TrapTop.h"
#include "TutorialLink.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/store/RunTimeControl.h"

namespace floe {
namespace {

// The world's downward acceleration per unit of gravity scale (the scene's physics setting).
constexpr float WORLD_GRAVITY = 10.2f;
constexpr float HOLDER_X_FROM_HERO = -2.56f;  // column 2 lies under the hero
constexpr float HOLDER_Y = -2.02f;
constexpr float MARKER_Y = -0.8f;
constexpr const char* RELIVE = "Relive";

void ShowChild(GameObject& object, const char* path, bool show) {
    if (GameObject* child = object.FindChild(path)) child->SetActive(show);
}

// A tutorial hint's height above its entry's step, kept clear of the piece after its action.
float HintRaise(const std::string& added) {
    if (added == "TrapTop") return 1.9f + 1.2f;
    if (added == "BrokenIce") return 1.5f;
    if (added == "Up") return 1.8f + 1.0f;
    return 1.8f;
}

}  // namespace

void PlatformPool::Load(FieldReader& f) {
    f.Read("icileStart", icileStart);
    f.Read("icileRelive", icileRelive);
    f.Read("icile4", icile4);
    f.Read("icile1", icile1);
    f.Read("platform", platform);
    f.Read("shatterIceNoBreak", shatterIceNoBreak);
    f.Read("trapBottom3", trapBottom3);
    f.Read("trapBottom0", trapBottom0);
    f.Read("trapTop", trapTop);
    f.Read("star", star);
    f.Read("endPlatform", endPlatform);
    f.Read("guideUp", guideUp);
    f.Read("guideDown", guideDown);
    f.Read("guideDoubleClick", guideDoubleClick);
    f.Read("guideDoubleDown", guideDoubleDown);
    f.Read("rate25", rate25);
    f.Read("rate50", rate50);
    f.Read("rate75", rate75);
    f.Read("bingmians", bingmians);
    f.Read("frozenImages", frozenImages);
}

bool PlatformPool::In(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

void PlatformPool::Awake() {
    guideMode = RunTimeControl::Instance()->Guide();
    platObjects = GameObject::Create(HOLDER, nullptr, Object().OwnerScene());
    Init(false);
}

void PlatformPool::Start() {
    Hero* hero = Hero::Existing();
    if (!hero) return;
    if (Rigidbody* body = hero->Body()) gravity = body->GravityScale() * WORLD_GRAVITY;
    Vec3 at = hero->GetTransform().Position();
    platObjects->GetTransform().localPosition = {at.x + HOLDER_X_FROM_HERO, HOLDER_Y, 0};
}

void PlatformPool::Update() {
    if (takeDownColumn >= 0 && Engine::Current().Clock().FrameCount() > takeDownFrame) {
        int column = takeDownColumn;
        takeDownColumn = -1;
        TakeDown(column);
    }
}

void PlatformPool::Init(bool relive) {
    if (!relive) {
        ResetPieces();
        auto grid = JsonManager::Instance().PlatInfos();
        gridMissing = !grid.Ok();
        if (grid) {
            plats = **grid;
        } else {
            plats.clear();
        }
        platLength = int(plats.size());
        // One list per column of the level, made here, so that a landing never allocates.
        platforms.resize(size_t(platLength));
        for (auto& column : platforms) column.reserve(4);
    }
    if (!guideMode) Rate();
    int last = std::min(startIndex + showLength, platLength);
    for (int i = startIndex; i < last; ++i) GenerateGrid(i, nullptr, false);
    lastIndex = std::max(last, startIndex);
    if (TutorialLink* guide = TutorialLink::Current()) guide->SetGuideInfo(guidePositions);
    endIndex = -1;
    for (int i = 0; i < platLength && endIndex < 0; ++i)
        for (const PlatInfo& info : plats[size_t(i)])
            if (info.platformType == IDS::END) endIndex = i;
}

void PlatformPool::HeroPosition(int heroIndex) {
    if (lastIndex < platLength) {
        GenerateGrid(lastIndex, nullptr, false);
        ++lastIndex;
    }
    if (!canRelive && !relivePositions.empty() && heroIndex >= relivePositions.front()) canRelive = true;
    // A take-down still waiting goes first, so none is lost.
    if (takeDownColumn >= 0) TakeDown(takeDownColumn);
    takeDownColumn = heroIndex - before;
    takeDownFrame = Engine::Current().Clock().FrameCount();
}

void PlatformPool::TakeDown(int column) {
    takeDownColumn = -1;
    // The columns near the end are never taken down.
    if (column < 0 || column >= platLength || platLength - column < showLength) return;
    for (Platform* piece : platforms[size_t(column)]) RecylePlat(*piece);
    platforms[size_t(column)].clear();
}

void PlatformPool::ReStart(int) {
    reliveIndex = 0;
    canRelive = false;
    startIndex = 0;
    Init(false);
}

void PlatformPool::GameRelive(int heroIndex) {
    reliveIndex = 0;
    for (auto it = relivePositions.rbegin(); it != relivePositions.rend(); ++it)
        if (*it <= heroIndex) {
            reliveIndex = *it;
            break;
        }
    ResetPieces();
    int first = std::max(0, reliveIndex - 7);
    std::map<int, OperationCount> counts;
    if (Hero* hero = Hero::Existing())
        for (const auto& [column, codes] : hero->Operation())
            if (column >= first && column <= reliveIndex)
                for (int code : codes) ++counts[column][code];
    for (int i = first; i <= reliveIndex && i < platLength; ++i) {
        auto found = counts.find(i);
        GenerateGrid(i, found == counts.end() ? nullptr : &found->second, true);
    }
    startIndex = reliveIndex + 1;
    Init(true);
}

void PlatformPool::ResetPieces() {
    for (GameObject* marker : {objRate25, objRate50, objRate75})
        if (marker && marker->ActiveSelf()) marker->SetActive(false);
    for (auto& column : platforms) {
        for (Platform* piece : column) RecylePlat(*piece);
        column.clear();
    }
    if (guideMode) {
        for (auto& [column, hint] : guidePositions) hint->SetActive(false);
    } else {
        for (auto& [column, hint] : guidePositions) GameObject::Destroy(hint);
        guidePositions.clear();
    }
    relivePositions.clear();
    takeDownColumn = -1;
}

void PlatformPool::GenerateGrid(int i, OperationCount* operation, bool reliveBefor) {
    grid = &platforms[size_t(i)];
    Platform* starMade = nullptr;
    for (PlatInfo& info : plats[size_t(i)]) {
        int& id = info.platformType;
        if (id == IDS::ENERGY && (!info.isShow || reliveBefor)) continue;
        if (operation) {
            OperationCount& op = *operation;
            if (In(listReliveDoubleClick, id) && op[Hero::OPERATE_DOUBLE_CLICK] >= 1) {
                op[Hero::OPERATE_DOUBLE_CLICK] -= 1;
                if (id == IDS::CLEARABLE_TRAP_TOP) continue;  // the icicle had been broken
                if (id == IDS::XUANBING_TRAP_BOTTOM) id = IDS::VARY_XUANBING;
                if (id == IDS::BINGMIAN_TRAP_BOTTOM) id = IDS::VARY_BINGMIAN;
            }
            if (id == IDS::VARY_BINGMIAN || id == IDS::VARY_XUANBING || In(listReliveBroken, id)) {
                if (op[Hero::OPERATE_UP] > 0) {
                    info.platformHeight = std::min(info.platformHeight + op[Hero::OPERATE_UP], int(maxHeight));
                    op[Hero::OPERATE_UP] = 0;
                }
                if (op[Hero::OPERATE_DOWN] > 0) {
                    info.platformHeight = std::max(info.platformHeight - op[Hero::OPERATE_DOWN], 0);
                    op[Hero::OPERATE_DOWN] = 0;
                }
                bool pillar = id == IDS::VARY_BINGMIAN || (In(listReliveBroken, id) && info.platformHeight == 0);
                id = pillar ? IDS::BINGMIAN : IDS::XUANBING;
            }
        } else if (reliveBefor) {
            if (id == IDS::VARY_BINGMIAN) id = IDS::BINGMIAN;
            if (id == IDS::VARY_XUANBING) id = IDS::XUANBING;
            if (id == IDS::CLEARABLE_TRAP_TOP) id = IDS::TRAP_TOP;
        }
        Platform* piece =
            PlatformType(info.platformHeight, id, i, info.offsetHeight, info.position, info.added, reliveBefor);
        if (!piece) continue;
        piece->Object().SetName("Platform" + std::to_string(i));
        piece->platformHeight = info.platformHeight;
        piece->platformType = id;
        piece->added = info.added;
        piece->offsetHeight = info.offsetHeight;
        piece->index = i;
        grid->push_back(piece);
        if (id == IDS::ENERGY && !starMade) starMade = piece;
    }
    if (starMade) SetEnergyActive(i);
}

Platform* PlatformPool::PlatformType(int height, int id, int i, int offsetHeight, Vec2 position,
                                     const std::string& added, bool reliveBefor) {
    const float h = float(height);
    GameObject* piece = nullptr;
    float y = 0;
    switch (id) {
        case IDS::BINGMIAN:
            if (i == GameController::startIndex) {
                piece = GetInstance(IDS::START, icileStart);
                y = -0.84f;
            } else if (added == RELIVE) {
                piece = GetInstance(IDS::RELIVE, icileRelive);
                if (piece) ShowChild(*piece, "Light", reliveBefor);
                relivePositions.push_back(i);
                y = h - 3.5f;
            } else {
                piece = GetInstance(IDS::BINGMIAN, icile4);
                if (piece) {
                    ShowChild(*piece, "faguang", false);
                    RandomPictures(*piece);
                }
                y = h - 3.5f;
            }
            break;
        case IDS::VARY_BINGMIAN:
            piece = GetInstance(IDS::BINGMIAN, icile4);
            if (piece) ShowChild(*piece, "faguang", offsetHeight == 0);
            y = h - 3.5f;
            break;
        case IDS::XUANBING:
            piece = GetInstance(IDS::XUANBING, icile1);
            y = h;
            break;
        case IDS::VARY_XUANBING:
            piece = GetInstance(IDS::VARY_XUANBING, platform);
            if (piece) ShowChild(*piece, "faguang", offsetHeight == 0);
            y = h;
            break;
        case IDS::BROKEN_BINGMIAN:
        case IDS::BROKEN_XUANBING:
        case IDS::VARY_BROKEN_BINGMIAN:
        case IDS::VARY_BROKEN_XUANBING:
            piece = GetInstance(IDS::BROKEN_BINGMIAN, shatterIceNoBreak);
            if (ShatterIce* ice = piece ? piece->GetComponent<ShatterIce>() : nullptr) {
                if (id == IDS::BROKEN_BINGMIAN || id == IDS::BROKEN_XUANBING) {
                    ice->ToSuibing();
                } else {
                    ice->ToAibing(false);  // looks solid until the hero comes near
                }
                ice->ReStart();
            }
            y = h;
            break;
        case IDS::BINGMIAN_TRAP_BOTTOM:
        case IDS::XUANBING_TRAP_BOTTOM: {
            bool pillar = id == IDS::BINGMIAN_TRAP_BOTTOM;
            piece = pillar ? GetInstance(IDS::BINGMIAN_TRAP_BOTTOM, trapBottom3)
                           : GetInstance(IDS::XUANBING_TRAP_BOTTOM, trapBottom0);
            if (GameObject* trap = piece ? piece->FindChild("Trap") : nullptr)
                if (auto* t = trap->GetComponent<TrapBottom>()) t->ReStart();
            y = pillar ? h - 3.5f : h;
            break;
        }
        case IDS::TRAP_TOP:
        case IDS::CLEARABLE_TRAP_TOP:
            piece = GetInstance(IDS::TRAP_TOP, trapTop);
            if (piece) {
                if (auto* t = piece->GetComponent<TrapTop>()) t->ReStart();
                ShowChild(*piece, "TrapAnim", false);
                ShowChild(*piece, "faguang", id == IDS::CLEARABLE_TRAP_TOP);
            }
            y = h + 0.9f;
            break;
        case IDS::ENERGY:
            piece = GetInstance(IDS::ENERGY, star);
            if (Star* s = piece ? piece->GetComponent<Star>() : nullptr) s->isAdd = false;
            y = h + 0.4f;
            break;
        case IDS::END:
            piece = GetInstance(IDS::END, endPlatform);
            y = 0.9f;
            break;
        default: return nullptr;  // not a kind the level format allows
    }
    if (!piece) return nullptr;
    piece->GetTransform().localPosition = {position.x, y + 0.5f, z};
    if (guideMode) GuideHint(i, added, height, position.x);
    Platform* p = piece->GetComponent<Platform>();
    if (!p) Log::Error("piece template for kind " + std::to_string(id) + " has no Platform");
    return p;
}

GameObject* PlatformPool::GetInstance(int id, const Prefab& prefab) {
    auto& list = instances[id];
    GameObject* found = nullptr;
    for (GameObject* copy : list) {
        if (copy->ActiveSelf()) continue;
        Platform* p = copy->GetComponent<Platform>();
        if (id == IDS::ENERGY && p && p->use) continue;
        copy->SetActive(true);
        found = copy;
        break;
    }
    if (!found) {
        found = prefab.Instantiate(&platObjects->GetTransform());
        if (!found) return nullptr;  // the template is missing or broken; logged by the copy
        list.push_back(found);
    }
    if (id == IDS::ENERGY)
        if (Platform* p = found->GetComponent<Platform>()) p->use = true;
    return found;
}

void PlatformPool::RecylePlat(Platform& piece) {
    GameObject& object = piece.Object();
    for (const auto& child : object.Children())
        if (child->Name() == Platform::BROKEN) GameObject::Destroy(child.get());
    if (Stampede* sinking = object.GetComponent<Stampede>()) sinking->Recycle();
    if (GameObject* glow = object.FindChild("faguang")) {
        ShowChild(*glow, "faguang", true);
        ShowChild(*glow, "faguang_on", false);
        glow->SetActive(false);
    }
    piece.preOperation = false;
    piece.use = false;
    object.SetActive(false);
}

void PlatformPool::RandomPictures(GameObject& pillar) {
    int count = int(bingmians.size());
    if (count >= 2) {
        // Any picture but the last one, so two pillars in a row never share one.
        int pick = Random::Range(0, count - 1);
        if (pick >= spriteIndex) ++pick;
        spriteIndex = pick;
    }
    if (count > 0)
        if (GameObject* image = pillar.FindChild("Image"))
            if (auto* sprite = image->GetComponent<SpriteRenderer>())
                sprite->picture.Set(bingmians[size_t(std::min(spriteIndex, count - 1))]);
    GameObject* frozen = pillar.FindChild("FrozenImage");
    if (!frozen) return;
    int a = Random::Range(0, 10);
    if (a >= int(frozenImages.size())) {
        frozen->SetActive(false);
        return;
    }
    frozen->SetActive(true);
    if (auto* sprite = frozen->GetComponent<SpriteRenderer>()) sprite->picture.Set(frozenImages[size_t(a)]);
    int b = Random::Range(0, 25);
    Vec3 at = frozen->GetTransform().Position();
    at.y = pillar.GetTransform().Position().y + float(b) / 10;
    frozen->GetTransform().SetPosition(at);
}

void PlatformPool::GuideHint(int i, const std::string& added, int height, float x) {
    if (auto it = guidePositions.find(i); it != guidePositions.end()) {
        it->second->SetActive(true);
        return;
    }
    const Prefab* hint = nullptr;
    if (added == "Up") hint = &guideUp;
    if (added == "Down") hint = &guideDown;
    if (added == "DoubleDown") hint = &guideDoubleDown;
    if (added == "BrokenIce" || added == "TrapBottom" || added == "TrapTop") hint = &guideDoubleClick;
    if (!hint) return;
    GameObject* copy = hint->Instantiate(&platObjects->GetTransform());
    if (!copy) return;
    if (auto* data = copy->GetComponent<GuideData>()) {
        data->Type = added;
        data->Height = height;
        data->X = x;
    }
    copy->GetTransform().localPosition = {x, float(height) + HintRaise(added), z};
    guidePositions[i] = copy;
}

void PlatformPool::Rate() {
    if (!next) {
        // The same level again: the markers stay where they are, and are shown again after
        // the take-down that hid them.
        for (GameObject* marker : {objRate25, objRate50, objRate75})
            if (marker) marker->SetActive(true);
        return;
    }
    objRate25 = PlaceMarker(objRate25, rate25, 0.25f);
    objRate50 = PlaceMarker(objRate50, rate50, 0.5f);
    objRate75 = PlaceMarker(objRate75, rate75, 0.75f);
    next = false;
}

GameObject* PlatformPool::PlaceMarker(GameObject* marker, const Prefab& prefab, float fraction) {
    int column = int(std::ceil(float(platLength - 3) * fraction)) + 2;
    if (column < 0 || column >= platLength || plats[size_t(column)].empty()) return marker;
    if (!marker) marker = prefab.Instantiate(&platObjects->GetTransform());
    if (!marker) return nullptr;
    Transform& t = marker->GetTransform();
    t.localPosition = {plats[size_t(column)].front().position.x, MARKER_Y, t.localPosition.z};
    marker->SetActive(true);
    return marker;
}

GameObject* PlatformPool::RateMarker(int k) const {
    switch (k) {
        case 25: return objRate25;
        case 50: return objRate50;
        case 75: return objRate75;
        default: return nullptr;
    }
}

size_t PlatformPool::CopyCount() const {
    size_t n = 0;
    for (const auto& [id, list] : instances) n += list.size();
    return n;
}

Vec2 PlatformPool::CaculateSpeed(int xNumber, int yNumber, bool isUp, bool isEnd) const {
    const float T = GameController::platformT;
    float distance = isEnd ? float(xNumber - 1) * GameController::platformWidth + 1.92f
                           : float(xNumber) * GameController::platformWidth;
    // The world moves in fixed steps and its integrator lands a launched body half a step's
    // fall short of the continuous arc; launching with half a step more of rise puts the
    // contact inside the step that ends at T, so every hop lasts exactly 0.4 s.
    float rise = gravity * (T + GameClock::FIXED_STEP * 0.5f) * 0.5f;
    float vy = isUp ? rise + float(yNumber) / T : rise - float(yNumber) / T;
    if (vy < 0) vy = 0.1f;
    return {distance / T, std::fabs(vy)};
}

void PlatformPool::SetEnergyActive(int column, Platform* star) {
    PlatformPool* pool = Existing();
    if (!pool || column < 0 || column >= int(pool->platforms.size())) return;
    const auto& pieces = pool->platforms[size_t(column)];
    if (!star)
        for (Platform* p : pieces)
            if (p->platformType == IDS::ENERGY) {
                star = p;
                break;
            }
    if (!star) return;
    bool seen = true;
    if (star->platformHeight != int(maxHeight) + 1) {
        for (Platform* p : pieces) {
            if (p->platformType == 0 || p->platformType == IDS::ENERGY) continue;
            bool shelter = In(shelterIds, p->platformType) ? p->platformHeight >= star->platformHeight
                                                           : p->platformHeight == star->platformHeight;
            if (shelter) {
                seen = false;
                break;
            }
        }
    }
    star->Object().SetActive(seen);
}

}  // namespace floe
