// Base of the controls a player presses (button, text field, scroll bar): the interactable
// flag, which every CanvasGroup above must allow too, and the colour tint of the target
// graphic by state (normal, pressed while the pointer is held over it, disabled). The tint
// multiplies the graphic's own colour; a colour set on the graphic by code or a clip
// becomes the new own colour. Tints fade over fadeDuration seconds of real time.
#pragma once

#include "PointerHoverHandler.h"
#include "PointerPressHandler.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/UiGraphic.h"

namespace floe {

enum class Transition { NONE, COLOR_TINT };

class Selectable : public Component, public PointerPressHandler, public PointerHoverHandler {
public:
    bool interactable = true;
    Transition transition = Transition::COLOR_TINT;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float fadeDuration = 0.1f;

    // Its own flag and every CanvasGroup above it.
    bool IsInteractable() const;
    // A pointer went down on it and has not been lifted.
    bool IsPointerDown() const { return pointerDown; }
    // Held down with the pointer over it: what the pressed tint shows.
    bool IsPressed() const { return pointerDown && pointerInside && IsInteractable(); }

    // The graphic tinted; by default the first graphic on the control's own object.
    UiGraphic* TargetGraphic() const { return targetGraphic.Get(); }
    void SetTargetGraphic(UiGraphic* graphic);

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData&) override { pointerDown = true; }
    void OnPointerUp(const PointerEventData&) override { pointerDown = false; }
    void OnPointerEnter(const PointerEventData&) override { pointerInside = true; }
    void OnPointerExit(const PointerEventData&) override { pointerInside = false; }

protected:
    // Fields "interactable", "transition" ("none", "colorTint"), "normalColor",
    // "pressedColor", "disabledColor", "fadeDuration", "targetGraphic" ({"ref": ...}).
    void LoadSelectable(FieldReader& fields);
    Handle<UiGraphic> targetGraphic;

private:
    Color StateTint() const;
    void ApplyTint(float realDelta);

    Color ownColor = Color::White();
    Color lastShown = Color::White();
    Color tint = Color::White();
    Color fadeFrom = Color::White();
    Color fadeTo = Color::White();
    float fadeElapsed = 0;
    UiGraphic* tinted = nullptr;  // the graphic ownColor belongs to
    bool pointerDown = false, pointerInside = false;
};

}  // namespace floe
