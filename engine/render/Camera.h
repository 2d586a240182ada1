// An orthographic camera. The view is 2 * orthographicSize world units high (10.8 by default,
// so a 1920x1080 screen is 19.2 units across at 100 pixels per unit); other aspect ratios keep
// the height and show more or less at the sides. Only the camera's x and y count; it does
// not rotate. Screen points are pixels with the origin at the bottom left, as touches are.
#pragma once

#include <memory>

#include "Bitmap.h"
#include "CameraView.h"
#include "common/Result.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace floe {

class Camera : public Component {
public:
    static constexpr float ORTHOGRAPHIC_SIZE = 5.4f;

    float orthographicSize = ORTHOGRAPHIC_SIZE;  // half the view height, world units
    Color background{0, 0, 0, 1};
    bool clear = true;  // fill with the background before drawing
    int depth = 0;      // cameras draw in increasing depth
    bool main = true;   // may be Camera::Main()

    void Load(FieldReader& fields) override;

    // The first active camera marked main, else the first active camera; nullptr without one.
    static Camera* Main();

    CameraView View(int targetWidth, int targetHeight) const;
    // For the current screen size (Screen::Width/Height).
    Vec3 ScreenToWorld(Vec2 screen, float worldZ = 0) const;
    Vec2 WorldToScreen(Vec3 world) const;
    Rect VisibleWorld() const;

    // Draws what this camera sees (and the interface canvases when asked) into a picture of
    // the given size, through the current engine's Renderer.
    Result<std::shared_ptr<Bitmap>> RenderToBitmap(int width, int height, bool withCanvases = false) const;
};

}  // namespace floe
