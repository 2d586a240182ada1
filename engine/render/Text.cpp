/*
 * Lays out a string for its rectangle, keeps the result as a bitmap and draws that bitmap aligned
 * in the rectangle. DrawUi calls Refresh, which compares the current text and style with those of
 * the last rendering and goes through TextLayout again only on a difference. Layout works in
 * target pixels, while the rectangle is in canvas units, and canvasScale converts between them.
 */
#include "Text.h"

#include <algorithm>
#include <cmath>

#include "CanvasWalker.h"
#include "EnumField.h"
#include "Painter.h"
#include "UiRect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"

namespace floe {

void Text::Load(FieldReader& f) {
    LoadGraphic(f);
    f.Read("text", text);
    if (f.Read("fontSize", fontSize) && fontSize < 1) {
        f.Fail("fontSize", "must be at least 1");
        fontSize = 36;
    }
    f.Read("minFontSize", minFontSize);
    f.Read("bold", bold);
    ReadEnum(f, "align", align,
             {{"left", TextAlign::LEFT}, {"center", TextAlign::CENTER}, {"right", TextAlign::RIGHT}});
    ReadEnum(f, "verticalAlign", verticalAlign,
             {{"top", TextVerticalAlign::TOP},
              {"middle", TextVerticalAlign::MIDDLE},
              {"bottom", TextVerticalAlign::BOTTOM}});
    f.Read("wrap", wrap);
    f.Read("lineSpacing", lineSpacing);
}

TextStyle Text::StyleFor(int size, float canvasScale, float width) const {
    TextStyle style;
    style.pixelSize = std::max(1, int(std::lround(float(size) * canvasScale)));
    style.bold = bold;
    style.lineSpacing = lineSpacing;
    // Zero means no wrapping, so a tiny rectangle still gets 1. The 0.01 absorbs float error:
    // 199.995 counts as 200 pixels.
    style.wrapWidth = wrap ? std::max(1, int(std::floor(width * canvasScale + 0.01f))) : 0;
    style.align = align;
    return style;
}

void Text::Refresh(Vec2 rectSize, float canvasScale) {
    TextStyle style = StyleFor(fontSize, canvasScale, rectSize.x);
    // The rectangle's height matters only when shrinking; its width is already part of the style
    // when wrapping. A text that gave no bitmap is tried again at each draw.
    bool shrinking = minFontSize > 0 && minFontSize < fontSize;
    if (bitmap && text == renderedText && style == renderedStyle && minFontSize == renderedMinFontSize &&
        (!shrinking || rectSize == renderedRect))
        return;
    renderedText = text;
    renderedMinFontSize = minFontSize;
    // Kept at the full font size, before a smaller style may replace it below, because the next
    // call compares against the full size.
    renderedStyle = style;
    renderedRect = rectSize;
    usedFontSize = fontSize;
    block = TextLayout::Layout(text, style);
    if (shrinking) {
        auto fits = [&](const TextBlock& b) {
            return b.width <= rectSize.x * canvasScale + 0.5f && b.height <= rectSize.y * canvasScale + 0.5f;
        };
        if (!fits(block)) {
            // The largest size that fits, by halving the range of sizes.
            int lo = minFontSize, hi = fontSize - 1;
            // The smallest size is laid out first, so it is the result even when nothing fits.
            TextBlock best = TextLayout::Layout(text, StyleFor(lo, canvasScale, rectSize.x));
            int bestSize = lo;
            while (lo < hi) {
                // Rounds up so that the range always shrinks: with lo 10 and hi 11, rounding down
                // would try 10 for ever.
                int mid = (lo + hi + 1) / 2;
                TextBlock trial = TextLayout::Layout(text, StyleFor(mid, canvasScale, rectSize.x));
                if (fits(trial)) {
                    lo = mid;
                    best = std::move(trial);
                    bestSize = mid;
                } else {
                    hi = mid - 1;
                }
            }
            block = std::move(best);
            usedFontSize = bestSize;
            // Render must get the style the block was laid out with.
            style = StyleFor(bestSize, canvasScale, rectSize.x);
        }
    }
    bitmap = TextLayout::Render(block, style);
    ++renderCount;
}

Vec2 Text::PreferredSize() {
    UiLayout layout = UiRect::LayoutOf(Object(), Screen::Width(), Screen::Height());
    // Measures at the full font size, without shrinking, and leaves the cached rendering alone.
    TextBlock measured = TextLayout::Layout(text, StyleFor(fontSize, layout.canvasScale, layout.size.x));
    return {measured.width / layout.canvasScale, measured.height / layout.canvasScale};
}

void Text::DrawUi(const UiNode& node, Painter& painter) {
    Color tint = color;
    tint.a *= node.alpha;
    if (tint.a <= 0 || text.empty()) return;
    float scale = node.layout.canvasScale;
    Refresh(node.layout.size, scale);
    if (!bitmap) return;
    Rect r = node.layout.LocalRect();
    float w = float(bitmap->Width()) / scale, h = float(bitmap->Height()) / scale;
    // A text wider than its rectangle is not cut: centred, 140 units in a width of 100 start 20 to
    // the left of it.
    float x = align == TextAlign::LEFT ? r.x : align == TextAlign::RIGHT ? r.x + r.width - w : r.x + (r.width - w) / 2;
    // y is the bitmap's lower edge and grows upwards, so top alignment subtracts the height.
    float y = verticalAlign == TextVerticalAlign::TOP      ? r.y + r.height - h
              : verticalAlign == TextVerticalAlign::BOTTOM ? r.y
                                                           : r.y + (r.height - h) / 2;
    painter.DrawBitmap(bitmap, {0, 0, float(bitmap->Width()), float(bitmap->Height())}, node.layout.ToScreen(),
                       {x, y, w, h}, tint);
}

}  // namespace floe
