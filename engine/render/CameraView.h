// How one camera maps the world onto a target of a given size in pixels: orthographic,
// the camera's position at the centre, screen origin at the bottom left.
#pragma once

#include "Affine2.h"
#include "engine/core/Math.h"

namespace floe {

struct CameraView {
    Vec2 center;
    float pixelsPerUnit = 100;
    int width = 1920, height = 1080;

    Vec2 WorldToScreen(Vec2 world) const {
        return {(world.x - center.x) * pixelsPerUnit + width * 0.5f,
                (world.y - center.y) * pixelsPerUnit + height * 0.5f};
    }
    Vec2 ScreenToWorld(Vec2 screen) const {
        return {(screen.x - width * 0.5f) / pixelsPerUnit + center.x,
                (screen.y - height * 0.5f) / pixelsPerUnit + center.y};
    }
    Affine2 WorldToScreenMap() const {
        return Affine2::Translation(WorldToScreen({0, 0})) * Affine2::Scale({pixelsPerUnit, pixelsPerUnit});
    }
    Rect VisibleWorld() const {
        Vec2 low = ScreenToWorld({0, 0});
        return {low.x, low.y, width / pixelsPerUnit, height / pixelsPerUnit};
    }
};

}  // namespace floe
