/*
 * Lays out the level's pieces column by column from reusable copies and takes them back once the
 * hero has moved on. Init builds a first stretch of columns; each HeroPosition call then adds one
 * at the front and books one behind for removal, which Update carries out on a later frame.
 * ReStart and GameRelive both clear the live pieces before building again, and a relive also
 * replays the hero's recorded actions on the columns just behind it. The lists in platforms hold
 * the live pieces by column, while instances keeps the copies for reuse, free or not.
 */
#include "PlatformPool.h"

#include <algorithm>
#include <cmath>

#include "GameController.h"
#include "GuideData.h"
#include "Hero.h"
#include "JsonManager.h"
#include "Platform.h"
#include "ShatterIce.h"
#include "Stampede.h"
#include "Star.h"
#include "TrapBottom.h"
#include "TrapTop.h"
#include "TutorialLink.h"
#include "common/rules/ColumnRules.h"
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

// Where a piece's origin sits for its height step h: a pillar template's origin lies this far
// below its top, the start pillar's at a fixed depth; an icicle hangs and a star floats above
// the step; the end platform stands at one height. Every origin is then raised by PIECE_RAISE.
constexpr float PILLAR_DROP = 3.5f;
constexpr float START_PILLAR_Y = -0.84f;
constexpr float ICICLE_RISE = 0.9f;
constexpr float STAR_RISE = 0.4f;
constexpr float END_Y = 0.9f;
constexpr float PIECE_RAISE = 0.5f;

// A plain pillar's frozen-in decoration: one draw in FROZEN_DRAWS picks each picture (the
// rest show none), raised a draw of FROZEN_RISES tenths above the pillar's origin.
constexpr int FROZEN_DRAWS = 10;
constexpr int FROZEN_RISES = 25;
constexpr float FROZEN_RISES_PER_UNIT = 10;

// The hop onto the end platform lands on its middle, 1.5 columns past the column before it.
constexpr float END_HOP_EXTRA = 1.92f;

void ShowChild(GameObject& object, const char* path, bool show) {
    if (GameObject* child = object.FindChild(path)) child->SetActive(show);
}

// A tutorial hint's height above its entry's step, kept clear of the piece after its action:
// above a raised piece's new top, below a broken icicle's fall.
constexpr float HINT_RISE = 1.8f;
constexpr float HINT_RISE_ICICLE = 1.9f;
constexpr float HINT_RISE_BREAKING_ICE = 1.5f;
constexpr float ICICLE_FALL = 1.2f;
constexpr float RAISED_STEP = 1.0f;

// The result is added to the entry's height: an "Up" hint on a piece at height 1 sits at 1 + 1.8 +
// 1.0 = 3.8.
float HintRaise(const std::string& added) {
    if (added == "TrapTop") return HINT_RISE_ICICLE + ICICLE_FALL;
    if (added == "BrokenIce") return HINT_RISE_BREAKING_ICE;
    if (added == "Up") return HINT_RISE + RAISED_STEP;
    return HINT_RISE;
}

// Room made up front in every column: most hold no more pieces.
constexpr size_t PIECES_PER_COLUMN = 4;
// The columns progress does not count: the two before the start pillar and the end.
constexpr int UNCOUNTED_COLUMNS = 3;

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

void PlatformPool::Awake() {
    guideMode = RunTimeControl::Instance()->Guide();
    // The holder must exist before Init, because new copies are instantiated under its transform.
    platObjects = GameObject::Create(HOLDER, nullptr, Object().OwnerScene());
    Init(From::LEVEL);
}

// Awake has already built the first columns in the holder's local space, so moving the holder here
// shifts them all into place under the hero. CaculateSpeed depends on the gravity read here.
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

void PlatformPool::Init(From from) {
    if (from == From::LEVEL) {
        // Must come before the column lists are resized: a shorter level would drop lists whose
        // pieces are still active, and nothing would recycle them.
        ResetPieces();
        auto grid = JsonManager::Instance().PlatInfos();
        gridMissing = !grid.Ok();
        if (grid) {
            // Loading the grid again also undoes the heights and kinds that a relive wrote into
            // plats.
            plats = **grid;
        } else {
            plats.clear();
        }
        platLength = int(plats.size());
        // One list per column of the level, made here, so that a landing never allocates.
        platforms.resize(size_t(platLength));
        for (auto& column : platforms) column.reserve(PIECES_PER_COLUMN);
    }
    if (!guideMode) Rate(from);
    int last = std::min(startIndex + showLength, platLength);
    for (int i = startIndex; i < last; ++i) GenerateGrid(i, nullptr, Place::AHEAD);
    // lastIndex is the next column to build, not the last one built. With startIndex 0, showLength
    // 10 and a level of 30 columns, columns 0 to 9 are built here and HeroPosition goes on with
    // 10.
    lastIndex = std::max(last, startIndex);
    if (TutorialLink* guide = TutorialLink::Current()) guide->SetGuideInfo(guidePositions);
    // Stays -1 when no column holds an end platform; otherwise it is the first column that does.
    endIndex = -1;
    for (int i = 0; i < platLength && endIndex < 0; ++i)
        for (const PlatInfo& info : plats[size_t(i)])
            if (info.platformType == IDS::END) endIndex = i;
}

void PlatformPool::HeroPosition(int heroIndex) {
    if (lastIndex < platLength) {
        GenerateGrid(lastIndex, nullptr, Place::AHEAD);
        ++lastIndex;
    }
    // Columns are built left to right, so the front entry is the nearest relive column to the
    // start. The list also holds relive columns still ahead, hence the comparison with the hero's
    // index.
    if (!canRelive && !relivePositions.empty() && heroIndex >= relivePositions.front()) canRelive = true;
    // A take-down still waiting goes first, so none is lost.
    if (takeDownColumn >= 0) TakeDown(takeDownColumn);
    // Negative while the hero is within the first columns; Update and TakeDown both ignore such a
    // value.
    takeDownColumn = heroIndex - before;
    takeDownFrame = Engine::Current().Clock().FrameCount();
}

// Recycles the pieces before dropping the pointers to them, since the list is what ties them to
// the column. With platLength 40 and showLength 12, column 28 can still be taken down, but column
// 29 and later stay.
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
    // A relive moves startIndex past the relive column, so a restart has to set it back before
    // Init.
    startIndex = 0;
    Init(From::LEVEL);
}

void PlatformPool::GameRelive(int heroIndex) {
    reliveIndex = 0;
    // Searches from the back for the last relive column the hero has reached: with columns 12 and
    // 30 and the hero at 25, it picks 12. Column 0 is used when there is none. This has to happen
    // before ResetPieces, which empties the list.
    for (auto it = relivePositions.rbegin(); it != relivePositions.rend(); ++it)
        if (*it <= heroIndex) {
            reliveIndex = *it;
            break;
        }
    ResetPieces();
    int first = std::max(0, reliveIndex - rebuiltBehind);
    // Counts the recorded actions by column and code, for just the columns about to be rebuilt.
    // GenerateGrid uses these counts up as it applies them to pieces.
    std::map<int, OperationCount> counts;
    if (Hero* hero = Hero::Existing())
        for (const auto& [column, codes] : hero->Operation())
            if (column >= first && column <= reliveIndex)
                for (int code : codes) ++counts[column][code];
    for (int i = first; i <= reliveIndex && i < platLength; ++i) {
        auto found = counts.find(i);
        GenerateGrid(i, found == counts.end() ? nullptr : &found->second, Place::BEHIND_RELIVE);
    }
    // Init continues right after the rebuilt columns. With From::RELIVE it neither resets the
    // pieces nor reloads the grid, so both the rebuilt columns and their changed entries survive.
    startIndex = reliveIndex + 1;
    Init(From::RELIVE);
}

void PlatformPool::ResetPieces() {
    for (GameObject* marker : {objRate25, objRate50, objRate75})
        if (marker && marker->ActiveSelf()) marker->SetActive(false);
    for (auto& column : platforms) {
        for (Platform* piece : column) RecylePlat(*piece);
        column.clear();
    }
    // In guide mode the hints are only hidden and stay in the map, where GuideHint finds them by
    // column and shows them again. Otherwise they are destroyed, and the map is cleared so that no
    // dead pointers remain.
    if (guideMode) {
        for (auto& [column, hint] : guidePositions) hint->SetActive(false);
    } else {
        for (auto& [column, hint] : guidePositions) GameObject::Destroy(hint);
        guidePositions.clear();
    }
    relivePositions.clear();
    // A removal still booked would otherwise strip a column that is built again after this reset.
    takeDownColumn = -1;
}

// Builds the pieces of column i and lists them in platforms. Entries are taken by reference, so
// the kinds and heights changed here stay in plats until the level is loaded again. Passing counts
// in operation replays the hero's actions; without them, a column behind a relive gets the fixed
// form of each kind.
void PlatformPool::GenerateGrid(int i, OperationCount* operation, Place place) {
    grid = &platforms[size_t(i)];
    Platform* starMade = nullptr;
    for (PlatInfo& info : plats[size_t(i)]) {
        int& id = info.platformType;
        // A star counts as shown only ahead of the hero, so columns rebuilt behind a relive do not
        // bring their stars back.
        if (!ColumnRules::Built(id, info.isShow && place == Place::AHEAD)) continue;
        if (operation) {
            OperationCount& op = *operation;
            // Each recorded double click defuses one hazard, in entry order: two hazards and one
            // double click leave the second hazard as it was.
            if (PieceKind::Of(id).Hazard() && op[Hero::OPERATE_DOUBLE_CLICK] >= 1) {
                op[Hero::OPERATE_DOUBLE_CLICK] -= 1;
                id = PieceKind::Of(id).defusedAs;
                if (id == 0) continue;  // the icicle had been broken
            }
            const PieceKind& kind = PieceKind::Of(id);
            // The kind is looked up again because defusing may just have changed id. The first
            // piece that can move takes all the ups and downs, and the zeroed counts keep later
            // pieces in the column from moving too.
            if (kind.raisable || kind.defuse == Defuse::SOLIDIFY) {
                if (op[Hero::OPERATE_UP] > 0) {
                    // Ups are applied as a total before downs, each with its own limit. Height 1
                    // with two ups and one down goes to 3, if MAX_RAISE allows it, and then to 2;
                    // three downs from height 1 stop at 0.
                    info.platformHeight = std::min(info.platformHeight + op[Hero::OPERATE_UP], ColumnRules::MAX_RAISE);
                    op[Hero::OPERATE_UP] = 0;
                }
                if (op[Hero::OPERATE_DOWN] > 0) {
                    info.platformHeight = std::max(info.platformHeight - op[Hero::OPERATE_DOWN], 0);
                    op[Hero::OPERATE_DOWN] = 0;
                }
                // A raisable piece keeps its pillar or non-pillar form, while a solidified one
                // becomes a pillar only at height 0. Either way the result is a plain kind that
                // can no longer be raised.
                bool pillar = kind.raisable ? kind.pillar : info.platformHeight == 0;
                id = pillar ? IDS::BINGMIAN : IDS::XUANBING;
            }
        } else if (place == Place::BEHIND_RELIVE) {
            id = PieceKind::Of(id).fixedAs;
        }
        Platform* piece = PlatformType(info.platformHeight, id, i, info.offsetHeight, info.position, info.added, place);
        if (!piece) continue;
        piece->Object().SetName("Platform" + std::to_string(i));
        piece->platformHeight = info.platformHeight;
        piece->platformType = id;
        piece->added = info.added;
        piece->offsetHeight = info.offsetHeight;
        piece->index = i;
        grid->push_back(piece);
        if (PieceKind::Of(id).star && !starMade) starMade = piece;
    }
    // Done after the loop because whether the star can be seen depends on the whole column,
    // including pieces listed after it.
    if (starMade) SetEnergyActive(i);
}

// Picks the template for a kind, resets what an earlier use may have left on the copy, and places
// it under the holder. Returns nullptr for an unknown kind, a failed copy or a template without a
// Platform, and GenerateGrid then skips the entry.
Platform* PlatformPool::PlatformType(int height, int id, int i, int offsetHeight, Vec2 position,
                                     const std::string& added, Place place) {
    const PieceKind& kind = PieceKind::Of(id);
    const float h = float(height);
    GameObject* piece = nullptr;
    // With PIECE_RAISE added below, a pillar at height 0 has its origin at -3.0 and a non-pillar
    // piece at height 2 has it at 2.5. Some cases replace this value.
    float y = kind.pillar ? h - PILLAR_DROP : h;
    switch (id) {
        case IDS::BINGMIAN:
        case IDS::VARY_BINGMIAN:
            // The start column is tested first, so its plain pillar gets the start template even
            // if the entry carries the relive marker.
            if (id == IDS::BINGMIAN && i == GameController::startIndex) {
                piece = GetInstance(IDS::START, icileStart);
                y = START_PILLAR_Y;
            } else if (id == IDS::BINGMIAN && added == RELIVE) {
                piece = GetInstance(IDS::RELIVE, icileRelive);
                // The light is on when the hero is being revived here; ahead of the hero it stays
                // off until Platform's contact handling turns it on.
                if (piece) ShowChild(*piece, "Light", place == Place::BEHIND_RELIVE);
                relivePositions.push_back(i);
            } else {
                piece = GetInstance(kind.pool, icile4);
                if (piece) {
                    ShowChild(*piece, "faguang", kind.raisable && offsetHeight == 0);
                    SetPillarLook(*piece, kind.look);
                }
            }
            break;
        case IDS::XUANBING: piece = GetInstance(kind.pool, icile1); break;
        case IDS::VARY_XUANBING:
            piece = GetInstance(kind.pool, platform);
            if (piece) ShowChild(*piece, "faguang", offsetHeight == 0);
            break;
        case IDS::BROKEN_BINGMIAN:
        case IDS::BROKEN_XUANBING:
        case IDS::VARY_BROKEN_BINGMIAN:
        case IDS::VARY_BROKEN_XUANBING:
            piece = GetInstance(kind.pool, shatterIceNoBreak);
            if (ShatterIce* ice = piece ? piece->GetComponent<ShatterIce>() : nullptr) {
                if (kind.disguised) {
                    ice->ToAibing(ShatterIce::Glow::OFF);  // looks solid until the hero comes near
                } else {
                    ice->ToSuibing();
                }
                ice->ReStart();
            }
            break;
        case IDS::BINGMIAN_TRAP_BOTTOM:
        case IDS::XUANBING_TRAP_BOTTOM:
            piece = GetInstance(kind.pool, kind.pillar ? trapBottom3 : trapBottom0);
            if (GameObject* trap = piece ? piece->FindChild("Trap") : nullptr)
                if (auto* t = trap->GetComponent<TrapBottom>()) t->ReStart();
            break;
        case IDS::TRAP_TOP:
        case IDS::CLEARABLE_TRAP_TOP:
            piece = GetInstance(kind.pool, trapTop);
            if (piece) {
                if (auto* t = piece->GetComponent<TrapTop>()) t->ReStart();
                ShowChild(*piece, "TrapAnim", false);
                ShowChild(*piece, "faguang", kind.defuse == Defuse::BREAK);
            }
            y = h + ICICLE_RISE;
            break;
        case IDS::ENERGY:
            piece = GetInstance(kind.pool, star);
            if (Star* s = piece ? piece->GetComponent<Star>() : nullptr) s->isAdd = false;
            y = h + STAR_RISE;
            break;
        case IDS::END:
            piece = GetInstance(kind.pool, endPlatform);
            y = END_Y;
            break;
        default: return nullptr;  // not a kind the level format allows
    }
    if (!piece) return nullptr;
    piece->GetTransform().localPosition = {position.x, y + PIECE_RAISE, z};
    if (guideMode) GuideHint(i, added, height, position.x);
    Platform* p = piece->GetComponent<Platform>();
    if (!p) Log::Error("piece template for kind " + std::to_string(id) + " has no Platform");
    return p;
}

// An inactive copy counts as free; a new one is made only when the list for this pool id has none.
// The caller must reset any state left from the copy's last use.
GameObject* PlatformPool::GetInstance(int id, const Prefab& prefab) {
    auto& list = instances[id];
    GameObject* found = nullptr;
    for (GameObject* copy : list) {
        if (copy->ActiveSelf()) continue;
        Platform* p = copy->GetComponent<Platform>();
        // A star hidden by SetEnergyActive is inactive but still belongs to its column. Without
        // the use flag it would be handed out a second time while its first column still lists it.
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

// Returns a piece to its template's look and frees it. The object stays in instances, and
// switching it off is what lets GetInstance pick it again.
void PlatformPool::RecylePlat(Platform& piece) {
    GameObject& object = piece.Object();
    // Cracks are added as children during play and would show up again on the copy's next use.
    for (const auto& child : object.Children())
        if (child->Name() == Platform::BROKEN) GameObject::Destroy(child.get());
    if (Stampede* sinking = object.GetComponent<Stampede>()) sinking->Recycle();
    // The glow object has a child with its own name. That inner picture is reset to the unlit
    // state before the outer object is hidden, so the next use only needs to show the outer one.
    if (GameObject* glow = object.FindChild("faguang")) {
        ShowChild(*glow, "faguang", true);
        ShowChild(*glow, "faguang_on", false);
        glow->SetActive(false);
    }
    piece.preOperation = false;
    piece.use = false;
    object.SetActive(false);
}

void PlatformPool::SetPillarLook(GameObject& pillar, PillarLook look) {
    if (look == PillarLook::RANDOM) {
        RandomPictures(pillar);
        return;
    }
    // A reused pillar may still carry a random picture and decoration, so the fixed look sets the
    // first picture and hides the decoration.
    if (!bingmians.empty())
        if (auto* sprite = pillar.ChildComponent<SpriteRenderer>("Image")) sprite->picture.Set(bingmians.front());
    ShowChild(pillar, "FrozenImage", false);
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
    int a = Random::Range(0, FROZEN_DRAWS);
    // Draws beyond the picture list mean no decoration: with 3 pictures, draws 0 to 2 show one and
    // 3 to 9 hide it.
    if (a >= int(frozenImages.size())) {
        frozen->SetActive(false);
        return;
    }
    frozen->SetActive(true);
    if (auto* sprite = frozen->GetComponent<SpriteRenderer>()) sprite->picture.Set(frozenImages[size_t(a)]);
    int b = Random::Range(0, FROZEN_RISES);
    Vec3 at = frozen->GetTransform().Position();
    // A draw of 12 puts the decoration 1.2 units above the pillar's origin. PlatformType moves the
    // pillar only after this, and the child keeps its offset because it moves along.
    at.y = pillar.GetTransform().Position().y + float(b) / FROZEN_RISES_PER_UNIT;
    frozen->GetTransform().SetPosition(at);
}

// Keeps at most one hint per column. A piece whose marker has no hint adds nothing to the map, so
// a later piece in the same column can still supply one.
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

// The next flag says the markers must be placed anew; it is cleared once they are, so later
// restarts and relives of the level leave their positions alone.
void PlatformPool::Rate(From from) {
    if (!next) {
        // The same level again from its start: the markers stay where they are, and are shown
        // again after the take-down that hid them. A relive goes on with them hidden.
        if (from == From::LEVEL)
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
    // With platLength 45, the quarter marker goes ceil(42 * 0.25) = 11 columns past the start
    // pillar's column.
    int column = int(std::ceil(float(platLength - UNCOUNTED_COLUMNS) * fraction)) + GameController::startIndex;
    // A column that is out of range or has no entries leaves the marker exactly as it was, so a
    // null marker stays null.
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

// Counts every copy held for reuse, whether active or not; markers and hints are not included.
size_t PlatformPool::CopyCount() const {
    size_t n = 0;
    for (const auto& [id, list] : instances) n += list.size();
    return n;
}

// Sideways speed is distance over the fixed hop time. A hop of 2 columns onto the end platform
// covers one column width plus 1.92, not two widths. The upward speed uses the physics step as
// well as gravity, so it suits the stepped motion.
Vec2 PlatformPool::CaculateSpeed(int xNumber, int yNumber, bool isUp, bool isEnd) const {
    const float T = GameController::platformT;
    float distance = isEnd ? float(xNumber - 1) * GameController::platformWidth + END_HOP_EXTRA
                           : float(xNumber) * GameController::platformWidth;
    return {distance / T, ColumnRules::LaunchRise(gravity, GameClock::FIXED_STEP, yNumber, isUp)};
}

void PlatformPool::SetEnergyActive(int column, Platform* star) {
    PlatformPool* pool = Existing();
    if (!pool || column < 0 || column >= int(pool->platforms.size())) return;
    const auto& pieces = pool->platforms[size_t(column)];
    // Without a star given, the first one in the column is used; a column with none is left alone.
    if (!star)
        for (Platform* p : pieces)
            if (PieceKind::Of(p->platformType).star) {
                star = p;
                break;
            }
    if (!star) return;
    const RulesPiece seen{star->platformType, star->platformHeight, star->offsetHeight, star->preOperation};
    // This only switches the object on or off. The star stays in its column's list, so a later
    // call can show it again after the pieces around it have moved.
    star->Object().SetActive(ColumnRules::StarSeen(pool->starView.Read(pieces), seen));
}

}  // namespace floe
