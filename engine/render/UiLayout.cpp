/*
 * Bounds an element that may be turned or scaled by the extremes of its four mapped corners.
 */
#include "UiLayout.h"

#include <algorithm>

namespace floe {

Rect UiLayout::CanvasBounds() const {
    Rect r = LocalRect();
    Vec2 corners[4] = {toCanvas.Apply({r.x, r.y}), toCanvas.Apply({r.x + r.width, r.y}),
                       toCanvas.Apply({r.x, r.y + r.height}), toCanvas.Apply({r.x + r.width, r.y + r.height})};
    // Starting from a real corner, not zero, keeps the canvas origin out of the bounds.
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace floe
