/*
 * Draws an interface element as a tinted rectangle, a stretched or fitted picture, or a
 * nine-slice. DrawUi starts from the layout's local rectangle, narrows it for the aspect ratio,
 * then asks the picture for a region suited to the size on screen. From there a border leads to
 * DrawSliced, and otherwise the fill crops the rectangle and its source together. Local rectangles
 * have y running up and bitmap sources have y running down, so vertical steps are mirrored between
 * the two.
 */
#include "Image.h"

#include <algorithm>
#include <cmath>

#include "CanvasWalker.h"
#include "EnumField.h"
#include "Painter.h"
#include "UiRect.h"
#include "engine/core/GameObject.h"

namespace floe {
namespace {
// Crops the local rectangle and the matching source (whose y runs downwards) to the fill.
void ApplyFill(FillMethod method, float amount, bool fromEnd, Rect& local, Rect* source) {
    // NONE leaves both rectangles whole. With 0.25 from the end, a local width of 200 at x 0
    // becomes 50 at x 150, and the source is cut in the same proportion so the picture is not
    // squeezed.
    float f = Clamp01(amount);
    if (method == FillMethod::HORIZONTAL) {
        if (fromEnd) local.x += local.width * (1 - f);
        local.width *= f;
        if (source) {
            if (fromEnd) source->x += source->width * (1 - f);
            source->width *= f;
        }
    } else if (method == FillMethod::VERTICAL) {
        if (fromEnd) local.y += local.height * (1 - f);
        local.height *= f;
        if (source) {
            // Filling from the bottom keeps the picture's last rows: at 0.3 a source 100 high
            // starts 70 further down. A fill from the top keeps the source's y.
            if (!fromEnd) source->y += source->height * (1 - f);
            source->height *= f;
        }
    }
}
}  // namespace

void Image::Load(FieldReader& f) {
    LoadGraphic(f);
    PictureRef ref;
    if (f.Read("picture", ref)) picture.Set(ref);
    f.Read("preserveAspect", preserveAspect);
    ReadEnum(f, "fillMethod", fillMethod,
             {{"none", FillMethod::NONE}, {"horizontal", FillMethod::HORIZONTAL}, {"vertical", FillMethod::VERTICAL}});
    f.Read("fillAmount", fillAmount);
    f.Read("fillFromEnd", fillFromEnd);
    std::vector<float> b;
    if (f.Read("border", b)) {
        // A rejected list leaves the border as it was.
        if (b.size() != 4 || std::any_of(b.begin(), b.end(), [](float v) { return v < 0; }))
            f.Fail("border", "expected [left, bottom, right, top] in picture pixels, none negative");
        else
            std::copy(b.begin(), b.end(), border);
    }
}

void Image::SetNativeSize() {
    if (UiRect* rect = Object().GetComponent<UiRect>()) rect->SetSize(NativeSize());
}

void Image::DrawUi(const UiNode& node, Painter& painter) {
    Color tint = color;
    tint.a *= node.alpha;
    if (tint.a <= 0) return;
    Rect local = node.layout.LocalRect();
    Affine2 toScreen = node.layout.ToScreen();
    if (picture.Empty()) {
        ApplyFill(fillMethod, fillAmount, fillFromEnd, local, nullptr);
        painter.FillRect(toScreen, local, tint);
        return;
    }
    Vec2 size = picture.Size(&Object());
    // Both sizes are divisors below.
    if (size.x <= 0 || size.y <= 0) return;
    if (preserveAspect) {
        // A 100 by 100 picture in a 300 by 100 element gets fit 1; the spare 200 is shared by the
        // pivot, so 0.5 moves it 100 to the right.
        float fit = std::min(local.width / size.x, local.height / size.y);
        Vec2 shown{size.x * fit, size.y * fit};
        local = {local.x + (local.width - shown.x) * node.layout.pivot.x,
                 local.y + (local.height - shown.y) * node.layout.pivot.y, shown.x, shown.y};
    }
    // Lengths are taken from the map so that rotation does not matter: sx is the length of the
    // mapped x axis, and the determinant, an area, divided by it gives the y scale. Scales 2 and 3
    // give 6 / 2 = 3.
    float sx = std::hypot(toScreen.a, toScreen.b);
    float sy = sx > 0 ? std::fabs(toScreen.Determinant()) / sx : 0;
    // The more enlarged axis decides the scale asked for, so neither axis is short of detail.
    float scale = std::max(local.width * sx / size.x, local.height * sy / size.y);
    PictureRegion region = picture.Region(scale, &Object());
    if (border[0] + border[1] + border[2] + border[3] > 0) {
        DrawSliced(region, toScreen, local, tint, painter);
        return;
    }
    Rect source = region.source;
    ApplyFill(fillMethod, fillAmount, fillFromEnd, local, &source);
    painter.DrawBitmap(region.bitmap, source, toScreen, local, tint);
}

void Image::DrawSliced(const PictureRegion& region, const Affine2& toScreen, Rect local, Color tint, Painter& painter) {
    float l = border[0], b = border[1], r = border[2], t = border[3];
    // Corners shrink together when the element is smaller than its borders.
    float fitX = l + r > local.width ? local.width / (l + r) : 1;
    float fitY = b + t > local.height ? local.height / (b + t) : 1;
    float lx[4] = {local.x, local.x + l * fitX, local.x + local.width - r * fitX, local.x + local.width};
    float ly[4] = {local.y, local.y + b * fitY, local.y + local.height - t * fitY, local.y + local.height};
    const Rect& s = region.source;
    // The region's bitmap may be larger or smaller than the picture: 200 bitmap pixels for a
    // picture 100 wide give 2, so a border of 10 covers 20.
    float f = s.width / region.size.x;  // bitmap pixels per picture pixel
    float sxs[4] = {s.x, s.x + l * f, s.x + s.width - r * f, s.x + s.width};
    float sys[4] = {s.y + s.height, s.y + s.height - b * f, s.y + t * f, s.y};  // bottom up
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            Rect piece{lx[col], ly[row], lx[col + 1] - lx[col], ly[row + 1] - ly[row]};
            // Since sys falls as the row rises, the piece's top edge, sys[row + 1], is the
            // source's y and the height stays positive.
            Rect source{sxs[col], sys[row + 1], sxs[col + 1] - sxs[col], sys[row] - sys[row + 1]};
            // A zero border side, or corners shrunk until they meet, leaves empty pieces.
            if (piece.width <= 0 || piece.height <= 0 || source.width <= 0 || source.height <= 0) continue;
            painter.DrawBitmap(region.bitmap, source, toScreen, piece, tint);
        }
}

}  // namespace floe
