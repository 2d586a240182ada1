/*
 * Take remembers the scroll's starting position and collects its lines, Step moves the scroll and
 * fades each line by its height, and Rewind restores the start. All heights are measured from the
 * position Take saw, so it has to run first.
 */
#include "CreditsRoll.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Text.h"
#include "engine/render/UiRect.h"

namespace floe {

void CreditsRoll::Take(UiRect* scroll) {
    caption = scroll;
    captionList.clear();
    if (!caption) return;
    vecCaption = caption->AnchoredPosition();
    for (const auto& child : caption->Object().Children())
        if (Text* line = child->GetComponent<Text>()) captionList.push_back(line);
}

float CreditsRoll::Rise() const { return caption ? caption->AnchoredPosition().y - vecCaption.y : 0; }

// A line's height is the scroll's position plus its own within it; callers make sure the scroll is
// set.
float CreditsRoll::LineHeight(const Text& line) const {
    const UiRect* rect = line.Object().GetComponent<UiRect>();
    return caption->AnchoredPosition().y + (rect ? rect->AnchoredPosition().y : 0);
}

void CreditsRoll::Step() {
    if (!caption) return;
    Vec2 at = caption->AnchoredPosition();
    caption->SetAnchoredPosition({at.x, at.y + speedY});
    const float y0 = vecCaption.y;
    for (Text* line : captionList) {
        float y = LineHeight(*line);
        Color color = line->GetColor();
        // Crossing the 120 units takes about 80 steps at 1.49334 each, and 80 steps of 0.0126 make
        // 1.008, just enough for full opacity.
        if (y >= y0 && y <= y0 + FADE_IN_TOP && color.a < 1) {
            color.a = std::min(1.0f, color.a + speedColor);
        } else if (y >= y0 + FADE_OUT_BOTTOM && y <= y0 + FADE_OUT_TOP && color.a > 0) {
            color.a = std::max(0.0f, color.a - speedColor);
            lastFaded = color.a;
        }
        line->SetColor(color);
    }
    // Both conditions are needed: the rise alone could cut off a line that is still fading.
    if (Rise() > FADE_OUT_TOP && lastFaded < speedColor) caption->SetAnchoredPosition(vecCaption);
}

void CreditsRoll::Rewind() {
    if (caption) caption->SetAnchoredPosition(vecCaption);
    for (Text* line : captionList) {
        Color color = line->GetColor();
        color.a = 0;
        line->SetColor(color);
    }
}

}  // namespace floe
