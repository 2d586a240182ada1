/*
 * Turns a picture, or a plain colour when there is none, into a painter call: a rectangle around
 * the pivot plus the map that carries it to the screen. Load fills the fields, and LocalSize
 * settles the unscaled size that WorldBounds and DrawWorld both build on.
 */
#include "SpriteRenderer.h"

#include <cmath>

#include "CameraView.h"
#include "Painter.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"

namespace floe {

void SpriteRenderer::Load(FieldReader& f) {
    PictureRef ref;
    if (f.Read("picture", ref)) picture.Set(ref);
    f.Read("color", color);
    f.Read("pivot", pivot);
    f.Read("flipX", flipX);
    f.Read("flipY", flipY);
    f.Read("sortingOrder", sortingOrder);
    f.Read("size", size);
}

// Both sides of size must be positive to count: (3, 0) falls back to the picture's size.
Vec2 SpriteRenderer::LocalSize() {
    if (size.x > 0 && size.y > 0) return size;
    Vec2 px = picture.Size(&Object());
    return {px.x / Picture::PIXELS_PER_UNIT, px.y / Picture::PIXELS_PER_UNIT};
}

Rect SpriteRenderer::WorldBounds() {
    Vec2 s = LocalSize();
    Vec3 scale = GetTransform().LossyScale();
    Vec3 p = GetTransform().Position();
    float w = s.x * std::fabs(scale.x), h = s.y * std::fabs(scale.y);
    // A flip and a negative scale cancel out. At p.x 10 with width 4 and pivot.x 0.25 the box
    // starts at 9; mirrored once it starts at 10 - 0.75 * 4 = 7.
    float px = (flipX != (scale.x < 0)) ? 1 - pivot.x : pivot.x;
    float py = (flipY != (scale.y < 0)) ? 1 - pivot.y : pivot.y;
    return {p.x - px * w, p.y - py * h, w, h};
}

float SpriteRenderer::DrawDepth() const { return GetTransform().Position().z; }

void SpriteRenderer::DrawWorld(const CameraView& view, Painter& painter) {
    Vec2 local = LocalSize();
    if (local.x <= 0 || local.y <= 0 || color.a <= 0) return;
    const Transform& t = GetTransform();
    Vec3 scale = t.LossyScale();
    Vec2 mirror{flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f};
    Affine2 toScreen = view.WorldToScreenMap() *
                       Affine2::Pose(t.Position().XY(), t.Rotation(), {scale.x * mirror.x, scale.y * mirror.y});
    Rect rect{-pivot.x * local.x, -pivot.y * local.y, local.x, local.y};
    if (picture.Empty()) {
        painter.FillRect(toScreen, rect, color);
        return;
    }
    // Screen pixels per picture pixel, so vector pictures are rasterised sharp enough.
    Vec2 px = picture.Size(&Object());
    // The more enlarged axis decides. A local width of 2 at scale 3, from 200 pixels, at 50 pixels
    // per unit gives 1.5.
    float shown = std::fmax(local.x * std::fabs(scale.x) / std::fmax(px.x, 1.0f),
                            local.y * std::fabs(scale.y) / std::fmax(px.y, 1.0f)) *
                  view.pixelsPerUnit;
    PictureRegion region = picture.Region(shown, &Object());
    painter.DrawBitmap(region.bitmap, region.source, toScreen, rect, color);
}

}  // namespace floe
