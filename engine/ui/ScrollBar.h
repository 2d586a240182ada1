// A bar with a handle that slides along it: value 0..1 is where the handle stands, size
// 0..1 how much of the bar it covers. The handle's parent is the sliding area; the bar
// sets the handle's anchors along its direction and leaves its other fields alone.
// Dragging the handle moves it; a press beside the handle brings the handle's middle
// there first. Scene data: {"type": "ScrollBar", "handleRect": {"ref": "./Sliding/Handle"},
// "direction": "leftToRight" | "rightToLeft" | "bottomToTop" | "topToBottom",
// "value": 0, "size": 0.2} and the Selectable fields (the handle's graphic is tinted).
#pragma once

#include "DragHandler.h"
#include "Selectable.h"
#include "UiEvent.h"
#include "engine/render/UiRect.h"

namespace floe {

enum class ScrollDirection { LEFT_TO_RIGHT, RIGHT_TO_LEFT, BOTTOM_TO_TOP, TOP_TO_BOTTOM };

class ScrollBar : public Selectable, public DragHandler {
public:
    ScrollDirection direction = ScrollDirection::LEFT_TO_RIGHT;
    // Told the new value whenever it changes, by the player or by SetValue.
    UiEvent<float> onValueChanged;

    void Load(FieldReader& fields) override;

    float Value() const { return value; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float Size() const { return size; }
    void SetSize(float s);
    UiRect* HandleRect() const { return handleRect.Get(); }
    void SetHandleRect(UiRect* rect);
    bool IsVertical() const;

    void Awake() override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;

private:
    // Where on the sliding area (0..1 along the bar's direction) a screen point lies.
    float AlongBar(Vec2 screen) const;
    void ValueFromPointer(Vec2 screen);
    void PlaceHandle();

    Handle<UiRect> handleRect;
    float value = 0;
    float size = 0.2f;
    float grab = 0;  // where on the handle (0..1 of the bar from its middle) it was taken
};

}  // namespace floe
