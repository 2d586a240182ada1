// Visits the interface in drawing order (parents before children, siblings in order) with
// each element's layout and what it inherits from above: group alpha, whether the pointer
// may hit it, and the clip of masks. Drawing and pointer hit-testing share it.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "UiLayout.h"

namespace floe {

class Canvas;
class GameObject;
class UiRect;

struct UiNode {
    GameObject* object = nullptr;
    UiRect* rect = nullptr;  // null for plain containers
    Canvas* canvas = nullptr;
    UiLayout layout;
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
    std::optional<Rect> clip;  // canvas units
};

class CanvasWalker {
public:
    // The root canvases of the running scenes in drawing order.
    static std::vector<Canvas*> Canvases();
    // Every active object of the canvas, the canvas's own object first.
    static void Walk(Canvas& canvas, int screenWidth, int screenHeight,
                     const std::function<void(const UiNode&)>& visit);
};

}  // namespace floe
