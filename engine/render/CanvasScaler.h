// How big a canvas's reference pixels are on the real screen. The scale blends the width
// and height ratios of screen to reference (matchWidthOrHeight 0 = width, 1 = height, in
// log space); EXPAND takes the smaller ratio so the whole reference layout stays visible
// (wide screens then show more at the sides), SHRINK the larger one.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace floe {

enum class ScreenMatchMode { MATCH_WIDTH_OR_HEIGHT, EXPAND, SHRINK };

class CanvasScaler : public Component {
public:
    static constexpr Vec2 REFERENCE_RESOLUTION{1920, 1080};

    Vec2 referenceResolution = REFERENCE_RESOLUTION;
    ScreenMatchMode matchMode = ScreenMatchMode::MATCH_WIDTH_OR_HEIGHT;
    float matchWidthOrHeight = 1;

    void Load(FieldReader& fields) override;
    // Screen pixels per reference pixel on a screen of this size.
    float ScaleFor(int screenWidth, int screenHeight) const;
};

}  // namespace floe
