/*
 * Derives a canvas's scale, its size in canvas units and its root layout from a screen size in
 * pixels.
 */
#include "Canvas.h"

#include <algorithm>

#include "CanvasScaler.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"

namespace floe {

void Canvas::Load(FieldReader& f) { f.Read("sortingOrder", sortingOrder); }

float Canvas::ScaleFor(int w, int h) const {
    const CanvasScaler* scaler = Object().GetComponent<CanvasScaler>();
    float scale = scaler && scaler->Enabled() ? scaler->ScaleFor(w, h) : 1.0f;
    // SizeFor divides by this, so a scale that is not positive falls back to 1.
    return scale > 0 ? scale : 1.0f;
}

Vec2 Canvas::SizeFor(int w, int h) const {
    float scale = ScaleFor(w, h);
    // A 1920x1080 screen at scale 0.5 is 3840x2160 canvas units.
    return {float(std::max(w, 1)) / scale, float(std::max(h, 1)) / scale};
}

UiLayout Canvas::RootLayout(int w, int h) const {
    UiLayout root;
    root.size = SizeFor(w, h);
    root.pivot = {0, 0};
    root.canvasScale = ScaleFor(w, h);
    return root;
}

float Canvas::Scale() const { return ScaleFor(Screen::Width(), Screen::Height()); }
Vec2 Canvas::Size() const { return SizeFor(Screen::Width(), Screen::Height()); }

}  // namespace floe
