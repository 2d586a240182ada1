/*
 * Turns the camera's settings and its object's position into a CameraView, through which the
 * screen and world conversions go. A view is built afresh on each call, so a moved camera or a
 * resized screen counts at once. Drawing into a picture is left to the current Renderer.
 */
#include "Camera.h"

#include <algorithm>

#include "Renderer.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"

namespace floe {

void Camera::Load(FieldReader& f) {
    f.Read("orthographicSize", orthographicSize);
    f.Read("background", background);
    f.Read("clear", clear);
    f.Read("depth", depth);
    f.Read("main", main);
    // View divides by this size, so zero or less is reported and replaced by the default.
    if (orthographicSize <= 0) {
        f.Fail("orthographicSize", "must be greater than 0");
        orthographicSize = ORTHOGRAPHIC_SIZE;
    }
}

Camera* Camera::Main() {
    if (!Engine::HasCurrent()) return nullptr;
    auto cameras = Engine::Current().FindComponents<Camera>();
    for (Camera* c : cameras)
        if (c->main) return c;
    return cameras.empty() ? nullptr : cameras.front();
}

CameraView Camera::View(int w, int h) const {
    CameraView view;
    view.center = GetTransform().Position().XY();
    view.width = std::max(1, w);
    view.height = std::max(1, h);
    // Only the height sets the scale: 1080 pixels at size 5.4 give 1080 / 10.8 = 100. The minimum
    // of 1 above keeps it from being zero, which ScreenToWorld divides by.
    view.pixelsPerUnit = float(view.height) / (2 * orthographicSize);
    return view;
}

Vec3 Camera::ScreenToWorld(Vec2 screen, float worldZ) const {
    Vec2 p = View(Screen::Width(), Screen::Height()).ScreenToWorld(screen);
    return {p.x, p.y, worldZ};
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
    return View(Screen::Width(), Screen::Height()).WorldToScreen(world.XY());
}

Rect Camera::VisibleWorld() const { return View(Screen::Width(), Screen::Height()).VisibleWorld(); }

Result<std::shared_ptr<Bitmap>> Camera::RenderToBitmap(int width, int height, bool withCanvases) const {
    Renderer* renderer = Renderer::Current();
    if (!renderer) return Error{"no renderer to draw camera \"" + Object().Path() + "\" with"};
    return renderer->CaptureCamera(*this, width, height, withCanvases);
}

}  // namespace floe
