// The root of an interface drawn over the world in screen space. Its canvas units are
// reference pixels when a CanvasScaler sits beside it (screen pixels otherwise); the canvas
// covers the whole screen with its origin at the bottom left. Canvases draw after every
// camera, in increasing sortingOrder, then in scene order; a canvas inside another canvas is
// just part of the outer one.
#pragma once

#include "UiLayout.h"
#include "engine/core/Component.h"

namespace floe {

class Canvas : public Component {
public:
    int sortingOrder = 0;

    void Load(FieldReader& fields) override;

    // Screen pixels per canvas unit.
    float ScaleFor(int screenWidth, int screenHeight) const;
    // The canvas's size in canvas units.
    Vec2 SizeFor(int screenWidth, int screenHeight) const;
    UiLayout RootLayout(int screenWidth, int screenHeight) const;
    // For the current screen (Screen::Width/Height).
    float Scale() const;
    Vec2 Size() const;
};

}  // namespace floe
