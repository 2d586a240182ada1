// The root of an interface drawn over the world in screen space. Its canvas units are
// reference pixels when a CanvasScaler sits beside it (screen pixels otherwise); the canvas
// covers the whole screen with its origin at the bottom left. Canvases draw after every
// camera, in increasing sortingOrder, then in scene order; a canvas inside another canvas is
// just part of the outer one. Pictures built in code under it (armature parts) are UiSprites,
// one canvas unit per picture pixel.
#pragma once

#include "UiLayout.h"
#include "engine/core/Component.h"
#include "engine/core/PictureSpace.h"

namespace floe {

class Canvas : public Component, public PictureSpace {
public:
    int sortingOrder = 0;

    const char* PictureType() const override { return "UiSprite"; }
    float PicturePixelsPerUnit() const override { return 1; }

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
