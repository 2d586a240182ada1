// The credits of the settings screen: a scroll that rises by a fixed step each physics step,
// its lines fading in just above where the scroll started and out 650 higher. Once the scroll
// has risen past the fade-out band and the last line fading there has gone, it starts again.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace floe {

class Text;
class UiRect;

class CreditsRoll {
public:
    static constexpr float speedY = 1.49334f;     // rise per physics step
    static constexpr float speedColor = 0.0126f;  // alpha change per physics step
    static constexpr float FADE_IN_TOP = 120;
    static constexpr float FADE_OUT_BOTTOM = 650;
    static constexpr float FADE_OUT_TOP = 770;

    // The scroll and its lines: every child of the scroll that carries a Text.
    void Take(UiRect* scroll);
    void Step();
    // Back at the start, every line fully transparent.
    void Rewind();

    float Rise() const;
    const std::vector<Text*>& Lines() const { return captionList; }

private:
    float LineHeight(const Text& line) const;

    UiRect* caption = nullptr;
    Vec2 vecCaption;
    std::vector<Text*> captionList;
    float lastFaded = 1;  // nothing has faded out yet
};

}  // namespace floe
