/*
 * Carries out the player's taps and two-finger actions, and the effects of a landing, on columns
 * of the pool's grid. Actions and landings go the same way: PiecesAt finds the column, scratch
 * reads its pieces into rule values, ColumnRules changes those values and PieceColumn::Write puts
 * them back on the pieces. Only then can the column's star be judged again, since that looks at
 * the pieces. An action that had an effect goes into the record, and the halo tells the player
 * whether it had one. AutoPlay sends its moves through the same two methods as a touch, so they
 * are recorded alike.
 */
#include "PlayerActions.h"

#include "Halo.h"
#include "Platform.h"
#include "PlatformPool.h"
#include "ShatterIce.h"
#include "TrapBottom.h"
#include "TrapTop.h"
#include "TutorialLink.h"
#include "common/rules/AutoPlayer.h"
#include "common/rules/PieceKind.h"
#include "engine/core/GameObject.h"

namespace floe {
namespace {

// A piece without a child at this path is left alone, so callers need not know which kinds have
// it.
void ShowChild(GameObject& object, const char* path, bool show) {
    if (GameObject* child = object.FindChild(path)) child->SetActive(show);
}

TrapBottom* TrapOf(Platform& piece) {
    GameObject* trap = piece.Object().FindChild("Trap");
    return trap ? trap->GetComponent<TrapBottom>() : nullptr;
}

// The pieces of column `column`, or nullptr outside the level.
const std::vector<Platform*>* PiecesAt(int column) {
    PlatformPool* pool = PlatformPool::Existing();
    // Near the end the column two ahead lies past the grid: with 50 columns a tap on 48 asks for
    // 50 and gets nullptr, so nothing moves and nothing is recorded.
    if (!pool || column < 0 || column >= int(pool->Platforms().size())) return nullptr;
    return &pool->Platforms()[size_t(column)];
}

// The star a tap's column shows or hides again: its last one.
Platform* LastStar(const std::vector<Platform*>& pieces) {
    Platform* star = nullptr;
    for (Platform* p : pieces)
        if (PieceKind::Of(p->platformType).star) star = p;
    return star;
}

// The look and sound of a defuse, before the piece takes its new state.
void PlayDefuse(Platform& piece) {
    switch (PieceKind::Of(piece.platformType).defuse) {
        case Defuse::SOLIDIFY:
            if (auto* ice = piece.Object().GetComponent<ShatterIce>()) ice->ToAibing(ShatterIce::Glow::ON);
            break;
        case Defuse::SPRING:
            if (TrapBottom* trap = TrapOf(piece)) trap->Play();
            break;
        case Defuse::BREAK:
            if (auto* icicle = piece.Object().GetComponent<TrapTop>()) icicle->Play();
            break;
        case Defuse::NONE: break;
    }
}

}  // namespace

void PlayerActions::PlatformPositionUP(int column, bool isUp) {
    // On the start column or before it a tap is dropped altogether, without a record or a halo.
    // The tutorial is asked only after this test, and its refusal drops the tap in the same way.
    if (column <= GameController::startIndex) return;
    if (TutorialLink* guide = TutorialLink::Current(); guide && !guide->CheckOperator(isUp)) return;
    bool effect = false;
    int t = column + forewardNum;
    if (const auto* pieces = PiecesAt(t)) {
        RulesColumn& values = scratch.Read(*pieces);
        effect = ColumnRules::Move(values, isUp);
        PieceColumn::Write(values, *pieces);
        // The star is passed on because SetEnergyActive would otherwise take the column's first
        // one.
        if (Platform* star = LastStar(*pieces)) PlatformPool::SetEnergyActive(t, star);
    }
    // The key is worked out in AddOperation, so it gets the hero's column and not t. A tap that
    // moved nothing stays out of the record but still shows its halo, unlit.
    if (effect) AddOperation(column, isUp ? OPERATE_UP : OPERATE_DOWN);
    ShowHalo(isUp ? HaloSide::RIGHT : HaloSide::LEFT, effect);
}

void PlayerActions::DoubleTap(int column) {
    if (column <= GameController::startIndex) return;
    if (TutorialLink* guide = TutorialLink::Current()) {
        int type = guide->CurrentGuideType();
        // While GuideFirst holds, a hint for another action swallows this one; NONE lets it
        // through. Past this test the hint text is hidden even if nothing gets defused.
        if (guide->GuideFirst() && type != TutorialLink::NONE && type != TutorialLink::DOUBLE_CLICK) return;
        guide->HideGuideText(true);
    }
    bool acted = false, defusedBefore = false;
    int t = column + forewardNum;
    if (const auto* pieces = PiecesAt(t)) {
        RulesColumn& values = scratch.Read(*pieces);
        // Has to be read before TwoFinger works on the same values, so that it tells only of
        // pieces defused by earlier actions.
        for (const RulesPiece& p : values) defusedBefore = defusedBefore || p.pre;
        // The index counts in the rule values and is used on the pieces as well, so both must keep
        // the same order. Index 0 is a valid hit; only an empty result means there was nothing to
        // defuse.
        if (auto i = ColumnRules::TwoFinger(values)) {
            Platform& piece = *(*pieces)[*i];
            // Taken before Write, so it tells the kind the piece had when the action hit it.
            bool broke = PieceKind::Of(piece.platformType).defuse == Defuse::BREAK;
            PlayDefuse(piece);
            PieceColumn::Write(values, *pieces);
            if (broke) PlatformPool::SetEnergyActive(t);
            acted = true;
        }
    }
    if (acted) AddOperation(column, OPERATE_DOUBLE_CLICK);
    // A column already defused lights the rings as an effect.
    ShowHalo(HaloSide::BOTH, acted || defusedBefore);
}

void PlayerActions::AutoPlay(int column) {
    PlatformPool* pool = PlatformPool::Existing();
    int t = column + forewardNum;
    // With a PlatLength of 50 the last column to play from is 47, whose target is 49.
    if (!pool || t >= pool->PlatLength() || !PiecesAt(t)) return;
    // The sight is complete before the first move, so all actions are decided on the columns as
    // they stood at the landing. A separate reader is used because each move below fills scratch
    // again.
    PieceColumn reader;
    AutoPlayer::Sight sight;
    sight.next = reader.Read(*pool, column + 1);
    sight.target = reader.Read(*pool, t);
    sight.third = reader.Read(*pool, column + 3);
    sight.fourth = reader.Read(*pool, column + 4);
    sight.fifth = reader.Read(*pool, column + 5);
    for (char action : AutoPlayer::Play(std::move(sight)).actions) {
        if (action == ColumnRules::TWO)
            DoubleTap(column);
        else
            PlatformPositionUP(column, action == ColumnRules::UP);
    }
}

// Works on index + 2: a call with 5 moves the pieces of column 7. The star is judged once at the
// end, when every piece has its new place.
void PlayerActions::PlatformHeightChange(int index) {
    int t = index + forewardNum;
    const auto* pieces = PiecesAt(t);
    if (!pieces) return;
    RulesColumn& values = scratch.Read(*pieces);
    ColumnRules::MoveOffsets(values);
    PieceColumn::Write(values, *pieces);
    bool hasStar = false;
    for (Platform* p : *pieces) {
        const PieceKind& kind = PieceKind::Of(p->platformType);
        // A piece without an offset keeps its glow as it is; one with an offset glows only if the
        // player can raise it.
        if (p->offsetHeight != 0) ShowChild(p->Object(), "faguang", kind.raisable);
        if (kind.disguised)
            if (auto* ice = p->Object().GetComponent<ShatterIce>()) ice->ToSuibing();
        hasStar = hasStar || kind.star;
    }
    if (hasStar) PlatformPool::SetEnergyActive(t);
}

// Takes the column itself, without adding forewardNum as the actions do.
void PlayerActions::DisableTip(int index) {
    const auto* pieces = PiecesAt(index);
    if (!pieces) return;
    for (Platform* p : *pieces) {
        GameObject& piece = p->Object();
        if (GameObject* glow = piece.FindChild("faguang")) {
            glow->SetActive(false);
            // The inner pair is put back to its unlit state too, so the glow does not come up lit
            // when it is next shown.
            if (GameObject* off = glow->FindChild("faguang")) {
                off->SetActive(true);
                ShowChild(*glow, "faguang_on", false);
            }
        }
        if (PieceKind::Of(p->platformType).defuse == Defuse::SPRING)
            if (TrapBottom* trap = TrapOf(*p)) trap->HighLightReset();
        ShowChild(piece, "height0/faguang", false);
    }
}

// Columns come out in ascending order, as the map keeps them, and each ends in "#", the last one
// included. An empty record gives an empty text.
std::string PlayerActions::OperationText(const OperationRecord& record) {
    std::string text;
    for (const auto& [column, codes] : record) {
        text += std::to_string(column) + "=";
        for (size_t i = 0; i < codes.size(); ++i) text += (i ? "," : "") + std::to_string(codes[i]);
        text += "#";
    }
    return text;
}

// The column itself goes too: with actions on 5, 9 and 12, ForgetFrom(9) leaves only 5.
void PlayerActions::ForgetFrom(int column) { operation.erase(operation.lower_bound(column), operation.end()); }

// Recorded under the column acted on, not the hero's: a tap made on column 3 is stored under 5.
void PlayerActions::AddOperation(int column, int code) { operation[column + forewardNum].push_back(code); }

void PlayerActions::ShowHalo(HaloSide side, bool effect) {
    Halo* halo = Halo::Existing();
    if (!halo) return;
    // BOTH passes this test and the next, so it lights the two sides.
    if (side != HaloSide::LEFT) halo->ShowRight(effect);
    if (side != HaloSide::RIGHT) halo->ShowLeft(effect);
}

}  // namespace floe
