// Which interface elements lie under a screen point, topmost first: where pointer events
// start. An element counts when it has an enabled graphic with raycastTarget set, the point
// is inside its rectangle and inside every RectMask above it, and no CanvasGroup above it
// stops raycasts. Later canvases (higher sortingOrder) and later siblings are on top.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace floe {

class Canvas;
class GameObject;
class UiGraphic;
class UiRect;

struct UiHit {
    GameObject* object = nullptr;
    UiRect* rect = nullptr;  // null when the graphic sits on a plain container
    UiGraphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    Vec2 localPoint;           // canvas units from the element's pivot
    bool interactable = true;  // no CanvasGroup above says otherwise
};

class UiRaycaster {
public:
    // Screen pixels with the origin at the bottom left, for the current screen size.
    static std::vector<UiHit> RaycastAll(Vec2 screenPoint);
    static std::optional<UiHit> Raycast(Vec2 screenPoint);
};

}  // namespace floe
