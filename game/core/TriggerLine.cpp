/*
 * Keeps a line sprite a fixed distance ahead of the hero and picks its bright or dim colour from
 * the pieces in the column it announces. Start derives both colours, Reset chooses between them
 * for a hero column, and FixedUpdate moves the line. Both of the latter stop once blActive falls
 * at the end column, until ReStart raises it again.
 */
#include "TriggerLine.h"

#include "Hero.h"
#include "Platform.h"
#include "PlatformPool.h"
#include "common/rules/PieceKind.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/store/RunTimeControl.h"

namespace floe {
namespace {
void ShowChild(GameObject& object, const char* path, bool show) {
    if (GameObject* child = object.FindChild(path)) child->SetActive(show);
}
}  // namespace

void TriggerLine::Awake() {
    line = Object().GetComponent<SpriteRenderer>();
    animation = Object().GetComponent<Animation>();
}

void TriggerLine::Start() {
    oldColor = line ? line->color : Color::White();
    colorNo = oldColor;
    // Bright() tests for alpha strictly above DIM_ALPHA, so this colour reads as dim: 0.3 > 0.3 is
    // false.
    colorNo.a = DIM_ALPHA;
    SetShown(true);
    SetColor(colorNo);
    if (RunTimeControl::Instance()->Guide()) SetShown(false);
}

void TriggerLine::FixedUpdate() {
    Hero* hero = Hero::Existing();
    PlatformPool* pool = PlatformPool::Existing();
    if (!blActive || !hero || !pool) return;
    if (hero->CurrentIndex() == pool->EndIndex()) {
        SetShown(false);
        blActive = false;
        return;
    }
    Vec3 at = GetTransform().Position();
    at.x = hero->GetTransform().Position().x + AHEAD;
    GetTransform().SetPosition(at);
}

void TriggerLine::Reset(int heroColumn) {
    PlatformPool* pool = PlatformPool::Existing();
    if (!blActive || !pool) return;
    int t = heroColumn + Hero::forewardNum;
    // With forewardNum at 2 and EndIndex at 8, hero column 5 inspects column 7, while column 6
    // gives 8 and hides the line. blActive stays true here, so the hidden line goes on following
    // the hero.
    if (t >= pool->EndIndex() || t >= int(pool->Platforms().size())) {
        SetShown(false);
        return;
    }
    bool found = false;
    for (Platform* p : pool->Platforms()[size_t(t)]) {
        const PieceKind& kind = PieceKind::Of(p->platformType);
        if (kind.raisable || kind.defuse == Defuse::BREAK) {
            ShowChild(p->Object(), "faguang/faguang", false);
            ShowChild(p->Object(), "faguang/faguang_on", true);
        } else if (kind.defuse == Defuse::SPRING) {
            ShowChild(p->Object(), "Trap/xianjingfaguang/xianjingfaguang", false);
            ShowChild(p->Object(), "Trap/xianjingfaguang/xianjingfaguang_on", true);
        }
        // Accumulates over the column, so one piece is enough. An unraisable hazard whose defuse
        // is neither BREAK nor SPRING still brightens the line, though no glow is switched for it.
        found = found || kind.raisable || kind.Hazard();
    }
    SetColor(found ? oldColor : colorNo);
}

void TriggerLine::GameStart() { SetColor(colorNo); }

void TriggerLine::ReStart() {
    blActive = true;
    SetShown(true);
    SetColor(colorNo);
}

void TriggerLine::ShowAnimation() {
    SetShown(true);
    if (animation) {
        animation->Rewind();
        animation->Play();
    }
}

bool TriggerLine::Bright() const { return line && line->color.a > DIM_ALPHA; }
bool TriggerLine::Shown() const { return line && line->Enabled(); }

void TriggerLine::SetShown(bool shown) {
    if (line) line->SetEnabled(shown);
}

void TriggerLine::SetColor(Color color) {
    if (line) line->color = color;
}

}  // namespace floe
