// Where an interface element lies, worked out for one screen size: its size in canvas units
// (reference pixels), its pivot, and the map from its local space (origin at the pivot) to
// the canvas (origin at the bottom left).
#pragma once

#include "Affine2.h"
#include "engine/core/Math.h"

namespace floe {

struct UiLayout {
    Vec2 size;
    Vec2 pivot;
    Affine2 toCanvas;
    float canvasScale = 1;  // screen pixels per canvas unit

    Rect LocalRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
    Affine2 ToScreen() const { return Affine2::Scale({canvasScale, canvasScale}) * toCanvas; }
    Vec2 ScreenToLocal(Vec2 screen) const { return ToScreen().Inverse().Apply(screen); }
    bool ContainsScreenPoint(Vec2 screen) const {
        return ToScreen().Invertible() && LocalRect().Contains(ScreenToLocal(screen));
    }
    // Axis-aligned bounds of the element on the canvas.
    Rect CanvasBounds() const;
};

}  // namespace floe
