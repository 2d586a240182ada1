// Sizes its element to what the element's content needs, along either axis: the grid
// layout on the same object (its children and padding) or else the text there. Scroll views
// use it so their content grows with the list. Scene data: {"type": "ContentSizeFitter",
// "horizontalFit": "unconstrained" | "preferredSize", "verticalFit": ...}.
#pragma once

#include <string>

#include "LayoutController.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace floe {

enum class FitMode { UNCONSTRAINED, PREFERRED_SIZE };

class ContentSizeFitter : public Component, public LayoutController {
public:
    FitMode horizontalFit = FitMode::UNCONSTRAINED;
    FitMode verticalFit = FitMode::UNCONSTRAINED;

    void Load(FieldReader& fields) override;
    void Refresh() override;
    void LateUpdate() override { Refresh(); }

private:
    Vec2 Preferred();

    std::string measuredText = "\x01";
    int measuredFontSize = 0;
    float measuredWidth = -1;  // a wrapping text measures at its width
    Vec2 measuredSize;
};

}  // namespace floe
