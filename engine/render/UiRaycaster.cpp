/*
 * Collects hits by walking the canvases in order with the current screen size, then reverses the
 * list so the topmost comes first. The single-hit query runs the same full walk and takes the
 * front.
 */
#include "UiRaycaster.h"

#include <algorithm>

#include "Canvas.h"
#include "CanvasWalker.h"
#include "UiGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"

namespace floe {

std::vector<UiHit> UiRaycaster::RaycastAll(Vec2 screen) {
    std::vector<UiHit> hits;  // bottom first while collecting
    int w = Screen::Width(), h = Screen::Height();
    for (Canvas* canvas : CanvasWalker::Canvases()) {
        CanvasWalker::Walk(*canvas, w, h, [&](const UiNode& node) {
            if (!node.blocksRaycasts) return;
            UiGraphic* target = nullptr;
            for (UiGraphic* g : node.object->GetComponents<UiGraphic>())
                if (g->raycastTarget && g->Enabled()) {
                    // The first enabled raycast target stands for the object, so an object yields
                    // at most one hit.
                    target = g;
                    break;
                }
            if (!target) return;
            if (node.clip) {
                // The clip is in canvas units: at canvasScale 2, screen x 300 becomes 150.
                Vec2 onCanvas{screen.x / node.layout.canvasScale, screen.y / node.layout.canvasScale};
                if (!node.clip->Contains(onCanvas)) return;
            }
            // This also rejects a transform without an inverse, which ScreenToLocal below needs.
            if (!node.layout.ContainsScreenPoint(screen)) return;
            hits.push_back(
                {node.object, node.rect, target, node.canvas, node.layout.ScreenToLocal(screen), node.interactable});
        });
    }
    std::reverse(hits.begin(), hits.end());
    return hits;
}

std::optional<UiHit> UiRaycaster::Raycast(Vec2 screen) {
    auto hits = RaycastAll(screen);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

}  // namespace floe
