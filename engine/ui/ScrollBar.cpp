/*
 * Keeps the handle's anchors in step with value and size, and turns pointer positions back into
 * values. PlaceHandle goes from value to anchors, while AlongBar and ValueFromPointer go the other
 * way, both along the bar's direction. A press stores in grab how far from the handle's middle it
 * was taken, and the drags that follow rely on it.
 */
#include "ScrollBar.h"

#include <algorithm>

#include "HandleField.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/EnumField.h"
#include "engine/render/UiRect.h"

namespace floe {

void ScrollBar::Load(FieldReader& f) {
    LoadSelectable(f);
    f.Read("handleRect", handleRect);
    ReadEnum(f, "direction", direction,
             {{"leftToRight", ScrollDirection::LEFT_TO_RIGHT},
              {"rightToLeft", ScrollDirection::RIGHT_TO_LEFT},
              {"bottomToTop", ScrollDirection::BOTTOM_TO_TOP},
              {"topToBottom", ScrollDirection::TOP_TO_BOTTOM}});
    f.Read("value", value);
    f.Read("size", size);
    value = Clamp01(value);
    size = Clamp01(size);
}

bool ScrollBar::IsVertical() const {
    return direction == ScrollDirection::BOTTOM_TO_TOP || direction == ScrollDirection::TOP_TO_BOTTOM;
}

void ScrollBar::SetValue(float v) {
    v = Clamp01(v);
    // Compared after clamping, so setting 1.5 on a bar already at 1 stays silent.
    if (v == value) return;
    SetValueWithoutNotify(v);
    onValueChanged.Invoke(value);
}

void ScrollBar::SetValueWithoutNotify(float v) {
    value = Clamp01(v);
    PlaceHandle();
}

void ScrollBar::SetSize(float s) {
    size = Clamp01(s);
    PlaceHandle();
}

void ScrollBar::SetHandleRect(UiRect* rect) {
    handleRect = Handle<UiRect>(rect);
    PlaceHandle();
}

void ScrollBar::Awake() {
    // Filled in first, so the handle's graphic is already the target when Selectable::Awake runs.
    if (!targetGraphic)
        if (UiRect* h = handleRect.Get()) targetGraphic = Handle<UiGraphic>(h->Object().GetComponent<UiGraphic>());
    Selectable::Awake();
    PlaceHandle();
}

void ScrollBar::PlaceHandle() {
    UiRect* h = handleRect.Get();
    if (!h) return;
    // The free space is 1 - size: value 0.25 with size 0.2 spans 0.2 to 0.4, and a reversed
    // direction mirrors that to 0.6 to 0.8.
    float start = value * (1 - size), end = start + size;
    if (direction == ScrollDirection::RIGHT_TO_LEFT || direction == ScrollDirection::TOP_TO_BOTTOM) {
        float flipped = 1 - end;
        end = 1 - start;
        start = flipped;
    }
    if (IsVertical()) {
        h->anchorMin = {0, start};
        h->anchorMax = {1, end};
    } else {
        h->anchorMin = {start, 0};
        h->anchorMax = {end, 1};
    }
}

float ScrollBar::AlongBar(Vec2 screen) const {
    UiRect* h = handleRect.Get();
    if (!h || !h->Object().Parent()) return 0;
    UiLayout area = UiRect::LayoutOf(*h->Object().Parent(), Screen::Width(), Screen::Height());
    Vec2 local = area.ScreenToLocal(screen);
    Rect r = area.LocalRect();
    // Not clamped, since SetValue does that; an area without length gives 0 instead of dividing by
    // it.
    float t =
        IsVertical() ? (r.height > 0 ? (local.y - r.y) / r.height : 0) : (r.width > 0 ? (local.x - r.x) / r.width : 0);
    bool reversed = direction == ScrollDirection::RIGHT_TO_LEFT || direction == ScrollDirection::TOP_TO_BOTTOM;
    return reversed ? 1 - t : t;
}

void ScrollBar::ValueFromPointer(Vec2 screen) {
    // A handle that fills the bar has nowhere to go, and the division below would be by zero.
    if (size >= 1) return;
    float middle = AlongBar(screen) - grab;
    // Undoes PlaceHandle: a middle at 0.3 with size 0.2 gives (0.3 - 0.1) / 0.8 = 0.25.
    SetValue((middle - size / 2) / (1 - size));
}

void ScrollBar::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    UiRect* h = handleRect.Get();
    if (!h || !IsInteractable()) return;
    float middle = value * (1 - size) + size / 2;
    // Keeps the handle from jumping: with its middle at 0.3, a press on it at 0.35 stores 0.05,
    // and the value stays put.
    grab = h->ContainsScreenPoint(e.position) ? AlongBar(e.position) - middle : 0;
    ValueFromPointer(e.position);
}

void ScrollBar::OnBeginDrag(const PointerEventData& e) {
    if (IsInteractable()) ValueFromPointer(e.position);
}

void ScrollBar::OnDrag(const PointerEventData& e) {
    if (IsInteractable()) ValueFromPointer(e.position);
}

}  // namespace floe
