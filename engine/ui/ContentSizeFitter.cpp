/*
 * Resizes the element to what the grid or text on its object needs, on the axes set to preferred
 * size. Refresh gets the wanted size from Preferred and writes only when it differs from the
 * current one; a grid takes precedence over a text.
 */
#include "ContentSizeFitter.h"

#include "GridLayout.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/EnumField.h"
#include "engine/render/Text.h"
#include "engine/render/UiRect.h"

namespace floe {

void ContentSizeFitter::Load(FieldReader& f) {
    for (auto [key, mode] : {std::pair{"horizontalFit", &horizontalFit}, std::pair{"verticalFit", &verticalFit}})
        ReadEnum(f, key, *mode,
                 {{"unconstrained", FitMode::UNCONSTRAINED}, {"preferredSize", FitMode::PREFERRED_SIZE}});
}

Vec2 ContentSizeFitter::Preferred() {
    if (GridLayout* grid = Object().GetComponent<GridLayout>()) return grid->PreferredSize();
    if (Text* text = Object().GetComponent<Text>()) {
        // Measuring lays the text out; do it only when the text or its size changed.
        float width = text->wrap ? UiRect::LayoutOf(Object(), Screen::Width(), Screen::Height()).size.x : 0;
        // Text that does not wrap keeps the width at 0 here, so resizing its element does not
        // cause another measurement.
        if (text->GetText() != measuredText || text->fontSize != measuredFontSize || width != measuredWidth) {
            measuredText = text->GetText();
            measuredFontSize = text->fontSize;
            measuredWidth = width;
            measuredSize = text->PreferredSize();
        }
        return measuredSize;
    }
    // A negative size tells Refresh that there is no content to measure, and the element keeps its
    // size.
    return {-1, -1};
}

void ContentSizeFitter::Refresh() {
    UiRect* rect = Object().GetComponent<UiRect>();
    if (!rect || (horizontalFit == FitMode::UNCONSTRAINED && verticalFit == FitMode::UNCONSTRAINED)) return;
    Vec2 want = Preferred();
    if (want.x < 0) return;
    Vec2 size = rect->Size();
    Vec2 next{horizontalFit == FitMode::PREFERRED_SIZE ? want.x : size.x,
              verticalFit == FitMode::PREFERRED_SIZE ? want.y : size.y};
    if (!(next == size)) rect->SetSize(next);
}

}  // namespace floe
