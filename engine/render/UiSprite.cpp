/*
 * Draws a picture centred on its node's origin, sized by the picture itself, and picks the source
 * region by the scale it will have on screen.
 */
#include "UiSprite.h"

#include <cmath>

#include "CanvasWalker.h"
#include "Painter.h"
#include "engine/core/FieldReader.h"

namespace floe {

void UiSprite::Load(FieldReader& f) {
    f.Read("color", color);
    PictureRef ref;
    if (f.Read("picture", ref)) picture.Set(ref);
}

void UiSprite::DrawUi(const UiNode& node, Painter& painter) {
    Color tint = color;
    tint.a *= node.alpha;
    if (tint.a <= 0 || picture.Empty()) return;
    Vec2 size = picture.Size(&Object());
    if (size.x <= 0 || size.y <= 0) return;
    // The node's own rectangle is its parent's; the picture is placed on the node's origin.
    Affine2 toScreen = node.layout.ToScreen();
    Rect local{-size.x / 2, -size.y / 2, size.x, size.y};
    // Lengths of the transformed axes: scaling by 2 and 3 gives sx 2, determinant 6 and sy 3, so
    // the region is requested for scale 3.
    float sx = std::hypot(toScreen.a, toScreen.b);
    float sy = sx > 0 ? std::fabs(toScreen.Determinant()) / sx : 0;
    PictureRegion region = picture.Region(std::fmax(sx, sy), &Object());
    painter.DrawBitmap(region.bitmap, region.source, toScreen, local, tint);
}

}  // namespace floe
