/*
 * Works out which tint a control should wear and fades its graphic towards it. Update hands each
 * frame's real time to ApplyTint, which asks StateTint for the wanted colour and writes own colour
 * times tint into the graphic. Awake and OnDisable jump straight to the current state's tint, so
 * fades come only from changes seen while updating.
 */
#include "Selectable.h"

#include <algorithm>

#include "HandleField.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/EnumField.h"

namespace floe {
namespace {
Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
Color Mix(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
}  // namespace

void Selectable::LoadSelectable(FieldReader& f) {
    f.Read("interactable", interactable);
    ReadEnum(f, "transition", transition, {{"none", Transition::NONE}, {"colorTint", Transition::COLOR_TINT}});
    f.Read("normalColor", normalColor);
    f.Read("pressedColor", pressedColor);
    f.Read("disabledColor", disabledColor);
    f.Read("fadeDuration", fadeDuration);
    f.Read("targetGraphic", targetGraphic);
}

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    // The walk starts at the control's own object, so a CanvasGroup there counts too; a disabled
    // group blocks nothing.
    for (const GameObject* o = &Object(); o; o = o->Parent())
        if (const CanvasGroup* g = o->GetComponent<CanvasGroup>(); g && g->Enabled() && !g->interactable) return false;
    return true;
}

void Selectable::SetTargetGraphic(UiGraphic* graphic) { targetGraphic = Handle<UiGraphic>(graphic); }

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = Handle<UiGraphic>(Object().GetComponent<UiGraphic>());
    tint = fadeFrom = fadeTo = StateTint();
    fadeElapsed = fadeDuration;
    ApplyTint(0);
}

Color Selectable::StateTint() const {
    if (!IsInteractable()) return disabledColor;
    return IsPressed() ? pressedColor : normalColor;
}

void Selectable::Update() {
    float dt = Engine::HasCurrent() ? Engine::Current().Clock().UnscaledDeltaTime() : 0;
    ApplyTint(dt);
}

void Selectable::ApplyTint(float realDelta) {
    UiGraphic* graphic = targetGraphic.Get();
    if (transition != Transition::COLOR_TINT || !graphic) return;
    // A colour other than the one written last came from outside and becomes the new base. Without
    // this test the tint would multiply its own result every frame.
    if (graphic != tinted) {
        tinted = graphic;
        ownColor = lastShown = graphic->color;
    } else if (!(graphic->color == lastShown)) {
        ownColor = graphic->color;
    }
    Color want = StateTint();
    // A change midway starts from the tint now showing: with normal 1, pressed 0.78 and 0.1 s, a
    // release after 0.05 s fades back from 0.89.
    if (!(want == fadeTo)) {
        fadeFrom = tint;
        fadeTo = want;
        fadeElapsed = 0;
    }
    fadeElapsed += realDelta;
    tint = fadeDuration <= 0 ? fadeTo : Mix(fadeFrom, fadeTo, std::min(1.0f, fadeElapsed / fadeDuration));
    lastShown = Times(ownColor, tint);
    graphic->color = lastShown;
}

void Selectable::OnDisable() {
    // Cleared first, as StateTint reads them: a control hidden while pressed would otherwise keep
    // the pressed tint.
    pointerDown = pointerInside = false;
    // Shown again later, it starts in its plain state without a fade.
    tint = fadeFrom = fadeTo = StateTint();
    fadeElapsed = fadeDuration;
    ApplyTint(0);
}

}  // namespace floe
