/*
 * Loads a scaling rule and turns a screen size into a scale by comparing each side with the
 * reference resolution.
 */
#include "CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "EnumField.h"

namespace floe {

void CanvasScaler::Load(FieldReader& f) {
    f.Read("referenceResolution", referenceResolution);
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) {
        f.Fail("referenceResolution", "both sides must be greater than 0");
        referenceResolution = REFERENCE_RESOLUTION;
    }
    ReadEnum(f, "matchMode", matchMode,
             {{"matchWidthOrHeight", ScreenMatchMode::MATCH_WIDTH_OR_HEIGHT},
              {"expand", ScreenMatchMode::EXPAND},
              {"shrink", ScreenMatchMode::SHRINK}});
    // A value out of range is reported but kept; ScaleFor clamps it when it is used.
    if (f.Read("matchWidthOrHeight", matchWidthOrHeight) && (matchWidthOrHeight < 0 || matchWidthOrHeight > 1))
        f.Fail("matchWidthOrHeight", "must be between 0 (width) and 1 (height)");
}

float CanvasScaler::ScaleFor(int w, int h) const {
    float byWidth = float(std::max(w, 1)) / referenceResolution.x;
    float byHeight = float(std::max(h, 1)) / referenceResolution.y;
    switch (matchMode) {
        case ScreenMatchMode::EXPAND: return std::min(byWidth, byHeight);
        case ScreenMatchMode::SHRINK: return std::max(byWidth, byHeight);
        case ScreenMatchMode::MATCH_WIDTH_OR_HEIGHT: break;
    }
    float t = Clamp01(matchWidthOrHeight);
    // Blending logarithms treats doubling and halving as equal steps: ratios 2 and 0.5 at t = 0.5
    // become 1 and -1, blend to 0 and give scale 1, where a plain average would give 1.25.
    return std::exp2(Lerp(std::log2(byWidth), std::log2(byHeight), t));
}

}  // namespace floe
